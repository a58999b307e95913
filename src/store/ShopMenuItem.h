#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace ember {

class BuyGemsPanel;
class Label;

/// The things that gems buy, for every screen that sells one; an instance is a row of the shop's items tab.
class ShopMenuItem : public Component {
public:
    static constexpr int SHOP_ITEM_30_GAS_REFILL = 1;
    static constexpr int SHOP_ITEM_3_HR_COFFEE_BOOSTER = 2;
    static constexpr int SHOP_ITEM_25_BASIC_RADIO = 3;
    static constexpr int SHOP_ITEM_20_BLUE_RADIO = 4;
    static constexpr int SHOP_ITEM_15_GOLDEN_RADIO = 5;
    static constexpr int SHOP_ITEM_10_SUPER_RADIO = 6;
    static constexpr int SHOP_ITEM_200_BATTLE_TOKENS = 7;
    static constexpr int SHOP_ITEM_24_HR_COFFEE_BOOSTER = 8;
    static constexpr int SHOP_ITEM_72_HR_COFFEE_BOOSTER = 9;
    static constexpr int SHOP_ITEM_168_HR_COFFEE_BOOSTER = 10;
    static constexpr int SHOP_ITEM_360_HR_COFFEE_BOOSTER = 11;

    /// In gems; 100 for an unknown item.
    static int GetCost(int shopItemID);
    /// What the server calls the item.
    static std::optional<std::string> GetSKU(int shopItemID);
    /// Grants an item that the server has taken the gems for, saves, and queues the thanks.
    static void Credit(int shopItemID);

    /// The whole purchase, once the screen has seen that the gems suffice: the request under the screen's
    /// guard and the overlay, then the new gem total and Credit, or an error notice.
    ///
    ///     ShopMenuItem::Buy(ShopMenuItem::SHOP_ITEM_30_GAS_REFILL, this, bSubmitting, [this] { OnBack(); });
    ///
    /// `goBack` runs when the server refuses or cannot be reached. It and `onBought` are skipped once the
    /// screen is gone; the item is granted all the same.
    static void Buy(int shopItemID, const Tracked* screen, bool& bSubmitting, std::function<void()> goBack,
                    std::function<void()> onBought = {});

    ShopMenuItem(BuyGemsPanel& panel, int id) : buyGemsPanel(panel), shopItemID(id) {}

    void OnBuy();

private:
    void Build() override;

    BuyGemsPanel& buyGemsPanel;
    const int shopItemID;
    Label* costText = nullptr;
};

}  // namespace ember

#pragma once

#include <optional>
#include <string>

namespace ember {

/// What the rules ask of the store listener.
class StorePrices {
public:
    virtual ~StorePrices() = default;

    virtual bool IsInitialized() const = 0;
    virtual std::optional<std::string> GetLocalizedPriceString(const std::string& productID) const = 0;
};

/// The items sold for money, and the bookkeeping of a purchase.
struct IapData {
    static constexpr int ITEM_GEMS_70 = 1;
    static constexpr int ITEM_GEMS_200 = 2;
    static constexpr int ITEM_GEMS_440 = 3;
    static constexpr int ITEM_GEMS_1000 = 4;
    static constexpr int ITEM_GEMS_2700 = 5;
    static constexpr int ITEM_GEMS_6000 = 6;
    static constexpr int ITEM_GEMS_SALE_1 = 7;
    static constexpr int ITEM_GEMS_SALE_2 = 8;
    static constexpr int ITEM_GEMS_SALE_3 = 9;
    static constexpr int FIRST_SPECIAL_DEAL = 100;

    static constexpr int PRODUCT_TYPE_CONSUMABLE = 0;

    static constexpr bool IsSpecialDeal(int itemID) { return itemID >= FIRST_SPECIAL_DEAL; }
    static constexpr bool IsRandomDeal(int itemID) {
        return itemID >= ITEM_GEMS_SALE_1 && itemID <= ITEM_GEMS_SALE_3;
    }
    static constexpr int GetProductType(int /*itemID*/) { return PRODUCT_TYPE_CONSUMABLE; }

    /// Nothing until the store is ready.
    static std::optional<std::string> GetLocalizedPrice(int itemID, const StorePrices& store);
    /// Notes a completed purchase and sends its receipt. The goods come from the server.
    static void Process(int itemID, const std::string& receipt);
};

}  // namespace ember

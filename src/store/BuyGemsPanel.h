#pragma once

#include <vector>

#include "core/GasAndTokens.h"
#include "ui/Ticker.h"

namespace ember {

class BuyGemsMenuItem;
class Image;
class Label;
class PushButton;
class RandomDealGemsMenuItem;
class ScrollView;
class TweenHandler;

/// The shop's scene: a tab of gem packs and deals for money, and a tab of items for gems.
class BuyGemsPanel : public Component {
public:
    enum State { STATE_INIT, STATE_BUY_GEMS, STATE_BUY_ITEMS };

    /// Whether the current special deal is on offer. Only opening the shop moves on to the next one.
    static bool HasSpecialDeal();
    static double GetSpecialDealExpiresIn();
    static bool HasRandomDeal();

    void Refresh();
    void ShowBuyGemsUI();
    void ShowBuyItemsUI();
    void HideUI();
    void OnBack();
    /// Buys one of ShopMenuItem's items.
    void Redeem(int shopItemID);

private:
    void Build() override;
    void BuildGemsTab();
    void BuildItemsTab();
    void Awake() override;
    void Update(float deltaTime) override;
    void ShowTab(State tab);
    void ShowSpecialDeal();
    /// Stacks the deals on offer above the gem packs.
    void ArrangeGemsTab();

    State state = STATE_INIT;
    Ticker counter;
    TapGuard backCounter;
    bool bSubmitting = false;

    Label* gemsText = nullptr;
    GasAndTokens gasAndTokens;
    PushButton* buyGemsButton = nullptr;
    PushButton* buyItemsButton = nullptr;
    ScrollView* buyGemsList = nullptr;
    ScrollView* buyItemsList = nullptr;
    TweenHandler* buyGemsListTweenHandler = nullptr;
    TweenHandler* buyItemsListTweenHandler = nullptr;

    BuyGemsMenuItem* specialDealButton = nullptr;
    Image* specialDealButtonImage = nullptr;
    Label* specialDealButtonTitle = nullptr;
    Label* specialDealButtonDesc = nullptr;
    Label* specialDealExpireCounter = nullptr;
    Object* randomDealButtonContainer = nullptr;
    RandomDealGemsMenuItem* randomDealButton = nullptr;
    Object* buyGemButtonsContainer = nullptr;
    std::vector<BuyGemsMenuItem*> gemPacks_;
};

}  // namespace ember

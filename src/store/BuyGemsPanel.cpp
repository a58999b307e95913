/*
 * Runs the shop scene and its two tabs. Awake rechecks the deals and opens the gem tab; after that
 * Refresh, called whenever counter comes round, rewrites the balances, the countdown and which
 * deals are on offer. Items for gems go through Redeem, which checks the balance before it hands
 * over to ShopMenuItem, while the cards for money start their own purchase and come back through
 * Refresh.
 */
#include "store/BuyGemsPanel.h"

#include "core/MainThread.h"
#include "data/MathLibrary.h"
#include "data/store/SpecialDealDB.h"
#include "store/RandomDealGemsMenuItem.h"
#include "store/ShopMenuItem.h"
#include "ui/AssetManager.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr Entrance TAB_ENTRANCE{.offset = {400, 0}, .transition = TweenHandler::TRANSITION_EASE_IN_OUT};

const SpecialDealData& CurrentDeal() {
    return SpecialDealDB::GetInstance().GetCurrentSpecialDeal();
}

}  // namespace

// A deal is gone once it is the last one bought. Its time includes startsOn but not endsOn: one
// that runs from 100 to 200 is on at 100 and off at 200.
bool BuyGemsPanel::HasSpecialDeal() {
    const MainThread& mainThread = MainThread::GetInstance();
    if (mainThread.IsTutorialMode()) return false;
    if (mainThread.GetLastSpecialDealBought() == std::to_string(CurrentDeal().dealID)) return false;
    return MathLibrary::GetNowInSeconds() >= CurrentDeal().startsOn && GetSpecialDealExpiresIn() > 0;
}

double BuyGemsPanel::GetSpecialDealExpiresIn() {
    return CurrentDeal().endsOn - MathLibrary::GetNowInSeconds();
}

bool BuyGemsPanel::HasRandomDeal() {
    return RandomDealGemsMenuItem::GetRandomDealItemID() != RandomDealGemsMenuItem::NO_DEAL;
}

void BuyGemsPanel::Awake() {
    // This has to come first, because ShowBuyGemsUI fills the card from whichever deal is then
    // current.
    SpecialDealDB::GetInstance().Recheck();
    ShowBuyGemsUI();
}

void BuyGemsPanel::Update(float deltaTime) {
    backCounter.Tick(deltaTime);
    if (counter.Tick(deltaTime)) Refresh();
}

void BuyGemsPanel::Refresh() {
    gemsText->text = formatLongCurrency(MainThread::GetInstance().GetGems());
    gasAndTokens.Refresh();
    specialDealButton->SetActive(HasSpecialDeal());
    // The time left is negative once the deal is over, which EndsInText shows as 0.
    specialDealExpireCounter->text = EndsInText(GetSpecialDealExpiresIn());
    randomDealButton->Refresh();
    ArrangeGemsTab();
}

void BuyGemsPanel::ShowBuyGemsUI() {
    if (state == STATE_BUY_GEMS) return;
    ShowTab(STATE_BUY_GEMS);
    for (BuyGemsMenuItem* pack : gemPacks_) pack->Init();
    ShowSpecialDeal();
    randomDealButton->Init();
    Refresh();
}

void BuyGemsPanel::ShowBuyItemsUI() {
    if (state != STATE_BUY_ITEMS) ShowTab(STATE_BUY_ITEMS);
}

void BuyGemsPanel::ShowTab(State tab) {
    // Read before state changes: on the first call it is still STATE_INIT, so opening the shop
    // makes no click.
    if (state != STATE_INIT) AssetManager::PlayClickSFX();
    state = tab;
    const bool bGems = tab == STATE_BUY_GEMS;
    buyGemsButton->SetTone(bGems ? Tone::Orange : Tone::Slate);
    buyItemsButton->SetTone(bGems ? Tone::Slate : Tone::Orange);
    buyGemsList->SetActive(bGems);
    buyItemsList->SetActive(!bGems);
    SlideIn(bGems ? *buyGemsListTweenHandler : *buyItemsListTweenHandler, TAB_ENTRANCE);
    // OnBack ignores taps while this guard is up, so a tap just after a change of tab does not
    // leave the shop.
    backCounter.Start();
}

// The card is filled even while it is hidden, so that it never sells anything but the deal that shows it.
void BuyGemsPanel::ShowSpecialDeal() {
    const SpecialDealData& deal = CurrentDeal();
    specialDealButtonImage->sprite = SpecialDealDB::GetBannerSprite(deal.dealID);
    specialDealButtonTitle->text = deal.title;
    specialDealButtonDesc->text = deal.desc;
    specialDealButton->itemID = deal.dealID;
    specialDealButton->Init();
}

void BuyGemsPanel::HideUI() {
    buyGemsListTweenHandler->Stop();
    buyItemsListTweenHandler->Stop();
    SetActive(false);
}

void BuyGemsPanel::OnBack() {
    if (backCounter.IsUp()) return;
    AssetManager::PlayClickSFX();
    MainThread::GetInstance().GoToRoom();
}

void BuyGemsPanel::Redeem(int shopItemID) {
    // Drops further taps while an earlier purchase is being submitted.
    if (bSubmitting) return;
    MainThread& mainThread = MainThread::GetInstance();
    const int cost = ShopMenuItem::GetCost(shopItemID);
    // A balance equal to the cost is enough: 50 gems buy an item for 50.
    if (mainThread.GetGems() < cost) {
        AssetManager::PlayClickAltSFX();
        mainThread.AddNotification({NotificationData::TYPE_ERROR, "NOT ENOUGH GEMS", "iconGem",
                                    "freeGemsPhoto", "REQUIRES " + formatShortCurrency(cost) + " GEMS",
                                    "You need more gems to purchase this item."});
        return;
    }
    ShopMenuItem::Buy(
        shopItemID, this, bSubmitting, [this] { OnBack(); }, [this] { Refresh(); });
}

}  // namespace ember

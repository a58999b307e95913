/*
 * Lists the player's inventions and lets them build, upgrade and recycle. Each action has two
 * halves: the first checks the price and opens a question through Confirm, and the second runs on
 * OKAY. Building and upgrading spend Chemical X locally through BuyLevel, while recycling goes
 * through shop.php and takes the new gem balance from the reply. ShowUI makes the rows anew when
 * the number owned may have changed; RefreshRows refills the existing ones after an upgrade or a
 * change of mode.
 */
#include "options/inventions/TrophyPanel.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/protocol/Shop.h"
#include "data/techs/TrophyDB.h"
#include "options/inventions/TrophyMenuItem.h"
#include "platform/Strings.h"
#include "ui/popups/BasicConfirmPopupScript.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

constexpr const char* ABOUT_CRAFTING =
    "Use <color=#F8E544>CHEMICAL X</color> that you get from <color=#6652FF>STARTING NEW COLONIES</color> to "
    "craft powerful inventions that provide lots of bonuses!";
constexpr const char* ABOUT_RECYCLING =
    "If you don't like a particular invention, you can <color=#FF0000>RECYCLE</color> it to refund your "
    "<color=#F8E544>CHEMICAL X</color> and spend it on another invention.";

// Counts different inventions, not their levels. The next price, the recycling refund and the
// total on show all depend on it.
int CountOwned() {
    return static_cast<int>(MainThread::GetInstance().GetTrophies().size());
}

std::string Chemicals(double amount) {
    return "<color=#00FF00>" + formatShortCurrency(amount) + " CHEMICAL X</color>";
}

std::string NameAndLevel(const std::string& name, int level) {
    return ToUpper(name) + " LV." + std::to_string(level);
}

/// A first level builds the invention.
void BuyLevel(int trophyID, double cost) {
    AssetManager::PlayAchievementSFX();
    MainThread& mainThread = MainThread::GetInstance();
    // The cost comes in as a positive amount and is added as a negative. The level is raised
    // before the two recalculations, so that they see the new bonus.
    mainThread.AddChemicals(-cost);
    mainThread.UpgradeTrophy(trophyID);
    mainThread.RecalculateRooms();
    mainThread.Recalculate(false);
}

/// Runs even if the panel is gone by now: the server has taken the fee.
void OnPurchaseRecycleSuccess(int trophyID, const ServerReply& reply) {
    // The balance comes from the server's reply instead of subtracting the fee here, so the client
    // takes over the server's figure.
    const int gemsLeft = reply.Int("g");
    AssetManager::PlayClickAltSFX();
    MainThread& mainThread = MainThread::GetInstance();
    // Groups the removal and the new balance, so that a save does not hold one without the other.
    // The lambda captures by reference, as it works on this function's locals.
    mainThread.SaveAsOne([&] {
        mainThread.RecycleTrophy(trophyID);
        mainThread.SetGems(gemsLeft);
        mainThread.RecalculateRooms();
        mainThread.Recalculate();
    });
}

}  // namespace

double TrophyPanel::GetNextTrophyCost() {
    return TrophyDB::GetNextTrophyCost(CountOwned());
}

void TrophyPanel::Init() {
    TrophyMenuItem::InitPool();
    // std::exchange empties trophyItems at once, while the loop hides the rows of the old list.
    // The new rows then go into an empty vector.
    for (const Handle<TrophyMenuItem>& row : std::exchange(trophyItems, {})) row->HideUI();
    // Must come before the rows are filled, because each row reads bRecycleMode to choose its
    // button.
    SetRecycleMode(false);
    const MainThread& mainThread = MainThread::GetInstance();

    float y = START_Y;
    for (const auto& [trophyID, level] : mainThread.GetTrophies()) {
        // An id without data gets no row and leaves no gap, since y moves only after a row is
        // placed: the first is at -275, the second at -455.
        if (!TrophyDB::GetInstance().GetTrophyData(trophyID)) continue;
        TrophyMenuItem& row = TrophyMenuItem::Take(*scrollCanvas, {0, y});
        // Set before SetTrophyID, which refreshes the row and reads the mode through this handle.
        row.trophyPanel = this;
        row.SetTrophyID(trophyID);
        trophyItems.emplace_back(&row);
        y += INTERVAL_Y;
    }
    // INTERVAL_Y is negative, so subtracting it adds height. Six rows give 525 + 180 * 6 = 1605;
    // with none, MIN_ROWS still gives 525 + 180 * 4 = 1245.
    SetListHeight(SCROLL_PADDING - INTERVAL_Y * static_cast<float>(std::max(MIN_ROWS, trophyItems.size())));
    emptyNote_->SetActive(trophyItems.empty());
}

void TrophyPanel::ShowUI() {
    // Rows come first, as the entrance below slides in the list that Init has just made.
    Init();
    ShowChemicals();
    totalGemsText->text = formatLongCurrency(MainThread::GetInstance().GetGems());
    newTrophyCostText->text = formatTinyCurrency(GetNextTrophyCost());
    totalTrophiesText->text =
        std::to_string(CountOwned()) + "/" + std::to_string(TrophyDB::MAX_TROPHIES) + " OBTAINED";
    // The two conditions are exact opposites, so the button and the note that share a place are
    // never both active.
    buyTrophyButton->SetActive(CountOwned() < TrophyDB::MAX_TROPHIES);
    completeNote_->SetActive(CountOwned() >= TrophyDB::MAX_TROPHIES);
    container->ScrollToTop();
    SlideListIn();
    ShowDescription();
}

// The build button and its badge follow the Chemical X that an upgrade spends.
void TrophyPanel::ShowChemicals() {
    const double chemicals = MainThread::GetInstance().GetChemicals();
    totalChemicalsText->text = formatLongCurrency(chemicals);
    // Having exactly the price is enough, which matches the strict comparison in OnAddNewTrophy.
    const bool bCanBuild = chemicals >= GetNextTrophyCost();
    buyTrophyButton->SetAffordable(bCanBuild);
    newTrophyNoticeBadge->SetActive(bCanBuild);
}

void TrophyPanel::DescribeMode() {
    descriptionText->text = bRecycleMode ? ABOUT_RECYCLING : ABOUT_CRAFTING;
}

void TrophyPanel::SetRecycleMode(bool bOn) {
    bRecycleMode = bOn;
    recycleButton_->SetTone(bOn ? Tone::Red : Tone::Slate);
}

void TrophyPanel::RefreshRows() {
    for (const Handle<TrophyMenuItem>& row : trophyItems) row->Refresh();
}

// The handler takes no arguments, so whatever it needs, such as upgradeTrophyID, must be stored
// before this call. OKAY runs it on this panel; BACK has no handler.
void TrophyPanel::Confirm(const char* title, std::string subtitle, std::string question,
                          void (TrophyPanel::*onConfirm)()) {
    BasicConfirmPopupScript::Ask(
        GetObject(), {title, "iconChemical", "freeChemicalPhoto", std::move(subtitle), std::move(question)},
        {"OKAY", Bind(this, onConfirm)}, {"BACK"});
}

void TrophyPanel::RefuseForChemicals(const char* title, const char* need, double cost) {
    AssetManager::PlayClickAltSFX();
    MainThread::ShowNotificationPopup({NotificationData::TYPE_ERROR, title, "iconChemical", "failQuestPhoto",
                                       need + formatShortCurrency(cost) + " CHEMICAL X",
                                       "Start a new colony in order to gain more Chemical X."},
                                      GetObject());
}

void TrophyPanel::OnAddNewTrophy() {
    // The button can be tapped even when the price is too high, and the tap then explains what is
    // missing.
    const double cost = GetNextTrophyCost();
    if (cost > MainThread::GetInstance().GetChemicals())
        return RefuseForChemicals("NEED MORE CHEMICAL X", "NEED ", cost);
    AssetManager::PlayClickSFX();
    Confirm("USE CHEMICAL X", "BUILD A NEW INVENTION!",
            "Use " + Chemicals(cost) + " to create a new invention?", &TrophyPanel::AddNewTrophy);
}

void TrophyPanel::AddNewTrophy() {
    // Price and balance are read again, because either may have changed while the question was
    // open. If the balance no longer suffices, nothing is spent.
    const double cost = GetNextTrophyCost();
    if (MainThread::GetInstance().GetChemicals() < cost) return;
    const int trophyID = TrophyDB::RollForTrophy();
    BuyLevel(trophyID, cost);
    BasicPopupScript::Tell(
        GetObject(),
        {"GOT NEW INVENTION", "iconChemical", "startQuestPhoto",
         ToUpper(TrophyDB::GetInstance().GetTrophyData(trophyID)->name),
         "With this invention, your survivors are one step closer to ridding the world of zombies!"});
    // A new invention adds a row and changes the count, and with it the next price, so the whole
    // panel is filled again.
    ShowUI();
}

void TrophyPanel::OnUpgradeTrophy(int trophyID, int level, const std::string& trophyName, double cost,
                                  TrophyMenuItem& trophyItem) {
    // Keeps the id and the quoted cost for UpgradeTrophy, which charges the amount that the
    // question named.
    upgradeTrophyID = trophyID;
    upgradeTrophyCost = cost;
    upgradeTrophyItem = &trophyItem;
    AssetManager::PlayClickSFX();
    Confirm("UPGRADE INVENTION?", NameAndLevel(trophyName, level),
            "Spend " + Chemicals(cost) + " to upgrade this invention?", &TrophyPanel::UpgradeTrophy);
}

void TrophyPanel::UpgradeTrophy() {
    BuyLevel(upgradeTrophyID, upgradeTrophyCost);
    // All rows are refreshed, not just the upgraded one, because the Chemical X spent may put
    // other upgrades out of reach. The number owned is unchanged, so no row has to be made anew.
    RefreshRows();
    ShowChemicals();
}

void TrophyPanel::OnToggleRecycle() {
    AssetManager::PlayClickSFX();
    // The mode changes first, since the description and the rows both read it.
    SetRecycleMode(!bRecycleMode);
    DescribeMode();
    RefreshRows();
    ShowDescription();
}

void TrophyPanel::OnRecycleTrophy(int trophyID, int level, const std::string& trophyName) {
    const std::string fee = formatShortCurrency(TrophyData::RECYCLE_COST);
    // Checked before the question opens, so a player short of gems sees the reason and no request
    // is sent.
    if (MainThread::GetInstance().GetGems() < TrophyData::RECYCLE_COST) {
        AssetManager::PlayClickSFX();
        MainThread::ShowNotificationPopup(
            {NotificationData::TYPE_ERROR, "NOT ENOUGH GEMS", "iconGem", "freeGemsPhoto",
             "NEEDS " + fee + " GEMS", "You need more gems to recycle this invention."},
            GetObject());
        return;
    }
    // Shares the field with upgrades. That works because each action writes its own id just before
    // its question opens.
    upgradeTrophyID = trophyID;
    AssetManager::PlayClickAltSFX();
    Confirm("RECYCLE INVENTION?", NameAndLevel(trophyName, level),
            "Spend <color=magenta>" + fee + " gems</color> to get " +
                Chemicals(TrophyData::GetRecycleRefund(level, CountOwned())) + " back?",
            &TrophyPanel::RecycleTrophy);
}

// The id is copied into the first callback when the request is sent, so a later question cannot
// change which invention is removed. That callback does not capture the panel; the redraw is a
// separate callback that does.
void TrophyPanel::RecycleTrophy() {
    ServerRequest(this, "shop.php")
        .Param("si", std::string(protocol::SKU_RECYCLE))
        .Guard(bSubmitting)
        .Overlay()
        .ReadErrorBody()
        .DropMalformed()
        .OnFailure(Bind(this, &TrophyPanel::OnPurchaseRecycleError))
        .Send([trophyID =
                   upgradeTrophyID](const ServerReply& reply) { OnPurchaseRecycleSuccess(trophyID, reply); },
              [this] { ShowUI(); });
}

void TrophyPanel::OnPurchaseRecycleError(const RequestFailure& failure) {
    using enum RequestFailure::Kind;
    // A malformed reply or a refusal with an HTTP error leaves the panel open. Other failures,
    // including a refusal without an HTTP error, go back.
    const bool bStays = failure.kind == Malformed || (failure.kind == Refused && failure.bHttpError);
    if (!bStays) OnBack();
}

}  // namespace ember

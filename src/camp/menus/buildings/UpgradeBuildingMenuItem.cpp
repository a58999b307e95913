/*
 * Runs one row of the buildings tab, which shows a tile and acts on taps. The tile's end time
 * decides the state: zero or less is idle, a moment still to come is running, a past one is
 * finished. SetTile must come first, because it stores the tile and calls Refresh, which loads the
 * building data that the other methods read. PurchaseUpgrade then branches on the state to
 * collect, offer a speed-up, upgrade or open the construction popup. Collect and Demolish rewrite
 * the tile and finish through OnBuildingChanged, which recalculates and redraws.
 */
#include "camp/menus/buildings/UpgradeBuildingMenuItem.h"

#include "camp/RoomScript.h"
#include "camp/menus/CurrentCamp.h"
#include "camp/menus/MiniEventFinds.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "core/MainThread.h"
#include "data/camp/BuildingDB.h"
#include "data/items/MiniEventYields.h"
#include "data/missions/ScavengeEventData.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "ui/popups/BasicConfirmPopupScript.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

constexpr double FREE_SPEED_UP_SECONDS = 180;
constexpr float SECONDS_PER_GEM = 600;
constexpr int LEAST_GEMS = 5;
/// How long ago a construction that was sped up counts as having ended.
constexpr double FINISHED_SECONDS_AGO = 30;

constexpr int RUIN_LEFT_BY_DEMOLITION = 2;

std::string InGemColor(const std::string& text) {
    return "<color=#B8B8DCFF>" + text + "</color>";
}

NotificationData TooManyConstructions() {
    return {
        .type = NotificationData::TYPE_ERROR,
        .title = "MAX " + std::to_string(UpgradeBuildingMenuPanel::MAX_CONSTRUCTIONS) + " CONSTRUCTIONS",
        .icon = "iconMaterial",
        .portait = "failQuest2Photo",
        .subtitle = "TOO MANY CONSTRUCTIONS!!",
        .description =
            "All of your survivors in this camp are preoccupied with other constructions. Try again later."};
}

}  // namespace

// At the exact second of the end time the work still counts as running, though no seconds are
// left. It is finished only once that second has passed.
UpgradeBuildingMenuItem::Work UpgradeBuildingMenuItem::GetWork() const {
    if (tile->buildingEndTime <= 0) return Work::Idle;
    return tile->buildingEndTime < MathLibrary::GetNowInSeconds() ? Work::Finished : Work::Running;
}

// Judges the building on show, so a ruin with a construction under way doesn't count as one here.
// PurchaseUpgrade asks about the tile's own ID instead.
bool UpgradeBuildingMenuItem::IsRuin() const {
    return buildingData->levelUpBonusType == BuildingData::LEVEL_UP_BONUS_TYPE_NONE;
}

// Only upgrades can be sped up; a new building has to run its full time.
bool UpgradeBuildingMenuItem::CanSpeedUp() const {
    return !IsNewBuilding() && !mainThread.IsTutorialMode();
}

double UpgradeBuildingMenuItem::SecondsLeft() const {
    return std::max(0.0, tile->buildingEndTime - MathLibrary::GetNowInSeconds());
}

double UpgradeBuildingMenuItem::UpgradePrice() const {
    return buildingData->GetCost(tile->buildingLevel, mainThread.GetCurrentRoomID(), 1);
}

void UpgradeBuildingMenuItem::SetTile(int number, Tile& shown) {
    index = number;
    tile = &shown;
    Refresh();
}

// During a new construction the tile still holds its former ID, so the row shows the coming
// building from buildingIDReplace.
int UpgradeBuildingMenuItem::ShownBuildingID() const {
    return IsNewBuilding() ? tile->buildingIDReplace : tile->buildingID;
}

// Looks the building up afresh instead of using buildingData, so the answer doesn't depend on an
// earlier Refresh.
bool UpgradeBuildingMenuItem::IsReadyToCollect() const {
    return GetWork() == Work::Finished &&
           BuildingDB::GetInstance().GetBuildingData(ShownBuildingID())->levelUpBonusType !=
               BuildingData::LEVEL_UP_BONUS_TYPE_NONE;
}

void UpgradeBuildingMenuItem::Refresh() {
    const int buildingID = ShownBuildingID();
    // A new building is shown at level 1, the level that Collect will give it.
    const int level = IsNewBuilding() ? 1 : tile->buildingLevel;
    buildingData = BuildingDB::GetInstance().GetBuildingData(buildingID);
    portrait->sprite = BuildingDB::GetBuildingPhoto(buildingID);
    buildingNameText->text = std::to_string(index) + ". " + ToUpper(buildingData->name);
    levelText->text = "Lv." + std::to_string(level);
    buildingDescText->text = buildingData->description;
    // SetBonusDetails leaves the icon alone when the building has no bonus, so it is hidden first.
    bonusIcon->SetActive(false);
    SetBonusDetails(*buildingData, level, *bonusIcon, *bonusText, !IsNewBuilding());
    // Timer and badge start hidden, and the states below turn on what they need. Otherwise a
    // finished row would keep the bar from when it was running.
    ShowTimer(false);
    noticeBadge->SetActive(false);

    // A ruin has no upgrade to price, so it stops here with REPLACE.
    if (IsRuin()) return ShowWord(upgradeButtonReplace, "iconBuildings", "REPLACE");
    switch (GetWork()) {
        case Work::Idle:
            ShowPrice(UpgradePrice() <= mainThread.GetMaterials() ? upgradeButtonOn : upgradeButtonOff,
                      formatShortCurrency(UpgradePrice()));
            break;
        case Work::Running: RefreshProgressBar(); break;
        case Work::Finished:
            buildingDescText->text = "<color=#FF00FF>Construction Complete.</color>";
            ShowWord(upgradeButtonComplete, "iconMaterial", "COMPLETE");
            noticeBadge->SetActive(true);
            break;
    }
}

void UpgradeBuildingMenuItem::RefreshProgressBar() {
    if (CanSpeedUp()) {
        buildingDescText->text = "Upgrading building...";
        ShowWord(upgradeButtonRush, "iconGem", "Speed Up");
    } else {
        buildingDescText->text = "Building in progress...";
        ShowWord(upgradeButtonOff, "iconMaterial", "N/A");
    }
    // The last argument must match the one used when the work began: true from ConstructPopup,
    // false from StartUpgrade. The bar would otherwise measure against the wrong length.
    const double buildTime =
        buildingData->GetBuildTime(tile->buildingLevel, mainThread.GetCurrentRoomID(), IsNewBuilding());
    timeLeftText->text = formatShortTime(SecondsLeft());
    // The share of the work done: with 150 of 600 seconds left, 1 - 0.25 fills 0.75 of the bar.
    // The clamp keeps it within 0 and 1 if more time is left than the full build time.
    progressFillBar->fillAmount = static_cast<float>(std::clamp(1 - SecondsLeft() / buildTime, 0.0, 1.0));
    ShowTimer(true);
    noticeBadge->SetActive(false);
}

void UpgradeBuildingMenuItem::ShowTimer(bool bShown) {
    progressBar->SetActive(bShown);
    timeLeftText->SetActive(bShown);
}

// The bar is visible only while the row shows running work, so other rows skip the redraw. The
// counter keeps it from happening on each frame.
void UpgradeBuildingMenuItem::Update(float deltaTime) {
    if (tile && progressBar->IsActiveSelf() && elapsedCounter.Tick(deltaTime)) RefreshProgressBar();
}

// Finished work is handled before the limit on constructions is looked at, so it can be collected
// even when no further construction may start.
void UpgradeBuildingMenuItem::PurchaseUpgrade() {
    const Work work = GetWork();
    if (work == Work::Finished) return Collect();
    if (work == Work::Running) {
        // The state can still be running with zero seconds left, and then there is nothing to
        // speed up.
        if (CanSpeedUp() && SecondsLeft() > 0) ShowSpeedUpConfirm();
        return AssetManager::PlayClickAltSFX();
    }
    // Applies to upgrades and new buildings alike, so a ruin's popup doesn't open while the limit
    // is reached.
    if (!buildingsMenuPanel->IsConstructionAvailable()) {
        mainThread.AddNotification(TooManyConstructions());
        return AssetManager::PlayClickAltSFX();
    }
    if (!BuildingDB::IsRuin(tile->buildingID)) return StartUpgrade();
    AssetManager::PlayClickSFX();
    if (RoomScript* camp = RoomScript::Current()) camp->ShowConstructPopup(*tile);
}

void UpgradeBuildingMenuItem::StartUpgrade() {
    if (const double price = UpgradePrice(); price <= mainThread.GetMaterials()) {
        // The build time is taken at the present level, since the level rises only in Collect. End
        // time and payment are both set before the save.
        tile->SetBuildingEndTime(
            MathLibrary::GetNowInSeconds() +
            buildingData->GetBuildTime(tile->buildingLevel, mainThread.GetCurrentRoomID(), false));
        mainThread.AddMaterials(-price);
        mainThread.SaveCurrentRoomData();
        AssetManager::PlayBuySFX();
    } else {
        AssetManager::PlayClickAltSFX();
    }
    // Redraws after a refusal too, which brings the price's colour up to date with the stock.
    RedrawCamp();
}

void UpgradeBuildingMenuItem::Collect() {
    // Read before the tile changes, because the steps below clear what marks a new building.
    const bool bNewBuilding = IsNewBuilding();
    tile->SetBuildingEndTime(0);
    if (bNewBuilding) {
        // Must be copied before the next line sets it to zero.
        tile->SetBuildingID(tile->buildingIDReplace);
        tile->SetBuildingIDReplace(0);
        tile->SetBuildingLevel(1);
        AssetManager::PlayAchievementSFX();
    } else {
        // The sum is made in double, where adding one to the largest int doesn't overflow; ToInt
        // brings it back.
        tile->SetBuildingLevel(ToInt(tile->buildingLevel + 1.0));
        AssetManager::PlayAchievementAltSFX();
    }
    CheckMiniEvent(bNewBuilding);
    OnBuildingChanged();
}

// The kind of work decides how many hammers are found, while the scavenge task counts new
// buildings and upgrades alike.
void UpgradeBuildingMenuItem::CheckMiniEvent(bool bNewBuilding) {
    FindGoldHammers(bNewBuilding ? MiniEventYields::HAMMERS_FOR_NEW_BUILDING
                                 : MiniEventYields::HAMMERS_FOR_UPGRADE);
    mainThread.CountScavengeTask(ScavengeEventData::TASK_LEVEL_UP_BUILDINGS);
}

// The recalculation comes before the redraw, so that the screen shows figures that include the
// changed building.
void UpgradeBuildingMenuItem::OnBuildingChanged() {
    mainThread.RecalculateRoom(mainThread.GetCurrentRoomID());
    mainThread.Recalculate(true);
    if (RoomScript* camp = RoomScript::Current()) camp->RebuildSurvivorPanel();
    RedrawCamp();
}

// Shared by the speed-up, info and demolition popups. Picture and name come from the last Refresh,
// the level from the tile.
Message UpgradeBuildingMenuItem::About(std::string title, std::string desc) const {
    return {.title = std::move(title),
            .icon = "iconMaterial",
            .portrait = portrait->sprite,
            .subtitle = ToUpper(buildingData->name) + " Lv." + std::to_string(tile->buildingLevel),
            .desc = std::move(desc)};
}

// Free up to 180 seconds, then 5 gems plus one for each full 600 seconds left. At 181 seconds it
// costs 0 + 5 = 5, and at 1500 seconds, 2.5 rounded down to 2, it costs 7.
int UpgradeBuildingMenuItem::GetSpeedUpCost() const {
    const double seconds = SecondsLeft();
    if (seconds <= FREE_SPEED_UP_SECONDS) return 0;
    return ToInt(std::floor(static_cast<float>(seconds) / SECONDS_PER_GEM) + double{LEAST_GEMS});
}

// The cost found here only words the offer; SpeedUp works it out again on confirmation.
void UpgradeBuildingMenuItem::ShowSpeedUpConfirm() {
    const int cost = GetSpeedUpCost();
    const std::string offer = cost == 0
                                  ? "Would you like to encourage your survivors to speed up the construction?"
                                  : "We can finish the construction now, but it's gonna cost you\n" +
                                        std::to_string(cost) + " " + InGemColor("BLUE GEMS") + ".";
    BasicConfirmPopupScript::Ask(buildingsMenuPanel->PopupParent(), About("SPEED UP BUILDING", offer),
                                 {"SPEED UP", Bind(this, &UpgradeBuildingMenuItem::SpeedUp)}, {"CANCEL"})
        .ShowCurrency("iconGem", InGemColor(formatLongCurrency(mainThread.GetGems())));
}

// Time runs on while the question is open, so the cost may have dropped since, even to nothing. A
// free finish happens here, while a paid one goes to the panel along with its cost.
void UpgradeBuildingMenuItem::SpeedUp() {
    const int cost = GetSpeedUpCost();
    cost == 0 ? SpeedUpComplete() : buildingsMenuPanel->SpeedUp(*this, cost);
}

void UpgradeBuildingMenuItem::FinishNow(Tile& site) {
    // An idle tile must stay at zero. A past end time would make it look finished, and Collect
    // would grant a level for no work.
    if (site.buildingEndTime > 0)
        site.SetBuildingEndTime(MathLibrary::GetNowInSeconds() - FINISHED_SECONDS_AGO);
}

// Ends the wait but doesn't raise the level. The row now shows COMPLETE, and the player still has
// to collect.
void UpgradeBuildingMenuItem::SpeedUpComplete() {
    FinishNow(*tile);
    AssetManager::PlayAchievementAltSFX();
    Refresh();
}

void UpgradeBuildingMenuItem::ShowBuildingInfo() {
    BasicPopupScript& popup = BasicPopupScript::Take(buildingsMenuPanel->PopupParent());
    popup.Fill(About("BUILDING INFO", buildingData->description));
    // The popup's spare button serves as DEMOLISH, and only for building IDs above that of the
    // camp's headquarters, which therefore can't be torn down from here.
    popup.dontShowButton->SetActive(buildingData->buildingID > BuildingDB::BUILDING_ID_CAMP_HQ);
    popup.dontShowButtonText->text = "DEMOLISH";
    popup.Show({}, Bind(this, &UpgradeBuildingMenuItem::OnDemolish));
    AssetManager::PlayClickSFX();
}

// Tearing down takes a second confirmation, and the popup's argument isn't needed.
void UpgradeBuildingMenuItem::OnDemolish(int /*notificationType*/) {
    BasicConfirmPopupScript::Ask(
        buildingsMenuPanel->PopupParent(),
        About("DEMOLISH BUILDING",
              "Are you sure you want to destroy this building? You will not get back any resources."),
        {"DEMOLISH", Bind(this, &UpgradeBuildingMenuItem::Demolish)}, {"CANCEL"});
}

void UpgradeBuildingMenuItem::Demolish() {
    // Clearing the end time and the replacement drops any work under way, which could otherwise be
    // collected on the ruin. Level 1 discards the levels gained, and no materials are returned.
    tile->SetBuildingEndTime(0);
    tile->SetBuildingID(RUIN_LEFT_BY_DEMOLITION);
    tile->SetBuildingIDReplace(0);
    tile->SetBuildingLevel(1);
    OnBuildingChanged();
    AssetManager::PlayExplosionSFX();
}

}  // namespace ember

/*
 * Keeps the camp screen's figures, bars, badges and event strip in step with mainThread. Refresh
 * redraws them in one go; RefreshFood, RefreshEverySecond and UpdateFillBarLength renew only the
 * parts that move by themselves. The boost countdown is held here between calls: RefreshBooster
 * reads it afresh and RefreshEverySecond runs it down. The event strip takes its words from
 * CurrentEventNotice, which settles on one event at most.
 */
#include "camp/RoomScript.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuPanel.h"
#include "core/MainThread.h"
#include "data/ResourceColors.h"
#include "events/notices/NoticeButtons.h"
#include "heroes/recruitment/TokenSceneScript.h"
#include "missions/ExploreScript.h"
#include "options/MoreOptionsPanel.h"
#include "platform/Numbers.h"
#include "store/BuyGemsPanel.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

/// The boost that fills its bar.
constexpr float LONGEST_BOOST_SECONDS = 10800;

struct EventNotice {
    std::string beforeTime;
    double seconds = 0;
    std::string afterTime;
    // False for a tournament that has yet to start, which hides the join button.
    bool bCanJoin = true;
};

/// What the notice strip has to say, if anything.
std::optional<EventNotice> CurrentEventNotice(const MainThread& game) {
    // The first match wins, so the order of these checks is the order of precedence.
    if (game.HasQuestMapEvent())
        return {{"    Dizoz'u Devuvoz Event ending in ", game.GetQuestMapEventTimeLeft(), ". Join now!"}};
    if (game.HasGatherEvent())
        return {{"    Queen of the Undead Event ending in ", game.GetGatherEventTimeLeft(), "!"}};
    if (game.HasScavengeEvent())
        return {{"    Vizezedo's Quests ending in ", game.GetScavengeEventTimeLeft(), ". Join now!"}};
    // A mini-event is announced only when less than a second of tournament time is left, so a
    // pending or running tournament keeps it off the strip.
    if (game.GetPvpTimeLeft() < 1) {
        if (!game.HasMiniEvent()) return std::nullopt;
        const ItemData* item =
            ItemDB::GetInstance().GetItemData(ItemDB::GetEventItemID(game.GetMiniEventType()));
        return {{"    Collect " + item->name + " Mini-Event ending in ", game.GetMiniEventTimeLeft(), "!"}};
    }
    const double startsIn = game.GetPvpDateStart() - MathLibrary::GetNowInSeconds();
    if (startsIn > 0)
        return {{"      PVP Tournament starting in ", startsIn, ". Get your teams ready!", false}};
    return {{"    PVP Tournament ending in ", game.GetPvpTimeLeft(), ". Join now & earn rewards!"}};
}

// Bar and caption use the same whole percentage so that they agree: 250 of 1000 gives 25, a bar at
// 0.25 and 25% FULL. Past 100 the bar stops at 1. storage divides the amount, so it must not be
// zero.
void ShowFill(Image& bar, Label& caption, double amount, double storage) {
    const int percent = ToInt(amount * 100 / storage);
    bar.fillAmount = std::min(static_cast<float>(percent) / 100, 1.0f);
    caption.text = percent >= 100 ? "MAXED OUT" : std::to_string(percent) + "% FULL";
}

std::string OutOf(double amount, double most) {
    return NumberText(amount) + "/" + NumberText(most);
}

void ShowRefill(Label& stock, Label& countdown, double amount, double most, double secondsToNext) {
    stock.text = OutOf(amount, most);
    countdown.text = amount >= most ? "MAXED OUT" : "NEXT IN " + formatTinyTime(secondsToNext);
}

}  // namespace

void RoomScript::Refresh() {
    ShowFood();
    totalFoodPerTap->text = mainThread.GetFoodPerTapDisplay();
    totalFoodPerMinute->text = mainThread.GetFoodPerMinuteDisplay();
    totalMaterialsText->text = mainThread.GetCurrentMaterialsDisplay();
    totalMaterialPerMinute->text = mainThread.GetMaterialsPerMinuteDisplay();
    ShowFill(*materialMaxBar, *materialMaxText, mainThread.GetMaterials(),
             mainThread.GetTotalMaterialStorage());
    totalStorageText->text = formatLongCurrency(mainThread.GetTotalStorage());
    totalPopulationText->text = OutOf(mainThread.GetPopulation(roomID), mainThread.GetMaxPopulation(roomID));
    RefreshBooster();
    upgradeSurvivorPanel->Refresh();
    upgradeBuildingPanel->Refresh();
    roomNameText->text = GetRoomData().GetRoomName();
    questsButtonBadge->SetActive(ExploreScript::HasQuestsNotice());
    tokensButtonBadge->SetActive(TokenSceneScript::HasNotice());
    buyGemsButtonBadge->SetActive(BuyGemsPanel::HasSpecialDeal() || BuyGemsPanel::HasRandomDeal());
    moreOptionsButtonBadge->SetActive(MoreOptionsPanel::HasNotice());
    RefreshEventNotice();
}

void RoomScript::RefreshFood() {
    // The text on screen is the record of what was last shown. A gain too small to change it
    // leaves the fill bar alone too, until the text differs or Refresh runs.
    if (totalFoodText->text != mainThread.GetCurrentFoodDisplay()) ShowFood();
}

void RoomScript::RefreshUpgradeSurvivorPanel() {
    upgradeSurvivorPanel->Refresh();
}

void RoomScript::RebuildSurvivorPanel() {
    upgradeSurvivorPanel->Init();
}

void RoomScript::ShowFood() {
    totalFoodText->text = mainThread.GetCurrentFoodDisplay();
    ShowFill(*foodMaxBar, *foodMaxText, mainThread.GetFood(), mainThread.GetTotalFoodStorage());
}

void RoomScript::RefreshBooster() {
    boostedTimeLeft = mainThread.GetBoostedTimeLeftInSeconds();
    const bool bBoosted = boostedTimeLeft > 0;
    for (Label* rate : {totalFoodPerTap, totalFoodPerMinute, totalMaterialPerMinute})
        rate->style.color = bBoosted ? ResourceColors::FOOD_COLOR_BOOSTED : theme::WHITE;
    ShowBoostedTime();
}

void RoomScript::ShowBoostedTime() {
    boostedTimeLeftText->text = boostedTimeLeft > 0 ? formatBigTime(boostedTimeLeft, true) : "No Bonus";
    // 5400 seconds fill half the bar, and a boost beyond LONGEST_BOOST_SECONDS keeps it full until
    // it has run down to that length.
    boostedTimeLeftBar->fillAmount = std::clamp(boostedTimeLeft / LONGEST_BOOST_SECONDS, 0.0f, 1.0f);
}

void RoomScript::RefreshEverySecond(float secondsGathered) {
    boostedTimeLeft -= secondsGathered;
    if (boostedTimeLeft > 0) ShowBoostedTime();
    // The status polls of the boot often answer after the camp has started.
    ShowEventFigures();
    // RefreshEventNotice passes over a strip that is off, so a due notice has to switch it on
    // first. With no event to announce, that call switches it off again.
    if (IsEventNoticeDue()) eventNotice->SetActive(true);
    RefreshEventNotice();
    ShowRefill(*energyText, *nextEnergyCounterText, mainThread.GetEnergy(), mainThread.GetMaxEnergy(),
               mainThread.GetNextEnergyIn());
    mainThread.ComputeBattleTokens();
    ShowRefill(*tokensText, *tokensCounterText, mainThread.GetBattleTokens(), MainThread::MAX_BATTLE_TOKENS,
               mainThread.GetNextBattleTokenIn());
}

void RoomScript::RefreshEventNotice() {
    saleEventButton->Check();
    pvpEventButton->Check();
    randomEventButton->Check();
    miniEventButton->Check();

    // The event buttons above are checked even while the strip is hidden; only the work on its
    // text is skipped.
    if (!eventNotice->IsActiveSelf()) return;
    const auto notice = CurrentEventNotice(mainThread);
    eventNotice->SetActive(notice.has_value());
    if (!notice) return;
    eventNoticeText->text = notice->beforeTime + "<color=#25C254>" + formatBigTime(notice->seconds, true) +
                            "</color>" + notice->afterTime;
    eventNoticeButton->SetActive(notice->bCanJoin);
}

void RoomScript::UpdateFillBarLength(float elapsed, int materialTicks) {
    const float ofTick = elapsed / MainThread::GAME_TICK;
    // Materials come once in TICKS_PER_MATERIALS ticks, so the bar counts whole ticks plus the
    // running fraction: 2 ticks and half of the next give 2.5 / TICKS_PER_MATERIALS.
    const float ofDelivery = (static_cast<float>(materialTicks) + ofTick) / MainThread::TICKS_PER_MATERIALS;
    // A camp that makes nothing shows an empty bar, and a late tick holds the bar at full rather
    // than past it.
    foodTickBar->fillAmount = mainThread.GetFoodPerTick() > 0 ? std::min(ofTick, 1.0f) : 0;
    materialTickBar->fillAmount = mainThread.GetMaterialPerMinute() > 0 ? std::min(ofDelivery, 1.0f) : 0;
}

}  // namespace ember

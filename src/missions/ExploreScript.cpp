/*
 * Runs the mission board while it is open: a list of slots and a list of offers, of which one is
 * shown at a time. Start prepares the rows and the offers, and after that a ticker calls Refresh,
 * which rewrites the header and the rows of both lists from the player's data. The state field
 * tells which list is up, and each change of list goes through SwitchList, which also holds off
 * the back button for a moment.
 */
#include "missions/ExploreScript.h"

#include <algorithm>

#include "core/MainThread.h"
#include "missions/results/QuestLootMenuItem.h"
#include "missions/rows/ActiveQuestMenuItem.h"
#include "missions/rows/AvailableQuestMenuItem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/TweenHandler.h"
#include "ui/theme/PushButton.h"

namespace ember {
namespace {

// Floor for the power that offers are scaled from. A player with no attack power would otherwise
// be offered monsters of power 0.
constexpr double LEAST_ATTACK_POWER_INDEX = 25;

constexpr Entrance HEADING_ENTRANCE{.offset = {0, 400}, .transition = TweenHandler::TRANSITION_EASE_IN_OUT};
constexpr Entrance ROWS_ENTRANCE{.offset = {0, -100},
                                 .transition = TweenHandler::TRANSITION_EASE_IN_OUT,
                                 .fadeSeconds = 0.25f,
                                 .delay = 0.5f};

}  // namespace

// One running mission is enough to silence the idle half of this test, even with the other slots
// empty.
bool ExploreScript::HasQuestsNotice() {
    return HasQuestsOver() || std::ranges::none_of(MainThread::GetInstance().activeQuests,
                                                   [](const auto& quest) { return quest.has_value(); });
}

bool ExploreScript::HasQuestsOver() {
    return std::ranges::any_of(MainThread::GetInstance().activeQuests, [](const auto& quest) {
        // The test for a mission comes first because an empty slot has no end time to read. A time
        // left of exactly 0 counts as over.
        return quest && ActiveQuestMenuItem::GetTimeLeft(quest->timeEnd) <= 0;
    });
}

void ExploreScript::Start() {
    // Must come before the list is shown, because showing it refreshes every slot row through
    // handles that Init fills.
    Init();
    ShowCurrentQuests();
}

void ExploreScript::Init() {
    ActiveQuestMenuItem::InitPool();
    AvailableQuestMenuItem::InitPool();
    QuestLootMenuItem::InitPool();

    MainThread& mainThread = MainThread::GetInstance();
    mainThread.SetCurrentExplore(this);
    // Has to be set before RegenerateMissions below, which multiplies it by each draw's
    // percentage.
    currentAttackPowerIndex = std::max(LEAST_ATTACK_POWER_INDEX, mainThread.GetTotalAttackPower());

    for (std::size_t slot = 0; slot < activeQuests.size(); ++slot) {
        activeQuests[slot] = &ActiveQuestMenuItem::Take(*currentList_.canvas, ListView::RowPosition(slot));
        activeQuests[slot]->SetQuestNumberID(*this, static_cast<int>(slot));
    }
    currentList_.SetRowCount(activeQuests.size());
    RegenerateMissions();
    ShowTutorial(mainThread.IsTutorialMode());
}

void ExploreScript::Update(float deltaTime) {
    backCounter.Tick(deltaTime);
    if (refreshCounter.Tick(deltaTime)) Refresh();
}

void ExploreScript::ShowTutorial(bool bShown) {
    for (Object* guide : {miniNarratorTalk, handPointer1, handPointer2}) guide->SetActive(bShown);
    // Follows the tutorial itself and not bShown: once the first mission has started, the guides
    // are hidden but the button stays grey until the tutorial ends.
    pvpButton_->SetTone(MainThread::GetInstance().IsTutorialMode() ? Tone::Grey : Tone::Orange);
}

void ExploreScript::ShowCurrentQuests() {
    if (state == STATE_CURRENT_QUESTS) return;
    state = STATE_CURRENT_QUESTS;
    // Brings the slot rows up to date before they slide in, so a mission just started is seen at
    // once.
    Refresh();
    SwitchList(currentList_, availableList_);
}

void ExploreScript::ShowAvailableQuests(int questNumberID) {
    if (state == STATE_AVAILABLE_QUESTS) return;
    // The tutorial leads the player through the first slot, so the others do not open.
    if (MainThread::GetInstance().IsTutorialMode() && questNumberID != 0) return;
    RegenerateMissions();
    state = STATE_AVAILABLE_QUESTS;
    currentQuestNumberID = questNumberID;
    SwitchList(availableList_, currentList_);
}

void ExploreScript::SwitchList(const ListView& shown, const ListView& hidden) {
    hidden.scrollRect->SetActive(false);
    shown.scrollRect->SetActive(true);
    shown.scrollRect->ScrollToTop();
    SlideIn(*shown.instructionsTweenHandler, HEADING_ENTRANCE);
    SlideIn(*shown.canvasTweenHandler, ROWS_ENTRANCE);
    // Restarts the guard that OnBack checks. Without it a quick double tap on the offer list would
    // go back to the slots and then straight out of the board.
    backCounter.Start();
}

void ExploreScript::OnBack() {
    if (backCounter.IsUp()) return;
    if (state == STATE_AVAILABLE_QUESTS) {
        ShowCurrentQuests();
    } else {
        GoToRooms();
    }
    AssetManager::PlayClickSFX();
}

void ExploreScript::GoToRooms() {
    Cleanup();
    MainThread::GetInstance().GoToRoom();
}

void ExploreScript::GoToPvpList() {
    // The button is only greyed in the tutorial and still takes taps, so the refusal has to be
    // here.
    if (MainThread::GetInstance().IsTutorialMode()) return;
    Cleanup();
    AssetManager::PlayClickAltSFX();
    MainThread::GetInstance().GoToPvpList();
}

// The offer rows and the loot rows go back to their pools with the scene.
void ExploreScript::Cleanup() {
    ActiveQuestMenuItem::Cleanup();
}

void ExploreScript::Refresh() {
    RefreshHeader();
    seasonClock_.Refresh();
    for (const auto& row : activeQuests) row->Refresh();
    RefreshOffers();
}

void ExploreScript::RefreshHeader() {
    const MainThread& mainThread = MainThread::GetInstance();
    gasAndTokens_.Refresh();

    const double boosterIn = mainThread.GetNextQuestBoosterIn();
    nextQuestBoosterCounterText->text =
        boosterIn > 0 ? "Available in: " + formatShortTime(boosterIn) : "Booster Now Available";
    // Nothing is drawn when this reaches 0. The text stays at ARRIVING until Init or
    // ShowAvailableQuests calls for a new draw.
    const double offersIn = GetNewMonstersIn();
    monsterRespawnCounterText->text =
        offersIn > 0 ? "NEW MISSIONS IN " + formatTinyTime(offersIn) : "NEW MISSIONS ARRIVING...";

    totalAttackPowerText->text = formatLongCurrency(mainThread.GetTotalAttackPower());
    totalGemsText->text = formatLongCurrency(mainThread.GetGems());
    totalRedPlansText->text = formatTinyCurrency(mainThread.GetRedTechPlans());
    totalBluePlansText->text = formatTinyCurrency(mainThread.GetBlueTechPlans());
    totalGreenPlansText->text = formatTinyCurrency(mainThread.GetGreenTechPlans());
    totalPinkPlansText->text = formatTinyCurrency(mainThread.GetPinkTechPlans());
    totalTealPlansText->text = formatTinyCurrency(mainThread.GetTealTechPlans());
}

void ExploreScript::RefreshOffers() {
    const double playerPower = MainThread::GetInstance().GetTotalAttackPower();
    const std::size_t offers = availableQuestData->size();
    for (std::size_t place = 0; place < availableQuests.size(); ++place) {
        // Rows are taken on first need and then kept for the visit. With four offers, rows 0 to 3
        // are filled, while 4 and 5 are hidden and wait for a larger draw.
        Handle<AvailableQuestMenuItem>& row = availableQuests[place];
        if (!row) row = &AvailableQuestMenuItem::Take(*availableList_.canvas, ListView::RowPosition(place));
        row->SetActive(place < offers);
        if (place >= offers) continue;
        row->exploreScript = this;
        // The same place is read from both vectors, so they must stay equal in length and order.
        // The player's power is the present one, not the one from the start of the visit that
        // scaled the offers.
        row->SetData(*availableQuestData->at(place), availableQuestAttackPower->at(place), playerPower);
    }
    availableList_.SetRowCount(offers);
    noOffers_->SetActive(offers == 0);
}

}  // namespace ember

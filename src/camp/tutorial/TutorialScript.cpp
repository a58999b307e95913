/*
 * Drives the tutorial's progress: a timed Check walks curState forward through the steps and stops
 * at the one still in progress. TestStep compares the game's present state with the step's goal,
 * raises the stored progress and calls Pass to change the screen. curState starts at STATE_INIT
 * with each new script, while the stored state is kept in MainThread, so a fresh screen catches up
 * by passing the earlier steps again. KeepGoalInReach runs before each test, so that the player
 * does not get stuck.
 */
#include "camp/tutorial/TutorialScript.h"

#include "camp/RoomScript.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "core/MainThread.h"

namespace ember {
namespace {

using State = TutorialScript::State;

// This is the ID that UpgradeSurvivorMenuPanel::EnsureLeader makes for room 0; the two must stay
// alike.
constexpr const char* LEADER_ID = "0:0";
constexpr int RADIOS_GIVEN = 5;

RoomData& BaseCamp(MainThread& game) {
    return game.allRoomData.at(0);
}

/// The level of the building in the first row of the buildings tab.
int FirstBuildingLevel(MainThread& game) {
    for (const auto& [cell, tile] : BaseCamp(game).GetTiles()) {
        if (tile.IsClaimed() && tile.buildingID != 0) return tile.buildingLevel;
    }
    // Having no claimed building counts as level 0, which fails the STATE_UPGRADE_HQ goal.
    return 0;
}

// Goals are read from the game's state, not from events, so one reached early passes as soon as
// its step comes up. The default keeps STATE_COMPLETE from ever counting as met.
bool IsGoalMet(MainThread& game, int step) {
    // clang-format off
    switch (step) {
        case State::STATE_INIT:                       return true;
        case State::STATE_COLLECT_FOOD:               return game.GetFood() >= 30;
        // Opening the panel is not enough: the step passes once the leader is at level 2.
        case State::STATE_OPEN_SURVIVOR_PANEL:        return game.GetSurvivorLevel(LEADER_ID) >= 2;
        case State::STATE_UPGRADE_LEADER_TO_LEVEL_5:  return game.GetSurvivorLevel(LEADER_ID) >= 5;
        case State::STATE_UPGRADE_POPULATION:         return BaseCamp(game).populationLevel >= 2;
        case State::STATE_RECRUIT_SURVIVOR:           return game.GetTotalSurvivors() >= 2;
        case State::STATE_UPGRADE_LEADER_TO_LEVEL_20: return game.GetSurvivorLevel(LEADER_ID) >= 20;
        case State::STATE_RECRUIT_SURVIVOR_2:         return game.GetTotalSurvivors() >= 4;
        case State::STATE_UPGRADE_HQ:                 return FirstBuildingLevel(game) >= 2;
        case State::STATE_BUY_STORAGE_YARD:           return game.GetTotalStorage() > RoomData::BASE_STORAGE;
        case State::STATE_GO_TO_TEAMS:                return game.GetTeamData().heroID1 >= 1;
        case State::STATE_GO_TO_MISSIONS:             return game.GetQuestsCompleted() >= 1 || game.GetActiveQuest(0);
        default:                                      return false;
    }
    // clang-format on
}

void Announce(MainThread& game, Sprite icon, Sprite photo, const std::string& gift, std::string description) {
    game.AddNotification({.type = NotificationData::TYPE_REWARD,
                          .title = "HERE'S A REWARD!",
                          .icon = std::move(icon),
                          .portait = std::move(photo),
                          .subtitle = "YOU GOT " + gift + "!!",
                          .description = std::move(description)});
}

void GiveFood(MainThread& game, double amount, std::string description) {
    game.AddFood(amount);
    Announce(game, "iconFood", "foodPhoto", formatLongCurrency(amount) + " FOOD", std::move(description));
}

void GiveMaterials(MainThread& game, double amount, std::string description) {
    game.AddMaterials(amount);
    Announce(game, "iconMaterial", "materialsPhoto", formatLongCurrency(amount) + " MATERIALS",
             std::move(description));
}

void GiveRadios(MainThread& game) {
    game.AddItem(ItemDB::ITEM_ID_BASIC_RADIO_CALL, RADIOS_GIVEN);
    Announce(game, "iconBooster", "basicRadioPhoto", std::to_string(RADIOS_GIVEN) + " BASIC RADIOS",
             "Use these to recruit new survivors in camp!");
}

void PayReward(MainThread& game, int step) {
    switch (step) {
        case State::STATE_UPGRADE_LEADER_TO_LEVEL_5:
        case State::STATE_RECRUIT_SURVIVOR:
            GiveFood(game, 2500, "We'll need to scavenge more food if we want to grow our camp!");
            break;
        case State::STATE_UPGRADE_POPULATION: GiveRadios(game); break;
        case State::STATE_UPGRADE_LEADER_TO_LEVEL_20:
            GiveFood(game, 5000, "Our camp is getting bigger, and we need all the food we can get!");
            break;
        case State::STATE_RECRUIT_SURVIVOR_2:
            // With 4999 materials the gift makes 12499; with 5000 there is none.
            if (game.GetMaterials() >= 5000) break;
            GiveMaterials(game, 7500,
                          "Survivors generate materials over time. Use it to contstruct new buildings!");
            break;
        case State::STATE_UPGRADE_HQ:
            GiveMaterials(game, 10000, "Good job! Keep on upgrading your buildings!");
            break;
        default: break;
    }
}

}  // namespace

TutorialScript::TutorialScript(RoomScript& camp) : camp_(camp), mainThread(MainThread::GetInstance()) {}

void TutorialScript::Start() {
    AddPadlocks();
    // Begin sets the opening screen and Check passes the steps already done on top of it, so it
    // has to run before Check.
    Begin();
    Check();
}

void TutorialScript::Update(float deltaTime) {
    // Goals are tested about every 0.05 seconds instead of in every frame.
    if (elapsed.Tick(deltaTime)) Check();
}

void TutorialScript::Check() {
    for (; curState < STATE_COMPLETE; ++curState) {
        TestStep();
        // The stored state is read again, because TestStep may just have raised it. With 4 stored,
        // a fresh screen passes steps 0 to 3 in one call; if step 4 is unmet, the loop returns
        // here with curState still 4, and the next check resumes there.
        if (curState >= mainThread.GetTutorialState()) return;
    }
}

void TutorialScript::TestStep() {
    KeepGoalInReach();
    const int reached = mainThread.GetTutorialState();
    if (IsGoalMet(mainThread, curState)) {
        // Taking the larger value keeps stored progress from falling during a replay: step 1 with
        // 6 stored leaves 6.
        mainThread.SetTutorialState(std::max(reached, curState + 1));
        const bool bLatest = reached <= curState + 1;
        if (bLatest) PayReward(mainThread, curState);
        Pass(curState);
        if (bLatest) camp_.Refresh();
        return;
    }
    // A goal can come undone (an exile, a demolition), but what passing it opened must stay open. Only the
    // first food, once spent, needs no replay: the step after it brings the bottom bar too.
    const bool bFoodSpent =
        curState == STATE_COLLECT_FOOD && IsGoalMet(mainThread, STATE_OPEN_SURVIVOR_PANEL);
    // With 8 stored and only 3 survivors left, step 7 fails its goal but is passed all the same;
    // step 8, the one in progress, has to wait for its goal.
    if (curState < reached && !bFoodSpent) Pass(curState);
}

void TutorialScript::KeepGoalInReach() {
    const RoomData& camp = BaseCamp(mainThread);
    // One expansion frees a ruin; a second would take the materials that the storage yard needs.
    if (curState == STATE_BUY_STORAGE_YARD && camp.expansionLevel >= 2 &&
        camp_.upgradeBuildingPanel->bShowExpandItem)
        ShowExpandRow(false);

    // Whoever exiles their recruits runs out of radios, and has no way yet to get more.
    const bool bRadiosSpent =
        camp.autoInc > RADIOS_GIVEN && mainThread.GetItemQty(ItemDB::ITEM_ID_BASIC_RADIO_CALL) < 1;
    // This asks for the stored state, not curState, so it also works while earlier steps are being
    // replayed. The gift refills the stock, so the next check does not repeat it.
    if (bRadiosSpent && mainThread.GetTutorialState() == STATE_RECRUIT_SURVIVOR_2 &&
        !IsGoalMet(mainThread, STATE_RECRUIT_SURVIVOR_2))
        GiveRadios(mainThread);
}

}  // namespace ember

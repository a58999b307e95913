/*
 * Works out the chemicals that a new colony pays and carries out the reset. Survivors, their
 * levels and completed quests make up the base, and techs and heroes add a share of it.
 * PerformSoftReset then pays the claim and, if asked, clears the camps and opens the first one
 * anew.
 */
#include <algorithm>
#include <cmath>

#include "core/MainThread.h"
#include "data/heroes/HeroDB.h"
#include "data/missions/ScavengeEventData.h"
#include "data/techs/TechData.h"

namespace ember {
namespace {

constexpr double LEVELS_PER_BONUS = 50;

// A multiplier of 1.25 becomes 0.25, the share that comes on top.
double TechBonus() {
    return TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_NEW_GAME_PLUS) - 1;
}

}  // namespace

double MainThread::GetTotalSurvivorSoftResetBonusValue() const {
    return GetTotalSurvivors() * SOFT_RESET_BONUS_PER_SURVIVOR;
}

double MainThread::GetTotalSurvivorLevels() const {
    double levels = 0;
    for (const auto& [survivorID, survivor] : survivorData) levels += survivor.level;
    return levels;
}

double MainThread::GetTotalSurvivorLevelsSoftResetBonusValue() const {
    // Levels are pooled over all survivors and only full groups count: 149 levels make 2 groups.
    return std::floor(GetTotalSurvivorLevels() / LEVELS_PER_BONUS) * SOFT_RESET_BONUS_PER_50_SURVIVOR_LEVELS;
}

double MainThread::GetQuestsCompletedMedalBonusValue() const {
    return questsCompleted * SOFT_RESET_BONUS_PER_QUEST_COMPLETED;
}

double MainThread::GetSoftResetBase() const {
    return GetTotalSurvivorSoftResetBonusValue() + GetTotalSurvivorLevelsSoftResetBonusValue() +
           GetQuestsCompletedMedalBonusValue();
}

double MainThread::GetTechSoftResetBonusFromHeroes() const {
    return HeroDB::GetInstance().GetPassivePowerValue(HeroData::POWER_SOFT_RESET_BONUS);
}

double MainThread::GetTechSoftResetBonus() const {
    return TechBonus() * 100 + GetTechSoftResetBonusFromHeroes() * 100;
}

double MainThread::GetTechSoftResetBonusValue() const {
    // Rounded up: a base of 50 with shares of 0.25 and 0.1 gives 17.5, and so 18.
    return std::ceil(GetSoftResetBase() * (TechBonus() + GetTechSoftResetBonusFromHeroes()));
}

double MainThread::GetSoftResetValueOnClaim() const {
    return GetSoftResetBase() + GetTechSoftResetBonusValue();
}

double MainThread::PerformSoftReset(bool bResetUnits) {
    // Taken before anything is cleared, since it is worked out from the survivors and quests that
    // go below.
    const double claim = std::max(0.0, GetSoftResetValueOnClaim());
    ++softResets;
    AddChemicals(claim);
    CountScavengeTask(ScavengeEventData::TASK_START_A_NEW_COLONY);
    if (!bResetUnits) return claim;

    food = 0;
    energy = std::max(energy, BASE_ENERGY);
    questsCompleted = 0;
    // Zero times read as unset: no offline earnings are due, and gas counts from the current slot.
    lastOnline = lastEnergyOn = lastQuestBoosterOn = 0;
    AbandonCamps();
    // Only after the old camps are gone, because AddRoom would keep an old camp 0.
    UnlockRoom(0);
    Recalculate();
    return claim;
}

/// The missions, running and on offer, go with the camps.
void MainThread::AbandonCamps() {
    for (auto& [roomID, room] : allRoomData) room.Flush();
    allRoomData.clear();
    survivorData.clear();
    roomSurvivors.clear();
    currentRoomID = 0;
    activeQuests = {};
    ExploreView::lastGeneratedAvailableQuests = 0;
}

}  // namespace ember

/*
 * Runs the game's clock. Update gathers frame time and turns it into ticks, which pay food and,
 * less often, materials at the rates that Recalculate left. ComputeOfflineEarnings pays for a
 * longer absence, measured from lastOnline, which the ticks move forward. Gas and battle tokens
 * are worked out from the time of day instead of from ticks, so they catch up by themselves after
 * a gap.
 */
#include <algorithm>
#include <cmath>

#include "core/MainThread.h"
#include "data/MathLibrary.h"
#include "data/techs/TechData.h"
#include "platform/Numbers.h"

namespace ember {
namespace {

/// A shorter absence, in seconds, earns nothing.
constexpr double MIN_ABSENCE = 60;

constexpr auto Now = MathLibrary::GetNowInSeconds;

/// Gas comes at fixed times of the day, whenever it was spent.
double GasSlot(double time) {
    // The difference of two slots counts the boundaries between them, not the time: one second
    // across a boundary is already one slot.
    return std::floor(time / MainThread::SECONDS_PER_ENERGY);
}

struct Earnings {
    double food = 0;
    double materials = 0;

    void Add(double seconds, double foodPerTick, double materialsPer5Ticks) {
        food += seconds * foodPerTick / MainThread::GAME_TICK;
        // The rate covers TICKS_PER_MATERIALS ticks, so the seconds are divided by that number as
        // well as by the length of a tick.
        materials += seconds / MainThread::TICKS_PER_MATERIALS * materialsPer5Ticks / MainThread::GAME_TICK;
    }
};

NotificationData OfflineNotice(double away, const Earnings& earned) {
    return {.type = NotificationData::TYPE_REWARD,
            .title = "RESOURCES COLLECTED!",
            .icon = "iconFood",
            .portait = "startQuestPhoto",
            .subtitle = "OFFLINE FOR " + formatLongTime(static_cast<float>(away)),
            .description = "While you were away, your survivors have gathered <color=#FF8400>+" +
                           formatShortCurrency(earned.food) + " FOOD</color> and <color=#00A0FF>+" +
                           formatShortCurrency(earned.materials) + " MATERIALS</color>!"};
}

}  // namespace

void MainThread::Update(float deltaTime) {
    if (!bInitialized) return;
    elapsed += deltaTime;
    if (elapsed >= GAME_TICK) {
        const int ticks = ToInt(elapsed / GAME_TICK);
        // What is left over counts towards the next tick: after two and a half ticks' time, half a
        // tick stays. However many ticks a slow frame brings, they share one save.
        elapsed = std::fmod(elapsed, GAME_TICK);
        for (int i = 0; i < ticks; ++i) Tick();
        SaveData();
    }
    if (currentRoomScript) currentRoomScript->UpdateFillBarLength(elapsed, materialTicks);
    WatchTheSave();
    ShowNextNotification();
}

void MainThread::OnApplicationPause(bool bPaused) {
    if (!bPaused && bInitialized) ComputeOfflineEarnings();
}

void MainThread::Tick() {
    // A booster that has just run out must come off the rates before this tick pays them.
    if (bRecalculatedWhileBoosted && !IsBoosted()) Recalculate();
    ComputeEnergy();
    ComputeBattleTokens();
    TickFood();
    TickMaterials();
    if (currentRoomScript) currentRoomScript->Refresh();
    // Never moves back, so a device clock that is set back does not make time that was already
    // paid count as absence again.
    lastOnline = std::max(lastOnline, Now());
}

void MainThread::TickFood() {
    if (foodPerTick <= 0) return;
    AddFood(foodPerTick);
    // A rate below 1 is still paid, but its text would read 0.
    if (foodPerTick >= 1 && currentRoomScript) currentRoomScript->AddFoodTextDrop(std::floor(foodPerTick));
}

void MainThread::TickMaterials() {
    // The count goes up only while there is a rate, because || stops at the first test.
    if (materialsPer5Ticks <= 0 || ++materialTicks < TICKS_PER_MATERIALS) return;
    materialTicks = 0;
    AddMaterials(materialsPer5Ticks);
    if (materialsPer5Ticks >= 1 && currentRoomScript) {
        currentRoomScript->AddMaterialTextDrop(std::floor(materialsPer5Ticks));
    }
}

void MainThread::ComputeOfflineEarnings() {
    ComputeBattleTokens();
    ComputeEnergy();

    const double now = Now();
    const double away = now - lastOnline;
    // 0 means that no time is on record, as after a soft reset. A clock that was set back makes
    // `away` negative and ends here too.
    if (lastOnline <= 0 || away < MIN_ABSENCE) return;

    // On a resume the rates still hold a boost that ran out meanwhile; the boot has already taken it off.
    const bool bBoostRanOut = lastOnline < boosterTimeEnd && boosterTimeEnd <= now;
    const double boost = bBoostRanOut && !bRecalculatedWhileBoosted ? GetBoostMultiplier() : 1;
    if (foodPerTick * boost < 1 && materialsPer5Ticks * boost < 1) return;

    Earnings earned;
    if (bBoostRanOut) {
        // The absence is split where the booster ended. Away for 3600 seconds with 600 of boost
        // left, the player gets 600 at the boosted rates here; Recalculate then takes the boost
        // off, and the other 3000 are paid below at the plain rates. The cap on offline time
        // applies to that second part only.
        earned.Add(boosterTimeEnd - lastOnline, foodPerTick * boost, materialsPer5Ticks * boost);
        lastOnline = boosterTimeEnd;
        Recalculate(false);
    }
    earned.Add(std::min<double>(now - lastOnline, MAX_OFFLINE_EARNINGS), foodPerTick, materialsPer5Ticks);
    earned.food *= TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_FOOD_OFFLINE_BONUS);
    earned.materials *= TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_MATERIAL_OFFLINE_BONUS);

    AddFood(earned.food);
    AddMaterials(earned.materials);
    AddNotification(OfflineNotice(away, earned));
    // This time is now paid for. Unless lastOnline moved up to now, the next resume would pay for
    // it again.
    elapsed = 0;
    lastOnline = now;
    SaveData();
}

void MainThread::ComputeEnergy() {
    const double slot = GasSlot(Now());
    // 0 means not yet started: counting begins at the current slot and brings no gas for the time
    // before it.
    if (lastEnergyOn == 0) lastEnergyOn = slot * SECONDS_PER_ENERGY;
    const double slotsPassed = slot - GasSlot(lastEnergyOn);
    if (slotsPassed <= 0) return;
    // Refills up to the cap but never takes away gas above it. With a cap of 100 and 8 slots
    // passed, 95 becomes 100 and 120 stays 120.
    energy = std::max(energy, std::min(maxEnergy, energy + slotsPassed));
    lastEnergyOn = slot * SECONDS_PER_ENERGY;
}

double MainThread::GetNextEnergyIn() const {
    return (GasSlot(lastEnergyOn) + 1) * SECONDS_PER_ENERGY - Now();
}

void MainThread::ComputeBattleTokens() {
    // A period of 0 or less is a server's mistake; its next reply brings the count.
    if (battleTokens >= MAX_BATTLE_TOKENS || nextTokenTimeout <= 0 || GetNextBattleTokenIn() > 0) return;
    const int periods = ToInt((Now() - localLastToken) / nextTokenTimeout);
    // Moves on by whole periods only, so that the rest counts towards the next token: 130 seconds
    // at 60 a token give 2 tokens and leave 10 seconds.
    localLastToken += periods * nextTokenTimeout;
    battleTokens = std::min(MAX_BATTLE_TOKENS, ToInt(static_cast<double>(battleTokens) + periods));
}

double MainThread::GetNextBattleTokenIn() const {
    return localLastToken + nextTokenTimeout - Now();
}

void MainThread::SetBattleTokens(int tokens, double lastTokenOn, double secondsPerToken) {
    battleTokens = tokens;
    localLastToken = lastTokenOn;
    nextTokenTimeout = secondsPerToken;
}

double MainThread::GetNextQuestBoosterIn() const {
    return lastQuestBoosterOn + QUEST_BOOSTER_TIMEOUT - Now();
}

void MainThread::UseQuestBooster() {
    lastQuestBoosterOn = Now();
}

double MainThread::GetFPCollectIn() const {
    return localFPLastRedeem + nextFPCollectTimeout - Now();
}

void MainThread::SetFPCollectData(double lastRedeemOn, double secondsToNext) {
    localFPLastRedeem = lastRedeemOn;
    nextFPCollectTimeout = secondsToNext;
}

}  // namespace ember

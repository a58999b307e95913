/*
 * Changes what the player owns: resources, items, loot, hero experience, trophies and tokens, all
 * fields of MainThread. Gains of food, materials and chemicals pass through one helper that also
 * keeps the lifetime totals; food and materials are then cut to their storage, while chemicals
 * have no limit here. Changes to loot, hero experience and trophies end in Recalculate, which
 * AddLoot can leave to its caller.
 */
#include <algorithm>
#include <cmath>

#include "core/MainThread.h"
#include "data/techs/TrophyData.h"
#include "platform/Numbers.h"

namespace ember {
namespace {

constexpr double MAX_LOOT_QUANTITY = 99999;

/// The lifetime total counts a gain in full, even what the storage cannot take.
void AddToStock(double& stock, double& lifetime, double amount) {
    stock += amount;
    // A negative amount lowers the stock but leaves the lifetime total alone.
    if (amount > 0) lifetime += amount;
}

}  // namespace

void MainThread::AddFood(double amount) {
    AddToStock(food, lifetimeFood, amount);
    // With 90 in stock, room for 100 and a gain of 30, the stock ends at 100 while the lifetime
    // total rises by 30.
    food = std::min(food, totalFoodStorage);
}

void MainThread::AddMaterials(double amount) {
    AddToStock(materials, lifetimeMaterials, amount);
    materials = std::min(materials, totalMaterialStorage);
}

void MainThread::AddChemicals(double amount) {
    AddToStock(chemicals, lifetimeChemicals, amount);
}

void MainThread::AddEnergy(double amount) {
    // A damaged save can hold gas that is not a number; a refill paid for must still fill the tank.
    energy = std::max(0.0, (std::isnan(energy) ? 0.0 : energy) + amount);
}

void MainThread::AddItem(int itemID, double amount) {
    SetItemQty(itemID, std::max(0.0, GetItemQty(itemID) + amount));
}

void MainThread::AddLoot(int lootID, double amount, bool bRecalculate) {
    lootQuantities[lootID] = std::min(MAX_LOOT_QUANTITY, GetLootQuantity(lootID) + amount);
    if (bRecalculate) Recalculate();
}

void MainThread::AddHeroXp(int heroID, double xp) {
    heroXpLevels[heroID] += xp;
    Recalculate(false);
}

void MainThread::SetHeroXp(int heroID, int xp) {
    heroXpLevels[heroID] = xp;
    Recalculate(false);
}

void MainThread::RecycleTrophy(int trophyID) {
    const int level = GetTrophyLevel(trophyID);
    if (level <= 0) return;
    // The refund depends on the level, so it is worked out before the trophy is vacated. It goes
    // straight to the stock and does not count towards the lifetime total.
    chemicals += TrophyData::GetRecycleRefund(level, static_cast<int>(trophyLevels.size()));
    trophyLevels.Vacate(trophyID);
    Recalculate();
}

std::string MainThread::GetPvpTeamDataString() const {
    return NumberText(totalAP) + ":" + NumberText(totalSP) + ":" + teamData.GetHeroIDString();
}

void MainThread::SetWallet(int points, int elite, int super) {
    fp = points;
    eliteTokens = elite;
    superTokens = super;
}

void MainThread::SetHeroForHire(int heroID, double endTime, int copiesBought) {
    heroForHireID = heroID;
    heroForHireEndTime = endTime;
    heroForHireCopiesBought = copiesBought;
}

void MainThread::MarkTutorialComplete() {
    bTutorialMode = false;
    SaveData();
}

}  // namespace ember

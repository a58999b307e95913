/*
 * Works out the player's rates, powers and limits. Recalculate has AddUp gather what camps, team,
 * inventions, techs and passive heroes give into one Sums, then applies the last percents and the
 * booster and stores the results in the player's fields. It reads the camps as they stand, so a
 * changed camp needs RecalculateRoom or RecalculateRooms first. Those two share one SurvivorYields
 * through sharedYields_, which YieldOf uses while it is set.
 */
#include <algorithm>
#include <cmath>

#include "core/MainThread.h"
#include "data/MathLibrary.h"
#include "data/heroes/HeroDB.h"
#include "data/techs/TechData.h"
#include "data/techs/TrophyDB.h"
#include "platform/Lookup.h"
#include "platform/Numbers.h"

namespace ember {
namespace {

// Worked out in single precision: the rates that saves and rankings hold were made with these very values.
constexpr double MINUTES_PER_TICK = MainThread::GAME_TICK / SECONDS_PER_MINUTE;
constexpr double MINUTES_PER_5_TICKS =
    MainThread::GAME_TICK * MainThread::TICKS_PER_MATERIALS / SECONDS_PER_MINUTE;
constexpr double TICKS_PER_MINUTE = SECONDS_PER_MINUTE / MainThread::GAME_TICK;

constexpr double BASE_BOOST_MULTIPLIER = 2;
/// The gas cap that earns one share of POWER_PLUS_GAS_ATTACK.
constexpr double GAS_PER_ATTACK_SHARE = 10;

/// The totals while they are being added up. Percents are fractions.
struct Sums {
    double foodPerTap = 0;
    double foodPerTick = 0;
    double materialsPer5Ticks = 0;
    double attack = 0;
    double spy = 0;
    double storage = 0;
    double maxEnergy = 0;
    // Multiplies the attack inside AddUp, while attackPercent waits for Recalculate, so the two
    // compound: 0.5 and 0.2 give 1.5 * 1.2 = 1.8 times the attack, not 1.7.
    double teamAttackPercent = 0;
    double attackPercent = 0;
    double spyPercent = 0;
};

void AddCamp(Sums& sums, const RoomData& room) {
    sums.foodPerTap += room.GetTotalFoodPerTap();
    sums.foodPerTick += room.GetTotalFoodPerMinute() * MINUTES_PER_TICK;
    sums.materialsPer5Ticks += room.GetTotalMaterialPerMinute() * MINUTES_PER_5_TICKS;
    sums.attack += room.GetTotalAttackPower();
    sums.spy += room.GetTotalSpyPower();
    sums.storage += room.GetTotalStorage();
}

double StorageInventionPercent(const OrderedMap<int, int>& trophyLevels) {
    double percent = 0;
    for (const auto& [trophyID, level] : trophyLevels) {
        const TrophyData* trophy = TrophyDB::GetInstance().GetTrophyData(trophyID);
        // The shares are added, not compounded: 0.1 and 0.2 make the storage 1.3 times as large.
        // An ID that TrophyDB does not know adds nothing.
        if (trophy && trophy->subType == TrophyData::SUBTYPE_STORAGE) percent += trophy->GetPower(level);
    }
    return percent;
}

/// A team power that the team lacks is worth 0, and so changes nothing.
void AddTeamPowers(Sums& sums, const TeamData& team, int heroesOwned) {
    const auto power = [&](int powerID) { return team.GetPowerValue(powerID); };
    const auto synergy = [&](int powerID) {
        // Without this test the partner's levels would count even when the team lacks the power.
        // An ID passed here needs an entry in GetSynergy, whose result is dereferenced at once.
        if (!team.HasPower(powerID)) return 0.0;
        const HeroData::Synergy& partner = *HeroData::GetSynergy(powerID);
        // A power of 0.2 with 5 percent per level and a partner at level 3 gives 0.2 + 0.15 =
        // 0.35.
        return power(powerID) + partner.percentPerLevel / 100.0 * HeroData::GetOwnedLevel(partner.partnerID);
    };

    // Cut to whole gas apart from the tech bonus in AddUp, so two fractions never make up one
    // more: 2.6 and 3.6 add 5, not 6.
    sums.maxEnergy += std::trunc(power(HeroData::POWER_PLUS_GAS));
    // The hero power scales the team's own multiplier: 0.5 with a power of 0.2 gives 0.5 * 1.2 =
    // 0.6, so attack is multiplied by 1.6.
    sums.teamAttackPercent =
        team.GetTeamAttackPowerMultiplier() * (1 + power(HeroData::POWER_PLUS_TEAM_AP_PERCENT));
    sums.attack += power(HeroData::POWER_PLUS_TOTAL_AP_FLAT);
    sums.attack += power(HeroData::POWER_PLUS_TOTAL_AP_FLAT_ICE);
    sums.spy += power(HeroData::POWER_PLUS_TOTAL_SP_FLAT);

    const double both = power(HeroData::POWER_PLUS_TOTAL_AP_SP_PERCENT);
    // A conversion adds its full share to one side and takes half of it from the other: 0.3 from
    // spy to attack is +0.3 attack and -0.15 spy.
    const double spyToAttack = power(HeroData::POWER_SP_TO_AP_CONVERT);
    const double attackToSpy = power(HeroData::POWER_AP_TO_SP_CONVERT);
    // Set, not added to, as is spyPercent below. AddPassiveHero adds to both and so has to run
    // later.
    sums.attackPercent = power(HeroData::POWER_PLUS_TOTAL_AP_PER_HERO) * heroesOwned +
                         power(HeroData::POWER_PLUS_TOTAL_AP_PER_HERO_LV2) * heroesOwned +
                         power(HeroData::POWER_PLUS_TOTAL_AP_PERCENT) +
                         power(HeroData::POWER_PLUS_PLUS_AP_GOOD_HEROES) * team.totalGoodHeroes +
                         power(HeroData::POWER_PLUS_PLUS_AP_EVIL_HEROES) * team.totalEvilHeroes +
                         synergy(HeroData::POWER_AP_SYNERGY_HERO_16) +
                         synergy(HeroData::POWER_AP_SYNERGY_HERO_51) +
                         synergy(HeroData::POWER_AP_SYNERGY_HERO_17) +
                         synergy(HeroData::POWER_AP_SYNERGY_HERO_52) + both + spyToAttack - attackToSpy / 2;
    sums.spyPercent = synergy(HeroData::POWER_SP_SYNERGY_HERO_13) +
                      power(HeroData::POWER_PLUS_TOTAL_SP_PER_HERO) * heroesOwned +
                      power(HeroData::POWER_PLUS_TOTAL_SP_PERCENT) + both - spyToAttack / 2 + attackToSpy;
}

void AddPassiveHero(Sums& sums, int heroID) {
    const int level = HeroData::GetOwnedLevel(heroID);
    // A hero below level 1 gives nothing. From level 1 the power counts whether or not the hero is
    // on the team.
    if (level < 1) return;
    const HeroData& hero = HeroDB::GetInstance().GetHeroData(heroID);
    const double value = hero.GetPowerValue(level);
    switch (hero.powerID) {
        case HeroData::POWER_PLUS_TOTAL_FOOD_PER_MIN_FLAT:
            // The power is per minute and the sum per tick, so it is converted as in AddCamp.
            sums.foodPerTick += value * MINUTES_PER_TICK;
            break;
        case HeroData::POWER_PLUS_TOTAL_MATERIALS_PER_MIN_FLAT:
            sums.materialsPer5Ticks += value * MINUTES_PER_5_TICKS;
            break;
        case HeroData::POWER_PLUS_STORAGE_FLAT: sums.storage += value; break;
        case HeroData::POWER_PLUS_GAS_ICE:
        case HeroData::POWER_PLUS_GAS_PASSIVE: sums.maxEnergy += value; break;
        case HeroData::POWER_PLUS_TOTAL_AP_PASSIVE: sums.attackPercent += value; break;
        case HeroData::POWER_PLUS_TOTAL_SP_PASSIVE: sums.spyPercent += value; break;
        case HeroData::POWER_PLUS_TOTAL_AP_SP_PASSIVE:
            sums.attackPercent += value;
            sums.spyPercent += value;
            break;
        default: break;
    }
}

/// The order matters: flat attack power is multiplied by the team, and flat storage is not by the inventions.
Sums AddUp(const PlayerState& state) {
    Sums sums;
    sums.storage =
        RoomData::BASE_STORAGE * TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_STORAGE_PLUS);
    sums.maxEnergy =
        PlayerState::BASE_ENERGY + std::trunc(TechData::GetAdditiveBonus(TechData::TECH_TYPE_ENERGY_PLUS));
    for (const auto& [roomID, room] : state.allRoomData) AddCamp(sums, room);
    AddTeamPowers(sums, state.teamData, static_cast<int>(state.heroXpLevels.size()));
    // By now the attack holds the camps' power and the team's flat bonuses, and both are
    // multiplied.
    sums.attack *= 1 + sums.teamAttackPercent;
    sums.storage *= 1 + StorageInventionPercent(state.trophyLevels);
    for (const int heroID : HeroDB::PASSIVE_HERO_IDS) AddPassiveHero(sums, heroID);
    // Comes last because it needs the finished gas cap, passive heroes included. A power of 0.05
    // at a cap of 120 gives 0.05 * 120 / 10 = 0.6; part shares count too.
    sums.attackPercent +=
        state.teamData.GetPowerValue(HeroData::POWER_PLUS_GAS_ATTACK) * sums.maxEnergy / GAS_PER_ATTACK_SHARE;
    return sums;
}

}  // namespace

void MainThread::Recalculate(bool bSave) {
    ++economyRevision_;
    // AddUp reads the team's powers and multiplier, so the team has to be up to date before it.
    teamData.Recalculate();
    const Sums sums = AddUp(*this);

    // Remembers whether the rates below hold the boost. Tick compares this with the clock to
    // recalculate once the booster has run out, and ComputeOfflineEarnings uses it to tell whether
    // the boost is still in them.
    bRecalculatedWhileBoosted = IsBoosted();
    const double boost = bRecalculatedWhileBoosted ? GetBoostMultiplier() : 1;
    // The floor of 1 comes before the boost, so a tap is worth something even with no camp income,
    // and a doubling booster makes that 2.
    foodPerTap = std::max(1.0, sums.foodPerTap) * boost;
    foodPerTick = sums.foodPerTick * boost;
    materialsPer5Ticks = sums.materialsPer5Ticks * boost;

    maxEnergy = sums.maxEnergy;
    totalAP = std::ceil(sums.attack * (1 + sums.attackPercent));
    totalSP = std::ceil(sums.spy * (1 + sums.spyPercent));
    totalStorage = std::ceil(sums.storage);
    // The two techs are added before they scale the storage: 1.5 and 0.25 give 1.75 times
    // totalStorage.
    totalFoodStorage = totalStorage * (TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_FOOD_LIMIT_1) +
                                       TechData::GetAdditiveBonus(TechData::TECH_TYPE_FOOD_LIMIT_2));
    totalMaterialStorage =
        totalStorage * TechData::GetMultiplicativeBonus(TechData::TECH_TYPE_MATERIAL_LIMIT);
    // A limit that shrank cuts the stock at once. Totals taken from a camp that is out of date
    // could therefore cost the player goods.
    food = std::min(food, totalFoodStorage);
    materials = std::min(materials, totalMaterialStorage);

    if (bSave) SaveData();
}

void MainThread::RecalculateRooms() {
    // While this is set, YieldOf uses it instead of making a new SurvivorYields for each call. It
    // is dropped at the end, so that later calls do not get an object made before the player
    // changed.
    sharedYields_.emplace(*this);
    for (auto& [roomID, room] : allRoomData) room.Recalculate();
    sharedYields_.reset();
}

void MainThread::RecalculateRoom(int roomID) {
    sharedYields_.emplace(*this);
    if (RoomData* room = GetRoomData(roomID)) room->Recalculate();
    sharedYields_.reset();
}

double MainThread::YieldOf(const std::string& survivorID, SurvivorYields::Stat stat) const {
    const SurvivorData* survivor = GetSurvivorData(survivorID);
    const RoomData* room = survivor ? FindIn(allRoomData, survivor->GetRoomID()) : nullptr;
    // An unknown survivor, or one whose camp is missing, yields 0.
    if (!room) return 0;
    return sharedYields_ ? sharedYields_->Of(*survivor, *room, stat)
                         : SurvivorYields(*this).Of(*survivor, *room, stat);
}

double MainThread::GetLeaderFoodPerTap(const std::string& survivorID) const {
    return YieldOf(survivorID, SurvivorYields::Stat::FoodPerTap);
}

double MainThread::GetSurvivorFoodPerMinute(const std::string& survivorID) const {
    return YieldOf(survivorID, SurvivorYields::Stat::FoodPerMinute);
}

double MainThread::GetSurvivorMaterialPerMinute(const std::string& survivorID) const {
    return YieldOf(survivorID, SurvivorYields::Stat::MaterialsPerMinute);
}

double MainThread::GetSurvivorAttackPower(const std::string& survivorID) const {
    return YieldOf(survivorID, SurvivorYields::Stat::AttackPower);
}

double MainThread::GetSurvivorSpyPower(const std::string& survivorID) const {
    return YieldOf(survivorID, SurvivorYields::Stat::SpyPower);
}

double MainThread::GetFoodPerMinute() const {
    // Holds the booster if the last Recalculate found one running.
    return foodPerTick * TICKS_PER_MINUTE;
}

double MainThread::GetMaterialPerMinute() const {
    // The stored rate covers TICKS_PER_MATERIALS ticks, hence the further division.
    return materialsPer5Ticks * (TICKS_PER_MINUTE / TICKS_PER_MATERIALS);
}

bool MainThread::IsBoosted() const {
    return MathLibrary::GetNowInSeconds() < boosterTimeEnd;
}

double MainThread::GetBoostMultiplier() const {
    // The tech adds to the factor and does not multiply it: a bonus of 0.5 makes it 2.5.
    return BASE_BOOST_MULTIPLIER + TechData::GetAdditiveBonus(TechData::TECH_TYPE_BOOSTER);
}

std::string MainThread::GetBoostMultiplierForDisplay() const {
    return NumberText(GetBoostMultiplier()) + " x Produce";
}

float MainThread::GetBoostedTimeLeftInSeconds() const {
    // Once the booster has run out the difference is negative, and 0 is returned.
    return static_cast<float>(std::max(0, ToInt(boosterTimeEnd - MathLibrary::GetNowInSeconds())));
}

void MainThread::AddBooster(int seconds) {
    // A running booster is extended and one that has ended starts from now: with 100 seconds left,
    // 3600 more last until 3700 seconds from now.
    boosterTimeEnd = std::max(boosterTimeEnd, MathLibrary::GetNowInSeconds()) + seconds;
    // The rates hold the multiplier only from the next recalculation on.
    Recalculate();
}

}  // namespace ember

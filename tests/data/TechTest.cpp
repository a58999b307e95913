/*
 * Checks the two kinds of lasting upgrades: techs, with prices, bonuses and the texts of their
 * power lines, and trophies, with prices, refunds, reach and the roll for a new one. Bonuses are
 * static functions that take an ID and read the level from the FakePlayer, so a test fills in the
 * player's techs or trophies before asking.
 */
#include "data/FakePlayer.h"
#include "data/ResourceColors.h"
#include "data/ScriptedDraws.h"
#include "data/techs/TechDB.h"
#include "data/techs/TrophyDB.h"

namespace ember {
namespace {

// The ID must be a known one, since the pointer is dereferenced without a check.
const TechData& Tech(int techID) {
    return *TechDB::GetInstance().GetTechData(techID);
}

TEST(Tech, PricesAreLinearThenExponential) {
    EXPECT_EQ(Tech(1001).GetCost(0), 50);
    EXPECT_EQ(Tech(1001).GetCost(9), 500);
    // The linear rule of 50 * (level + 1) would give 1050 here, so the exponential part has taken
    // over.
    EXPECT_EQ(Tech(1001).GetCost(20), 1917);
}

TEST(Tech, BonusesStartWithResearchAndStopAtTheMaximumLevel) {
    FakePlayer player;
    // Tech 2 has no level at all and tech 99 has one of 3, yet both give a bonus of 0.
    player.techs = {{1, 2}, {1012, 14}, {7, 20}, {99, 3}};
    EXPECT_EQ(TechData::GetAdditiveBonus(2), 0);
    EXPECT_EQ(TechData::GetMultiplicativeBonus(1), 1.1);
    EXPECT_EQ(TechData::GetAdditiveBonus(1012), 10);
    EXPECT_EQ(TechData::GetAdditiveBonus(7), -0.75);
    EXPECT_EQ(TechData::GetAdditiveBonus(99), 0);
}

TEST(Tech, TextsOfTheResearchScreen) {
    struct Case {
        int techID;
        bool bShowNext;
        const char* scope;
        const char* icon;
        const char* text;
    };
    // clang-format off
    const Case atLevel3[] = {
        {   3, false, "Affects all Camp Leaders", "iconFood",        "+30% / tap "},
        {   4, false, "Affects all Survivors",    "iconMaterial",    "+15% / min "},
        {1003, true,  "Affects all Harvesters",   "iconFood",        "+45% / min <color=#00FF00>=> +60% / min</color>"},
        {  10, true,  "Affects all Camp Leaders", "iconFood",        "-15% cost <color=#00FF00>=> -20% cost</color>"},
        {  13, false, "Increases all taps",       "iconFood",        "+3k% per tap "},
        {3014, false, "More Red Tech Plans",      "iconRedTechPlan", "+60 "},
        {4012, false, "Increases success rate",   "iconSuccess",     "+3% success "},
    };
    // clang-format on
    for (const Case& c : atLevel3) {
        const TechData& tech = Tech(c.techID);
        const auto line = tech.GetPowerLine(3, c.bShowNext, tech.classType).value();
        EXPECT_EQ(tech.GetTypeText(), c.scope);
        EXPECT_EQ(line.icon.Name(), c.icon);
        EXPECT_EQ(line.text, c.text);
    }
    EXPECT_EQ(Tech(3014).GetPowerLine(1, false, 3)->color, SurvivorData::CLASS_COLOR_GUARDIAN);
    EXPECT_EQ(Tech(4002).GetPowerLine(1, false, 4)->color, ResourceColors::STORAGE_COLOR_NORMAL);
}

TEST(Invention, PricesAndRefunds) {
    // The index is the level being upgraded from, and level 0 costs nothing because a new trophy
    // is priced by the number already owned.
    const double upgrades[] = {0, 10, 15, 21, 33, 53, 84, 135, 215, 344, 550};
    for (int level = 0; level < std::ssize(upgrades); ++level)
        EXPECT_EQ(TrophyData::GetCost(level), upgrades[level]);
    const double newOnes[] = {10, 20, 30, 40, 58, 90, 139, 215, 334, 517};
    for (int owned = 0; owned < std::ssize(newOnes); ++owned) {
        EXPECT_EQ(TrophyDB::GetNextTrophyCost(owned), newOnes[owned]);
    }
    EXPECT_EQ(TrophyDB::GetNextTrophyCost(29), 3'308'407);
    // A refund returns the upgrades paid so far: level 5 took 10 + 15 + 21 + 33 = 79. With a count
    // of owned trophies it adds the price of the latest one, so level 3 with five owned gives 10 +
    // 15 + 58 = 83.
    EXPECT_EQ(TrophyData::GetRecycleRefund(5), 79);
    EXPECT_EQ(TrophyData::GetRecycleRefund(1, 1), 10);
    EXPECT_EQ(TrophyData::GetRecycleRefund(3, 5), 83);
    EXPECT_GT(TrophyData::GetRecycleRefund(2'000'000'000, 5), 1e308);
}

TEST(Invention, PowersAndWhomTheyReach) {
    FakePlayer player;
    player.trophies = {{28, 3}, {3, 2}};
    EXPECT_EQ(TrophyData::GetAdditiveBonus(28), 2400);
    // The power is stored as a float, and 0.2F widened to double differs from 0.2, so a plain 2.2
    // would not compare equal.
    EXPECT_EQ(TrophyData::GetAdditiveBonus(3), 2 + double{0.2F});
    EXPECT_EQ(TrophyData::GetMultiplicativeBonus(1), 1);

    const std::pair<int, const char*> classesReached[] = {{1, "0"}, {2, "01234"}, {4, "1"}, {5, "2"},
                                                          {6, "3"}, {7, "4"},     {12, ""}};
    for (const auto& [trophyID, expected] : classesReached) {
        std::string classes;
        for (int classID = 0; classID < SurvivorData::CLASS_COUNT; ++classID) {
            if (TrophyDB::GetInstance().GetTrophyData(trophyID)->AffectsClass(classID))
                classes += std::to_string(classID);
        }
        EXPECT_EQ(classes, expected);
    }
}

TEST(Invention, TheFirstThreeAreSteeredAndLaterOnesAreNew) {
    FakePlayer player;
    // One draw for each of the six rolls. From the fourth on, a draw counts from zero through the
    // trophies not yet owned: with 3, 16 and 20 taken, these are 1, 2, 4 and so on, so 2 picks 4.
    const ScriptedDraws draws{2, 1, 3, 2, 28, 11};
    for (const int expected : {3, 20, 16, 4}) {
        EXPECT_EQ(TrophyDB::RollForTrophy(), expected);
        player.trophies[expected] = 1;
    }
    for (int trophyID = 1; trophyID <= TrophyDB::MAX_TROPHIES; ++trophyID) player.trophies[trophyID] = 1;
    player.trophies.Erase(7);
    // Trophy 7 is the one left, so even a draw of 28 must land on it.
    EXPECT_EQ(TrophyDB::RollForTrophy(), 7);
    player.trophies[7] = 1;
    // With everything owned the roll covers all trophies again, and a draw of 11 gives 12.
    EXPECT_EQ(TrophyDB::RollForTrophy(), 12);
}

}  // namespace
}  // namespace ember

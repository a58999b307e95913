/*
 * Checks how survivors, techs, trophies, loot and heroes add up to rates, storage and powers, and
 * how stocks, rooms and a soft reset change them. Many tests read a figure, change one thing and
 * read it again, because the totals must follow without a separate refresh. Others look at the
 * flushed settings or boot again, which shows what outlives a run that ends without warning.
 */
#include "core/CoreTest.h"
#include "data/heroes/HeroDB.h"
#include "data/items/LootDB.h"
#include "data/techs/TechDB.h"
#include "data/techs/TrophyDB.h"

namespace ember {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class EconomyTest : public CoreTest {
protected:
    /// A camp without buildings, with one survivor of each class at level 31; every tech at level 2, every
    /// invention at level 3, two of every piece of loot, and every hero at a level from 1 to 5.
    void OwnEverything() {
        Boot();
        for (int classID = 0; classID < SurvivorData::CLASS_COUNT; ++classID) {
            Game().AddSurvivor({.survivorID = Game().GetNextSurvivorID(0),
                                .classID = classID,
                                .level = 31,
                                .statFood = 41,
                                .statMaterial = 31,
                                .statAP = 61,
                                .statSP = classID == SurvivorData::CLASS_SCAVENGER ? 51 : 0});
        }
        for (const auto& [techID, tech] : TechDB::GetInstance().DATABASE) Game().techLevels[techID] = 2;
        for (const auto& [id, trophy] : TrophyDB::GetInstance().DATABASE) Game().trophyLevels[id] = 3;
        for (const int lootID : LootDB::GetInstance().ALL_LOOT_IDS) Game().AddLoot(lootID, 2, false);
        // % binds before <<, so the experience is 1, 2, 4, 8 or 16. Hero 78 has 78 % 5 = 3 and
        // gets 8, which is level 4.
        for (const auto& [heroID, hero] : HeroDB::GetInstance().DATABASE)
            Game().SetHeroXp(heroID, 1 << heroID % 5);
        // Tech and trophy levels were written straight into their maps, past the game's own
        // methods, so the sums are worked out again here.
        Game().RecalculateRooms();
        Game().Recalculate();
    }
};

// The figures were worked out from the rules apart from this code.
TEST_F(EconomyTest, EveryKindOfBonusReachesTheTotals) {
    OwnEverything();
    EXPECT_EQ(Game().GetFoodPerTap(), 15113);
    EXPECT_NEAR(Game().GetFoodPerMinute(), 20650, 0.01);
    EXPECT_EQ(Game().GetMaterialPerMinute(), 7254);
    EXPECT_NEAR(Game().GetTotalStorage(), 681600, 1);
    // Checked as multiples of the common storage: about 3680640 for food and 954240 for materials.
    EXPECT_NEAR(Game().GetTotalFoodStorage() / Game().GetTotalStorage(), 5.4, 1e-6);
    EXPECT_NEAR(Game().GetTotalMaterialStorage() / Game().GetTotalStorage(), 1.4, 1e-6);

    // Between them, these teams hold every power that works from the team.
    const struct {
        // 0 is an empty place. The first row is therefore the base that the heroes outside the
        // team, techs and the rest give by themselves.
        std::array<int, 4> team;
        double attack, spy, gas;
    } cases[] = {
        {{0, 0, 0, 0}, 15885, 1594, 72},      {{5, 8, 16, 13}, 34235, 1907, 77},
        {{32, 33, 31, 69}, 108385, 2266, 72}, {{39, 57, 59, 61}, 84721, 1743, 72},
        {{65, 74, 70, 73}, 59880, 2400, 72},  {{77, 78, 72, 35}, 83288, 1907, 72},
    };
    for (const auto& [team, attack, spy, gas] : cases) {
        SCOPED_TRACE(team[0]);
        // Every row fills places 1 to 4, so no hero of the row before stays in the team.
        for (int position = 1; const int heroID : team) Game().GetTeamData().SetHeroID(position++, heroID);
        Game().Recalculate();
        EXPECT_EQ(Game().GetTotalAttackPower(), attack);
        EXPECT_EQ(Game().GetTotalSpyPower(), spy);
        EXPECT_EQ(Game().GetMaxEnergy(), gas);
    }
    // Attack and spy power come first, then each hero of the last team with its level, such as 77
    // at level 3.
    EXPECT_EQ(Game().GetPvpTeamDataString(), "83288:1907:77:3:78:4:72:3:35:1");
}

TEST_F(EconomyTest, AHerosExperienceReachesThePowersAtOnce) {
    // Gareth and Bellatrix add attack power whether or not they are in the team, as Calysta adds spy power.
    Boot(Settled({{"hxl", R"({"1":"1", "3":"1", "10":"1"})"}}));
    Game().AddSurvivor({.survivorID = Game().GetNextSurvivorID(0),
                        .classID = SurvivorData::CLASS_SCAVENGER,
                        .level = 31,
                        .statSP = 51});
    const double attack = Game().GetTotalAttackPower();
    const double spy = Game().GetTotalSpyPower();
    // From a pack, and from the server's count.
    Game().AddHeroXp(3, 30);
    Game().SetHeroXp(10, 30);
    Game().AddHeroXp(1, 30);
    EXPECT_GT(Game().GetTotalAttackPower(), attack);
    EXPECT_GT(Game().GetTotalSpyPower(), spy);
    const double raised[] = {Game().GetTotalAttackPower(), Game().GetTotalSpyPower()};
    // Boot drops whatever was not flushed, so the powers must come out the same from the stored
    // experience alone.
    Game().SaveData();
    Boot();
    EXPECT_EQ(Game().GetTotalAttackPower(), raised[0]);
    EXPECT_EQ(Game().GetTotalSpyPower(), raised[1]);
}

TEST_F(EconomyTest, ASurvivorsYieldFollowsTheLootAtOnce) {
    Boot(Settled());
    const double before = Game().GetSurvivorFoodPerMinute("0:1");
    // Half a piece of loot adds nothing. With 2.5 more there are 3 whole pieces, worth 2 each. An
    // unknown survivor yields 0.
    Game().AddLoot(1, 0.5);
    EXPECT_EQ(Game().GetSurvivorFoodPerMinute("0:1"), before);
    Game().AddLoot(1, 2.5);
    EXPECT_EQ(Game().GetSurvivorFoodPerMinute("0:1"), before + 3 * 2);
    EXPECT_EQ(Game().GetSurvivorFoodPerMinute("0:9"), 0);
}

TEST_F(EconomyTest, ABoostMultipliesOnlyTheRatesUntilTheFirstTickAfterIt) {
    Boot(Settled({{"tcl", R"({"4009":"1"})"}}));
    const double rate = Game().GetFoodPerTick();
    const double storage = Game().GetTotalFoodStorage();
    Game().AddBooster(4);
    Game().AddBooster(4);
    // Two boosters of 4 seconds add up to 8. With ticks at 3, 6 and 9 seconds, the rate is still
    // raised after 6 and falls back at 9, the first tick past the end.
    EXPECT_EQ(Game().GetBoostedTimeLeftInSeconds(), 8);
    EXPECT_EQ(Game().GetBoostMultiplierForDisplay(), "2.25 x Produce");
    EXPECT_EQ(Game().GetTotalFoodStorage(), storage);
    Wait(6);
    EXPECT_EQ(Game().GetFoodPerTick(), rate * 2.25);
    Wait(3);
    EXPECT_EQ(Game().GetFoodPerTick(), rate);
}

TEST_F(EconomyTest, StocksKeepTheirCapsFloorsAndLifetimeTotals) {
    Boot({{"f", "19800"}, {"lq", R"({"1":"99995"})"}, {"trl", R"({"1":"1", "2":"2", "3":"1"})"}});
    MainThread& game = Game();
    game.AddFood(500);
    game.Tap();
    // Only 200 of the 500 fit under the cap of 20000, yet the lifetime total counts all 500 and 1
    // for the tap. Spending does not lower that total, and it may take food below zero.
    EXPECT_EQ(game.GetFood(), 20000);
    game.AddFood(-20200);
    EXPECT_EQ(game.GetFood(), -200);
    EXPECT_EQ(game.lifetimeFood, 501);

    game.AddTealTechPlans(-5);
    game.AddEnergy(-100);
    game.AddLoot(1, 10);
    // Unlike food, plans and gas stop at 0. Nothing here calls SaveData, so each change has to
    // reach the settings by itself.
    EXPECT_EQ(Flushed("itd"), R"({"1":"0"})");
    EXPECT_EQ(Flushed("e"), "0");
    EXPECT_EQ(Flushed("lq"), R"({"1":"99999"})");

    // Trophy 9 is not owned, so recycling it pays nothing. The refund for trophy 2 does not count
    // towards lifetimeChemicals.
    game.RecycleTrophy(9);
    game.RecycleTrophy(2);
    EXPECT_EQ(game.GetChemicals(), TrophyData::GetRecycleRefund(2, 3));
    EXPECT_EQ(game.lifetimeChemicals, 0);
    game.UpgradeTrophy(20);
    // A trophy not owned before starts at level 1. The order is not by number: 20 stands before 3.
    EXPECT_THAT(game.GetTrophies(), ElementsAre(Pair(1, 1), Pair(20, 1), Pair(3, 1)));
}

TEST_F(EconomyTest, SurvivorsJoinLevelUpAndLeave) {
    Boot(Settled());
    MainThread& game = Game();
    game.UnlockRoom(1);
    EXPECT_EQ(game.GetTotalRooms(), 2);
    // The new room comes with survivor 1:0, so place 1 is next. A room that is not unlocked
    // answers 0-1.
    EXPECT_EQ(game.GetNextSurvivorID(1), "1:1");
    EXPECT_EQ(game.GetNextSurvivorID(5), "0-1");

    // Adding a survivor whose ID is already there does not make a second one.
    game.AddSurvivor(*game.GetSurvivorData("1:0"));
    EXPECT_EQ(game.GetPopulation(1), 1);

    const double tap = game.GetFoodPerTap();
    // Set before the upgrade, so that the 14 levels count as 14 of item 20001.
    game.SetScavengeEventDateStart(1, START, 100);
    game.UpgradeSurvivor("1:0", 14);
    EXPECT_GT(game.GetFoodPerTap(), tap);
    EXPECT_EQ(game.GetItemQty(20001), 14);
    EXPECT_EQ(game.notifications.at(0).type, NotificationData::TYPE_PERK);

    game.RemoveSurvivor(*game.GetSurvivorData("1:0"));
    EXPECT_EQ(game.GetPopulation(1), 0);
    // This is lower than before the upgrade, so the survivor's whole share has gone, not just what
    // the new levels brought.
    EXPECT_LT(game.GetFoodPerTap(), tap);
}

TEST_F(EconomyTest, ANewColonyPaysItsClaimAndKeepsWhatLasts) {
    Boot(Settled({{"qc", "91"}, {"e", "12"}, {"g", "5"}, {"tcl", R"({"11":"1"})"}, {"qis2", "1;5;50;9"}}));
    MainThread& game = Game();
    game.UnlockRoom(1);
    game.UpgradeSurvivor("1:0", 1231);
    game.GoToRoom(1);
    game.AddFood(50);
    game.AddMaterials(60);
    game.SetScavengeEventDateStart(1, START, 100);
    ExploreView::lastGeneratedAvailableQuests = START;
    EXPECT_EQ(game.GetTechSoftResetBonus(), 25);
    // 6 + 24 + 91 = 121, and the bonus of 25 percent is 30.25, rounded up to 31.
    EXPECT_EQ(game.GetSoftResetValueOnClaim(), 6 + 24 + 91 + 31);
    game.AddHeroXp(66, 2);

    // Hero 66 raises the bonus after the first claim was read: 55 fits 45 percent of 121, 54.45
    // rounded up.
    EXPECT_EQ(game.PerformSoftReset(true), 121 + 55);
    const Stored expected = {{"src", "176"}, {"lsrc", "176"}, {"sr", "1"}, {"f", "0"},
                             {"m", "60"},    {"g", "5"},      {"e", "30"}, {"qc", "0"},
                             {"tr", "1"},    {"crid", "0"},   {"qis2", ""}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Flushed(key), value) << key;
    EXPECT_EQ(*ExploreView::lastGeneratedAvailableQuests, 0);

    // The run ends without a save, so the reset must have flushed its own result.
    Boot();
    EXPECT_EQ(Game().GetTotalSurvivors(), 1);
    EXPECT_FALSE(Game().IsRoomUnlocked(1));
    EXPECT_EQ(Game().GetItemQty(20003), 1);
}

}  // namespace
}  // namespace ember

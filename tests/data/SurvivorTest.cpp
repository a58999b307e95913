/*
 * Checks survivors through their whole life: generation from scripted draws, the text record,
 * yields, level-up prices and perks. Make builds one with all four stats at 100, so that an
 * expected yield reads as a percentage of the stat. Techs, notifications and the notice switch
 * live in the FakePlayer, which each test gets fresh and fills as needed.
 */
#include "data/FakePlayer.h"
#include "data/ScriptedDraws.h"
#include "data/survivors/SurvivorDB.h"

namespace ember {
namespace {

using S = SurvivorData;

class SurvivorTest : public testing::Test {
protected:
    static S Make(int classID, int rarity = S::RARITY_COMMON) {
        return {.survivorID = "0:1",
                .firstNameID = 60,
                .lastNameID = 38,
                .classID = classID,
                .rarity = rarity,
                .statFood = 100,
                .statMaterial = 100,
                .statAP = 100,
                .statSP = 100};
    }

    FakePlayer player;
};

// The second argument multiplies production but leaves the powers alone. For the harvester, 67
// food at 0 becomes 67 * 5 = 335 at 1, while a 7 does nothing to attack or spy power.
TEST_F(SurvivorTest, YieldsGrowWithLevelAndOnlyProductionWithTheCamp) {
    EXPECT_EQ(Make(S::CLASS_LEADER).GetFoodPerTap(1, 0), 1);
    EXPECT_EQ(Make(S::CLASS_LEADER).GetFoodPerTap(40, 2), 400);
    S harvester = Make(S::CLASS_HARVESTER);
    harvester.statFood = 35;
    EXPECT_EQ(harvester.GetFoodPerMinute(10, 0), 67);
    EXPECT_EQ(harvester.GetFoodPerMinute(10, 1), 335);
    EXPECT_EQ(harvester.GetMaterialsPerMinute(11, 2), 200);
    EXPECT_EQ(harvester.GetAttackPower(11, 7), 70);
    EXPECT_EQ(harvester.GetSpyPower(11, 7), 200);
}

TEST_F(SurvivorTest, EachClassGetsItsOwnTechsAndEveryones) {
    for (int classID = 0; classID < S::CLASS_COUNT; ++classID) {
        // Tech IDs are the class times 1000 plus a number from 1 to 14. The block of class 0 holds
        // both the leader's techs and those for everyone.
        for (int tech = 1; tech <= 14; ++tech) player.techs[classID * 1000 + tech] = 1;
    }
    struct Case {
        int classID;
        double food, materials, attack;
    };
    // clang-format off
    const Case cases[] = {
        {S::CLASS_HARVESTER, 100 * 2.30, 10 * 1.30,  35 * 1.15},
        {S::CLASS_BUILDER,    25 * 1.20, 50 * 2.40,  35 * 1.15},
        {S::CLASS_GUARDIAN,   25 * 1.20, 10 * 1.30, 100 * 1.70},
        {S::CLASS_SCAVENGER,  50 * 1.20, 20 * 1.45,  50 * 1.15},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classID);
        EXPECT_NEAR(Make(c.classID).GetFoodPerMinute(1, 0), c.food, 1e-9);
        EXPECT_NEAR(Make(c.classID).GetMaterialsPerMinute(1, 0), c.materials, 1e-9);
        EXPECT_NEAR(Make(c.classID).GetAttackPower(1, 0), c.attack, 1e-9);
    }
    EXPECT_NEAR(Make(S::CLASS_LEADER).GetFoodPerTap(1, 0), 11.75, 1e-9);
    EXPECT_NEAR(Make(S::CLASS_SCAVENGER).GetSpyPower(1, 0), 165, 1e-9);
}

TEST_F(SurvivorTest, LevelUpPrices) {
    const S leader = Make(S::CLASS_LEADER);
    EXPECT_EQ(leader.GetCost(1, 0, 0), 0);
    // The last argument is how many levels to buy, and their prices are summed: levels 1, 2 and 3
    // cost 30, 90 and 150.
    EXPECT_EQ(leader.GetCost(1, 0, 3), 30 + 90 + 150);
    EXPECT_EQ(leader.GetCost(1, 2, 1), 3000);
    EXPECT_EQ(leader.GetCost(1, 5, 1), 30 * std::pow(35, 5));
    // By level 201 the price has left that linear start and grows by 4.8% a level.
    EXPECT_EQ(leader.GetCost(201, 0, 1), std::ceil(30 * std::pow(1.048, 200)));

    const S guardian = Make(S::CLASS_GUARDIAN, S::RARITY_HEROIC);
    // Tech 10 cuts prices for leaders, so the guardian still pays in full. The guardian's own tech
    // 3010 at level 10 takes off half.
    player.techs = {{10, 15}};
    EXPECT_EQ(guardian.GetCost(1, 3, 1), 19'200'000);
    player.techs = {{3010, 10}};
    EXPECT_EQ(guardian.GetCost(1, 3, 1), 9'600'000);
}

TEST_F(SurvivorTest, PerksFollowTheLevel) {
    struct Case {
        int classID, level;
        double bonus;
        int last, next;
    };
    const Case cases[] = {{S::CLASS_BUILDER, 24, 1, 0, 25},
                          {S::CLASS_BUILDER, 130, 6.5, 125, 150},
                          {S::CLASS_BUILDER, 6000, 46.5, 5500, S::NO_PERK},
                          {S::CLASS_LEADER, 15, 2, 15, 50},
                          {S::CLASS_LEADER, 5000, 54.5, 5000, S::NO_PERK}};
    for (const Case& c : cases) {
        S survivor = Make(c.classID);
        survivor.level = c.level;
        // The quiet recompute takes note of the perks already reached, so the announcing one after
        // it finds nothing new and sends no notification.
        survivor.Recompute(false);
        survivor.Recompute(true);
        EXPECT_EQ(survivor.GetPerkBonus(), c.bonus);
        EXPECT_EQ(survivor.GetLastPerkLevelReq(), c.last);
        EXPECT_EQ(survivor.GetNextPerkLevelReq(), c.next);
    }
    EXPECT_TRUE(player.notifications.empty());
}

TEST_F(SurvivorTest, EachNewPerkIsAnnouncedUnlessSwitchedOff) {
    S leader = Make(S::CLASS_LEADER);
    leader.level = 80;
    leader.Recompute(true);
    // Level 80 passes the leader's perks at 15, 50 and 75 in one go, and each gets its own notice,
    // the highest last. The assertion also protects the call to back() below.
    ASSERT_EQ(player.notifications.size(), 3U);
    const NotificationData notice = player.notifications.back();
    EXPECT_EQ(notice.subtitle, "CANDICE LANE LV.75");
    EXPECT_EQ(notice.description,
              "Congrats! Gained a <color=#00FF00>+50%</color> bonus multiplier to resources produced by this "
              "survivor!");
    EXPECT_EQ(notice.survivorData.value().survivorID, "0:1");

    player.bPerkNotices = false;
    leader.level = 100;
    leader.Recompute(true);
    EXPECT_EQ(player.notifications.size(), 3U);
}

TEST_F(SurvivorTest, GenerationDrawsInAFixedOrder) {
    const SurvivorDB& survivors = SurvivorDB::GetInstance();
    // A leader takes five draws: sex, face, hair, first name and last name. The stats are fixed at
    // 1, 0, 100 and 0.
    ScriptedDraws draws{49, 2, 1, 12, 5};
    EXPECT_EQ(survivors.MakeSurvivor("0:0", 0, S::CLASS_LEADER).Serialize(), "0:0|12|5|0|0|1|3|2|1|0|100|0");

    // Without a given class, one more draw comes first, and 3 makes class 4. Four draws for the
    // stats come last, so that 2 and 25 end as 202 and 225. A female first name lies 60 further
    // on: 59 becomes 119. Changing the order would turn the same draws into another survivor.
    draws.Add({3, 50, 12, 4, 59, 38, 12, 1, 2, 25});
    const S scavenger = survivors.MakeSurvivor("2:7", S::RARITY_HEROIC);
    EXPECT_EQ(scavenger.Serialize(), "2:7|119|38|4|3|1|20|13|132|97|202|225");
    EXPECT_EQ(scavenger.GetClassName(), "Heroic Scavenger");
    EXPECT_EQ(scavenger.GetFaceSprite().Name(), "femaleFace4");
    EXPECT_EQ(scavenger.GetHairSprite().Name(), "femaleHair5");
    EXPECT_TRUE(draws.IsUsedUp());
}

TEST_F(SurvivorTest, RecordsRoundTripAndBrokenOnesAreRefused) {
    const std::string record = "10:4|1|2|3|2|57|6|7|8|9|10|11";
    const S survivor = S::Parse(record).value();
    EXPECT_EQ(survivor.Serialize(), record);
    EXPECT_EQ(survivor.GetRoomID(), 10);
    EXPECT_EQ(survivor.level, 57);
    // Refused in turn: an empty text, one field too few, a level with a fraction, an ID without a
    // colon, and a room that is no number.
    for (const char* broken : {"", "0:0|1|2|3|2|57|6|7|8|9|10", "0:0|1|2|3|2|5.7|6|7|8|9|10|11",
                               "7|1|2|3|2|57|6|7|8|9|10|11", "x:0|1|2|3|2|57|6|7|8|9|10|11"}) {
        EXPECT_FALSE(S::Parse(broken)) << broken;
    }
}

TEST_F(SurvivorTest, UnknownIdsAndAbsurdLevelsAreHarmless) {
    // Parse accepts any whole number that fits an int, so the lookups have to cope. Here each
    // unknown ID falls back to a default, such as class 2147483647 to Camp Leader.
    S odd = S::Parse("0:0|120|-1|2147483647|9|2147483647|21|0|1|1|1|1").value();
    odd.Recompute(false);
    EXPECT_EQ(odd.GetName(), "Rick Morgan");
    EXPECT_EQ(odd.GetClassName(), "Common Camp Leader");
    EXPECT_EQ(odd.GetFaceSprite().Name(), "faceNeutral1");
    EXPECT_EQ(odd.GetHairSprite().Name(), "maleHair1");
    // A NaN would fail both comparisons, while a cost that overflows to infinity still passes the
    // second.
    EXPECT_GT(odd.GetFoodPerMinute(odd.level, 0), 0);
    EXPECT_GT(odd.GetCost(odd.level, 0, S::NO_PERK), 1e308);
}

}  // namespace
}  // namespace ember

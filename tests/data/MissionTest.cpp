/*
 * Follows a mission from the offer through its chance of success and its saved record to the
 * rewards, and then covers the scavenge event's tasks. ScriptedDraws replaces the random numbers,
 * so each script fixes one path through the rolls, and checking that it is used up also fixes how
 * many draws the code takes. Rewards land in two places, the returned list and the current player,
 * and the tests compare both. Adding, dropping or reordering a draw in the game code therefore
 * changes the scripts here.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "data/FakePlayer.h"
#include "data/ScriptedDraws.h"
#include "data/items/LootDB.h"
#include "data/missions/ActiveQuestData.h"
#include "data/missions/QuestDB.h"
#include "data/missions/ScavengeEventData.h"
#include "data/techs/TechData.h"

namespace ember {
namespace {

// Short names keep the reward tables readable. A RewardList uses these types as keys next to the
// IDs of single pieces of loot, such as 1025.
constexpr int BASIC = LootData::TYPE_RADIO_CALL_COMMON;
constexpr int BLUE = LootData::TYPE_RADIO_CALL_UNCOMMON;
constexpr int GOLDEN = LootData::TYPE_RADIO_CALL_RARE;
constexpr int SUPER = LootData::TYPE_RADIO_CALL_SUPER;
constexpr int TEAL_PLANS = LootData::TYPE_TEAL_TECH_PLAN;
constexpr int GREEN_PLANS = LootData::TYPE_GREEN_TECH_PLAN;
constexpr int BLUE_PLANS = LootData::TYPE_BLUE_TECH_PLAN;
constexpr int RED_PLANS = LootData::TYPE_RED_TECH_PLAN;
constexpr int PINK_PLANS = LootData::TYPE_PINK_TECH_PLAN;
constexpr int FOOD = LootData::TYPE_RESOURCE_FOOD;
constexpr int MATERIALS = LootData::TYPE_RESOURCE_MATERIALS;
constexpr int FIREWORKS = LootData::TYPE_EVENT_ITEM_FIREWORKS;
constexpr int SKULL_RINGS = LootData::TYPE_EVENT_ITEM_SKULL_RINGS;
constexpr int CARROTS = LootData::TYPE_EVENT_ITEM_CANNED_CARROTS;

// The first draw picks the class: below 50 a boss, below 150 a midboss, below 400 an uncommon
// mission, otherwise a common one. Cases on either side of each limit hold it in place. During a
// gather event a second draw below 300 turns the offer into an event mission. If three picks in a
// class are too strong for the player, the roll moves to a lower class, as when 24,999 power
// misses three times and ends at mission 7.
TEST(MissionOffers, FollowTheDrawsAndThePlayersStrength) {
    const struct {
        const char* what;
        bool bGatherEvent;
        double attackPower;
        std::initializer_list<int> draws;
        int questID;
    } cases[] = {
        {"boss", false, 1e8, {49, 0}, 5},
        {"just no boss", false, 1e8, {50, 1}, 8},
        {"midboss", false, 3e6, {149, 0}, 4},
        {"too weak for a midboss", false, 3e6 - 1, {0, 0}, 2},
        {"uncommon", false, 1e8, {399, 4}, 15},
        {"common", false, 1e8, {400, 3}, 14},
        {"three misses go down", false, 4000, {0, 0, 1, 2, 1}, 6},
        {"event", true, 0, {1000, 299, 0}, 18},
        {"just no event", true, 0, {1000, 300, 0}, 1},
        {"an event goes down to uncommon", true, 24999, {1000, 0, 1, 1, 1, 2}, 7},
    };
    FakePlayer player;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.bGatherEvent = c.bGatherEvent;
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(QuestDB::GetInstance().RollForMonster(c.attackPower)->questID, c.questID);
        // Draws left over would mean that the roll ended earlier than the case describes, even if
        // the mission happens to match.
        EXPECT_TRUE(draws.IsUsedUp());
    }
    // Negative power finds no mission, so callers must be ready for null.
    EXPECT_EQ(QuestDB::GetInstance().RollForMonster(-1), nullptr);
}

// Levels are kept between 1 and 250, however weak or strong the player is. The chance is a whole
// percentage that takes the player's power first and the mission's second, and it must cope with a
// power of zero as well as with 1e300.
TEST(MissionOffers, HaveALevelAndAChance) {
    const QuestData& backpacker = *QuestDB::GetInstance().GetQuestData(18);
    EXPECT_EQ(backpacker.GetMonsterLevel(0), 1);
    EXPECT_EQ(backpacker.GetMonsterLevel(25001), 2);
    EXPECT_EQ(backpacker.GetMonsterLevel(1e9), 250);

    EXPECT_EQ(QuestData::GetSuccessChance(1000, 1500), 50);
    EXPECT_EQ(QuestData::GetSuccessChance(0, 0), 100);
    EXPECT_EQ(QuestData::GetSuccessChance(0, 1), 66);
    EXPECT_EQ(QuestData::GetSuccessChance(1, 1e300), 0);
}

// A record has four fields split by semicolons. Parsing refuses an empty text, a missing field, a
// word or a fraction where a whole number belongs, and the mission IDs 0 and 20, which lie just
// outside the catalog.
TEST(RunningMission, RoundTripsItsRecordAndRefusesBrokenOnes) {
    const ActiveQuestData quest{5, 2.5e15, 120, 63727000000};
    EXPECT_EQ(quest.Serialize(), "5;2.5E+15;120;63727000000");
    EXPECT_EQ(ActiveQuestData::Parse(quest.Serialize()), quest);
    for (const char* record : {"", "5;1;50", "5;x;50;1", "5;1;50.5;1", "0;1;50;1", "20;1;50;1"}) {
        EXPECT_FALSE(ActiveQuestData::Parse(record)) << record;
    }
}

// The draw is compared with a hundred times the chance: at 66, a draw of 6599 wins and 6600 loses.
// The huge negative chance would overflow an int when multiplied by 100. The script has three
// draws for four rolls, as a chance of 100 needs none.
TEST(RunningMission, SucceedsByItsChance) {
    ScriptedDraws draws{6599, 6600, 0};
    const auto roll = [](int chance) { return ActiveQuestData{1, 0, chance, 0}.RollForSuccess(); };
    EXPECT_TRUE(roll(66));
    EXPECT_FALSE(roll(66));
    EXPECT_FALSE(roll(-2'000'000'000));
    EXPECT_TRUE(roll(100));
}

// Runs one mission's rewards from a fixed script. The framework builds a new fixture for each
// test, but several wins within a test add up in the same player.
class MissionRewards : public ::testing::Test {
protected:
    /// The script must be exactly the draws that the rewards take.
    RewardList Win(int questID, int level, int chance, std::initializer_list<int> script) {
        const QuestData& quest = *QuestDB::GetInstance().GetQuestData(questID);
        // Power is the level times the mission's step per level, which puts the mission at that
        // level. The leading 1.0 makes the product a double.
        const ActiveQuestData running{questID, 1.0 * level * quest.levelIndex, chance, 0};
        ScriptedDraws draws(script);
        RewardList rewards;
        running.GenerateRewards(rewards, running.attackPower, quest.classType);
        EXPECT_TRUE(draws.IsUsedUp());
        return rewards;
    }

    FakePlayer player;
};

// In the scripts a 0 gives the least of a range, or the first class or piece of a list.
// clang-format off

TEST_F(MissionRewards, OfACommonMission) {
    // At level 1 a common mission gives at least 51 plans. The draw of 25 raises the red ones to
    // 76, and the 0 leaves the teal ones at 51. The loot draw of 59 just misses, whereas the next
    // test finds loot with 60.
    EXPECT_EQ(Win(10, 1, 100, {25, 0, /* calls */ 50, 50, 1, /* loot */ 59}),
              (RewardList{{RED_PLANS, 76}, {TEAL_PLANS, 51}, {BLUE, 1}, {BASIC, 2}}));
    EXPECT_EQ(player.items.Get(ItemDB::ITEM_ID_RED_TECH_PLAN), 76);
    EXPECT_EQ(player.items.Get(ItemDB::ITEM_ID_BLUE_RADIO_CALL), 1);
    EXPECT_EQ(player.saves, 1);
}

// The player owns no basic call at first, so one is added without a draw. The second win runs the
// same script and must not add another.
TEST_F(MissionRewards, IncludeARadioCallForAPlayerWithNone) {
    const std::initializer_list<int> script = {0, 0, /* food */ 2, 200, /* loot */ 60, 1};
    RewardList expected = {{GREEN_PLANS, 70}, {TEAL_PLANS, 70}, {BASIC, 1}, {2, 1}, {FOOD, 2 * 3 * 700}};
    EXPECT_EQ(Win(6, 20, 66, script), expected);
    // Reads the mark and clears it in one step, so that the second win would have to set it again.
    // It does not, as the player already has that piece.
    EXPECT_TRUE(std::exchange(player.bHasNewLoot, false));

    expected.erase(BASIC);
    EXPECT_EQ(Win(6, 20, 66, script), expected);
    EXPECT_FALSE(player.bHasNewLoot);
    // Two wins of 4,200 food each.
    EXPECT_EQ(player.food, 8400);
    EXPECT_EQ(player.saves, 2);
}

// A boss pays for its own class and for each class below it, which is why the script has four
// rows. The classes give at least 100000, 25000, 1000 and 50 plans, plus 7, 5, 2 and 1 per level:
// at level 10 that is 100070, 25050, 1020 and 60. A draw of 50 at the start of a row also wins the
// extra pink plans of the upper three classes.
TEST_F(MissionRewards, OfABoostedBossWithEveryRollJustWon) {
    player.bScavengeEvent = true;
    player.miniEventType = 1;
    const RewardList rewards = Win(5, 10, 120, {
        // plans       calls       supplies   loot
        50, 0, 0, 0,   50,         0, 0, 0,   75, 0, 0,  75, 1, 0,  50, 0,  0, 0,
        50, 0, 0, 0,   50,         0, 0, 0,   75, 0,  0, 0,
        50, 0, 0, 0,   /* supplies first */ 0, 0, 0,  50, 1, 0,   60, 0,  70, 0, 0,  0,
        0, 0,          50, 49, 0,  0, 0, 0,   0});
    const double plans = 100070 + 25050 + 1020 + 60;
    EXPECT_EQ(rewards, (RewardList{
        {SKULL_RINGS, 500}, {PINK_PLANS, plans + 100000 + 25000 + 1000}, {TEAL_PLANS, plans},
        {SUPER, 2}, {GOLDEN, 3}, {BLUE, 3}, {BASIC, 5},
        {3025, 1}, {3001, 1}, {2005, 2}, {1025, 2}, {1005, 1}, {25, 1}, {5, 2},
        {FOOD, 2 * (10000 + 1000 + 700 + 500)}, {MATERIALS, 2 * (7500 + 1200 + 750 + 500)}}));
    // Scavenge tasks are counted in items numbered 20000 plus the task, so this win counts for
    // tasks 6 and 9 but not for 8.
    EXPECT_EQ(player.items.Get(20006), 1);
    EXPECT_EQ(player.items.Get(20008), 0);
    EXPECT_EQ(player.items.Get(20009), 1);
}

// Each roll is one below its limit: 49, 59, 69 and 74 instead of 50, 60, 70 and 75. Only the sure
// rewards remain. The mini event is already complete, so no skull rings appear, and without a
// scavenge event no task is counted.
TEST_F(MissionRewards, OfABoostedBossWithEveryRollJustLost) {
    player.miniEventType = 1;
    player.bMiniEventComplete = true;
    const RewardList rewards = Win(17, 1, 101, {
        // plans    materials   loot
        49, 0, 0,   0,          74, 74, 49, 0, 0,
        49, 0, 0,   0,          74, 0, 0,
        49, 0, 0,   0,          59, 69, 0,
        0, 0,       0,          0});
    const double plans = 100007 + 25005 + 1002 + 51;
    EXPECT_EQ(rewards, (RewardList{{BLUE_PLANS, plans}, {TEAL_PLANS, plans}, {SUPER, 1}, {GOLDEN, 2}, {BLUE, 1},
                                   {BASIC, 1}, {1025, 2}, {3, 2}, {MATERIALS, 19900}}));
    EXPECT_FALSE(player.items.Contains(20006));
}

// Both other events are running, yet there are no skull rings and no task counters. In these four
// runs each kind of plan comes to 100 plus twice the level: 300, 148, 700 and 102.
TEST_F(MissionRewards, OfEventMissionsCountForNoOtherEvent) {
    player.bScavengeEvent = true;
    player.miniEventType = 1;
    EXPECT_EQ(Win(18, 100, 100, {0, /* loot */ 49, 50, 0, /* plans */ 0, 3, 0, /* calls */ 1}),
              (RewardList{{FIREWORKS, 350}, {PINK_PLANS, 300}, {TEAL_PLANS, 300}, {BASIC, 2}, {1025, 1}}));
    EXPECT_EQ(Win(18, 24, 99, {0, /* loot */ 24, /* plans */ 0, 0, 0, /* calls */ 0}),
              (RewardList{{FIREWORKS, 174}, {GREEN_PLANS, 148}, {TEAL_PLANS, 148}, {BASIC, 1}}));
    EXPECT_EQ(Win(19, 300, 100, {0, /* call */ 30, /* loot */ 75, 0, 0, /* plans */ 0, 0, 0, 0}),
              (RewardList{{FIREWORKS, 1100}, {GREEN_PLANS, 700}, {TEAL_PLANS, 700}, {GOLDEN, 1}, {BASIC, 1},
                          {3025, 1}, {25, 1}}));
    EXPECT_EQ(Win(19, 1, 99, {2, /* call */ 29, 50, /* loot */ 49, 25, 0, 0, /* plans */ 0, 0, 0, 0}),
              (RewardList{{FIREWORKS, 304}, {GREEN_PLANS, 102}, {TEAL_PLANS, 102}, {BLUE, 1}, {BASIC, 1},
                          {1025, 1}, {25, 1}}));
    EXPECT_FALSE(player.items.Contains(20006));
    // Four wins and no save: for event missions, generating the rewards does not ask for one.
    EXPECT_EQ(player.saves, 0);
}

// clang-format on

TEST_F(MissionRewards, AreRaisedByTechsHeroesAndInventions) {
    // Bonuses are read from the current player when a reward is added, so they must be in place
    // before the loop below.
    player.techs = {{3005, 2}, {3014, 3}, {4001, 1}};
    player.trophies = {{24, 1}, {22, 3}};
    player.heroXp = {{67, 2}, {68, 1}};
    const auto tech = &TechData::GetAdditiveBonus;

    RewardList rewards;
    for (int key : {RED_PLANS, BLUE_PLANS, GREEN_PLANS, TEAL_PLANS, MATERIALS, FIREWORKS}) {
        ActiveQuestData::AddToRewardList(rewards, key, 100.25);
    }
    // Percentages are summed, applied and rounded up, and the flat bonus of tech 3014 comes on top
    // afterwards. Doubled blue plans are 200.5 and become 201; teal plans have no bonus here, but
    // 100.25 still becomes 101.
    EXPECT_EQ(rewards, (RewardList{{RED_PLANS, tech(3014) + std::ceil((1 + tech(3005) + 2 + 0.5) * 100.25)},
                                   {BLUE_PLANS, 201},
                                   {GREEN_PLANS, 201},
                                   {TEAL_PLANS, 101},
                                   {MATERIALS, std::ceil((2 + tech(4001)) * 100.25)},
                                   {FIREWORKS, 100.25}}));
    EXPECT_EQ(player.materials, rewards[MATERIALS]);
    // The list keeps the fireworks at 100.25, while the player's stock receives the rounded 101.
    EXPECT_EQ(player.items.Get(ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS), 101);
    // Fireworks were added last and still come first, so the list follows its own order of types
    // and not that of insertion.
    EXPECT_EQ(rewards.begin()->first, FIREWORKS);
}

// One piece from each of four loot tiers brings 5, 25, 100 and 350 carrots, 480 together, both in
// the list and in the player's stock.
TEST_F(MissionRewards, BringCarrotsWithLootDuringTheirMiniEvent) {
    player.miniEventType = 2;
    RewardList rewards;
    for (int lootID : {1, 1001, 2001, 3001}) ActiveQuestData::AddToRewardList(rewards, lootID, 1);
    EXPECT_EQ(rewards[CARROTS], 5 + 25 + 100 + 350);
    EXPECT_EQ(player.items.Get(ItemDB::ITEM_ID_EVENT_ITEM_CANNED_CARROTS), 480);
}

TEST(ScavengeTasks, HaveSentencesPicturesAndCounters) {
    EXPECT_EQ(ScavengeEventData::GetTaskDetails(6, 20),
              "Successfully complete <color=#FFFFFF>20</color> <color=#00FFFF>Missions</color> of any kind.");
    // This sentence has no place for a number, so the 5 is not shown.
    EXPECT_EQ(ScavengeEventData::GetTaskDetails(3, 5), "Start a <color=#FF9900>new colony</color>.");
    // Task 11 shares its sentence with task 1.
    EXPECT_EQ(ScavengeEventData::GetTaskDetails(11, 4), ScavengeEventData::GetTaskDetails(1, 4));
    EXPECT_EQ(ScavengeEventData::GetTaskPortrait(11).Name(), "startQuestPhoto");

    FakePlayer player;
    // A counter above zero beforehand, so that the reset has something to clear.
    player.items[20009] = 4;
    ScavengeEventData::ResetScavengeEventItems();
    std::vector<int> countedHere;
    for (int task = 1; task <= 15; ++task) {
        // The default of -1 tells a counter that was set to 0 from one that does not exist.
        EXPECT_EQ(player.items.Get(20000 + task, -1), 0);
        if (ScavengeEventData::IsNonEssentialTask(task)) countedHere.push_back(task);
    }
    EXPECT_THAT(countedHere, ::testing::ElementsAre(1, 2, 3, 6, 7, 8, 9));
}

}  // namespace
}  // namespace ember

/*
 * Checks a duel from the rival's record to the final status texts. The fixture's Start sets the
 * player's two powers, loads the rival through SetData and calls Recon; the tests then call Attack
 * and Cripple and read back results, texts and debuffs. The odds hang on the ratio of the player's
 * power to the rival's, and draws come from a script that fails the test once it runs dry. The
 * last two tests do without the fixture and check how points and ranks map to tiers, bar fills and
 * titles.
 */
#include <gmock/gmock.h>

#include "data/FakePlayer.h"
#include "data/ScriptedDraws.h"
#include "data/pvp/PvpBattleData.h"
#include "data/pvp/PvpTiers.h"
#include "platform/Json.h"

namespace ember {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Fourteen fields split by colons: attack power, spy power, four hero pairs, name, battle points,
// wins and user ID.
constexpr const char* RIVAL = "1000:1000:16:3:0:0:59:2:0:0:Rival:350:1:77";
constexpr const char* THRESHOLDS = R"({"r0":"100","r1":"300","r2":"700"})";

constexpr int SIERRA = 27;
constexpr int AGENT_VENUS = 35;
constexpr int NOBUNAGA = 53;

class Duel : public ::testing::Test {
protected:
    /// Against a rival with 1000 of both powers.
    void Start(double attackPower, double spyPower) {
        // With the rival at 1000, a power of 750 is a ratio of 0.75. Both powers must be in place
        // before Recon, which compares them for the status texts.
        player.totalAP = attackPower;
        player.totalSP = spyPower;
        ASSERT_TRUE(duel.SetData(RIVAL, 9, Json::Parse(THRESHOLDS)));
        duel.Recon();
    }

    // The level is set through the hero's XP, so XP and slot both come before Recalculate. The
    // tests call this ahead of Start, which then overwrites the power totals.
    void Enlist(int position, int heroID, int level) {
        player.heroXp[heroID] = HeroData::GetXPNeeded(level);
        player.team.SetHeroID(position, heroID);
        player.team.Recalculate();
    }

    FakePlayer player;
    // There is no default constructor, so the empty braces pick the list constructor and the
    // script starts out empty.
    ScriptedDraws draws{};
    PvpBattleData duel;
};

// The first hero pair, 0:15, comes out as hero 1 at level 12, while the pair 0:0 stays hero 0. The
// rival's 350 points pass the thresholds 100 and 300, which makes tier 3; the player's 99 pass
// none, which makes tier 1.
TEST_F(Duel, ReadsTheTargetRecord) {
    player.battlePoints = 99;
    ASSERT_TRUE(duel.SetData("1.5E+16:20:0:15:0:0:59:2:8:1:Rival:350:1:77", 9, Json::Parse(THRESHOLDS)));
    EXPECT_EQ(duel.targetAP, 1.5e16);
    EXPECT_EQ(duel.targetSP, 20);
    EXPECT_EQ(duel.GetHeroIDs(), (std::array{1, 0, 59, 8}));
    EXPECT_EQ(duel.heroID1Level, 12);
    EXPECT_EQ(duel.targetUsername, "Rival");
    EXPECT_EQ(duel.winsAgainstTarget, 1);
    EXPECT_EQ(duel.targetUserID, 77);
    EXPECT_EQ(duel.pvpEventID, 9);
    EXPECT_EQ(duel.targetTier, 3);
    EXPECT_EQ(duel.playerTier, 1);
}

TEST_F(Duel, RefusesMalformedRecordsAndKeepsTheLastDuel) {
    Start(1, 1);
    // Refused in turn: an empty record, 13 fields, a power that is no number, a colon in the name
    // that makes 15 fields, and points too large for a 32-bit int.
    for (const char* record :
         {"", "1:1:1:1:0:0:0:0:0:0:Short:5:0", "x:1:1:1:0:0:0:0:0:0:Other:5:0:2",
          "1:1:1:1:0:0:0:0:0:0:Ot:her:5:0:2", "1:1:1:1:0:0:0:0:0:0:Other:9999999999:0:2"}) {
        EXPECT_FALSE(duel.SetData(record, 10, Json::Parse(THRESHOLDS))) << record;
    }
    // Thresholds must be whole numbers and run on without a gap, so r0 followed by r2 is refused.
    for (const char* thresholds : {R"({"r0":"1.5"})", R"({"r0":"1","r2":"5"})"}) {
        EXPECT_FALSE(duel.SetData(RIVAL, 10, Json::Parse(thresholds))) << thresholds;
    }
    EXPECT_EQ(duel.targetUsername, "Rival");
    EXPECT_EQ(duel.pvpEventID, 9);
}

TEST_F(Duel, BandsSetTheOddsOfBothActions) {
    const struct {
        double power;
        int limit;
    } bands[] = {{750, 30}, {999, 30}, {1000, 50}, {1499, 50}, {1500, 75}, {1999, 75}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.power);
        Start(band.power, band.power);
        // An action succeeds when its draw is below the limit: at power 750, a draw of 30 loses
        // and 29 wins. The first two draws serve the attacks, the other two the cripples. They are
        // queued after Start, so a draw made by Recon would find the script empty.
        draws.Add({band.limit, band.limit - 1, band.limit, band.limit - 1});
        EXPECT_FALSE(duel.Attack());
        EXPECT_TRUE(duel.Attack());
        EXPECT_FALSE(duel.Cripple());
        EXPECT_TRUE(duel.Cripple());
    }
    EXPECT_TRUE(draws.IsUsedUp());
}

// Below a ratio of 0.75 an action fails outright, and from 2 on it succeeds outright. The script
// stays empty here, so a single draw would fail the test.
TEST_F(Duel, TheOuterBandsNeedNoDraw) {
    Start(749, 749);
    EXPECT_FALSE(duel.Attack());
    EXPECT_EQ(duel.status,
              "-<color=#FF0000>ATTACK</color> failed!\n"
              "-Our fighters were severely outnumbered! We didn't stand a chance!\n");
    EXPECT_FALSE(duel.Cripple());
    EXPECT_EQ(duel.targetAPDebuff, 0);

    Start(2000, 2000);
    EXPECT_TRUE(duel.Attack());
    EXPECT_TRUE(duel.Cripple());
    EXPECT_EQ(duel.status,
              "-<color=#FFC300>CRIPPLE</color> was a success!\n"
              "-Our saboteurs managed to lower the enemy's <color=#99D9EA>ATTACK POWER</color> by 50%!\n");
}

TEST_F(Duel, CripplePowerFollowsTheSpyRatio) {
    // Each step includes its lower bound: 350 and 399 against 100 both give 80, and 400 gives 90.
    const std::pair<double, double> cases[] = {{400, 90}, {399, 80}, {350, 80}, {300, 70}, {250, 60},
                                               {200, 50}, {150, 40}, {125, 30}, {100, 25}, {99, 20}};
    for (const auto& [spyPower, percent] : cases) {
        EXPECT_EQ(PvpBattleData::GetCripplePower(spyPower, 100), percent) << spyPower;
    }
}

// The rival's fighters are described from a spy ratio of 1.25 on; at 1249 they are still unknown,
// even to a player with an attack power of 5000. The words describe the rival, so a player at 749
// against 1000 reads "much stronger".
TEST_F(Duel, BetterSpiesReportMore) {
    const struct {
        double attackPower;
        double spyPower;
        const char* advice;
        const char* fighters;
        const char* spies;
    } cases[] = {
        {5000, 749, "weren't able to gather", "unknown", "much higher"},
        {5000, 750, "Some of our spies were caught", "unknown", "comparable"},
        {5000, 1249, "some information", "unknown", "comparable"},
        {749, 1250, "security is tight", "much stronger", "comparable"},
        {750, 1500, "major weakness", "stronger", "weaker"},
        {1000, 2000, "very lax", "comparable to ours", "much weaker"},
        {1500, 2000, "good chance of beating them", "weaker", "much weaker"},
        {2000, 2000, "no match against ours", "much weaker", "much weaker"},
    };
    for (const auto& c : cases) {
        Start(c.attackPower, c.spyPower);
        EXPECT_THAT(duel.status, HasSubstr(c.advice));
        EXPECT_EQ(duel.targetStatus, std::string("-Their <color=#99D9EA>ATTACK POWER</color> is ") +
                                         c.fighters + ".\n-Their <color=#EEE246>SPY POWER</color> is " +
                                         c.spies + ".\n");
    }
}

TEST_F(Duel, DebuffsAddUpAndCanLeaveTheRivalDefenceless) {
    Enlist(1, NOBUNAGA, 4);
    Enlist(2, SIERRA, 1);
    // The heroes weaken the rival's spies by 5%, from 1000 to 950, and 3800 / 950 is exactly 4,
    // the step for a 90% cripple. Against the full 1000 the ratio of 3.8 would give 80%.
    Start(1, 3800);
    EXPECT_FALSE(duel.Attack());

    EXPECT_TRUE(duel.Cripple());
    EXPECT_TRUE(duel.Cripple()) << "a second cripple replaces the first";
    EXPECT_THAT(
        duel.targetStatus,
        EndsWith("-Their <color=#99D9EA>ATTACK POWER</color> is weakened by <color=#FF0000>90%.</color>\n"
                 "-Their <color=#99D9EA>ATTACK POWER</color> is weakened by <color=#FF0000>11%.</color>\n"
                 "-Their <color=#EEE246>SPY POWER</color> is weakened by <color=#FF0000>5%.</color>\n"));
    // The debuffs add up to 101%, which leaves the rival no attack power, so even a power of 1
    // wins. Multiplied, they would leave 1000 * 0.1 * 0.89 = 89 and the attack would fail.
    EXPECT_TRUE(duel.Attack());
}

TEST_F(Duel, HeartbreakIsWonOnceEvenByAFailedCripple) {
    Enlist(1, AGENT_VENUS, 1);
    Start(800, 1);
    // At a spy ratio of 0.001 the cripples fail without a draw, so both draws go to the
    // heartbreak: 2501 misses and 2500 hits. The third cripple finds it already won and must not
    // draw again.
    draws.Add({2501, 2500});
    EXPECT_FALSE(duel.Cripple());
    EXPECT_FALSE(duel.bHeartbreak);
    EXPECT_FALSE(duel.Cripple());
    EXPECT_FALSE(duel.Cripple());
    EXPECT_THAT(duel.targetStatus, Not(HasSubstr("HEARTBROKEN")));

    // 800 raised by 150% is 2000, a ratio of 2, so this attack needs no draw. Unraised, 0.8 would
    // ask for one and find the script empty.
    EXPECT_TRUE(duel.Attack());
    EXPECT_THAT(duel.targetStatus, EndsWith("increased by <color=#00FF00>150%.</color>\n"
                                            "-Your enemy is <color=#ff00f0>HEARTBROKEN!</color>"));

    duel.winsAgainstPlayer = 2;
    Start(800, 1);
    EXPECT_FALSE(duel.bHeartbreak);
    EXPECT_EQ(duel.playerAPBuff, 0);
    EXPECT_EQ(duel.winsAgainstPlayer, 0);
}

TEST(PvpTiers, SortPointsIntoTiersAndBars) {
    const PvpTiers tiers{{100, 300, 700}};
    const struct {
        int points;
        int tier;
        float fill;
    } cases[] = {{-5, 1, 0.35F},  {99, 1, 0.99F},  {100, 2, 0.35F}, {200, 2, 0.5F},
                 {600, 3, 0.75F}, {700, 3, 0.35F}, {1300, 3, 0.6F}, {9000, 3, 1}};
    // The fill is the share of the way from one threshold to the next, held between 0.35 and 1:
    // 600 points are 300 of the 400 between 300 and 700, so 0.75. At 700 the tier stays 3 but the
    // bar starts afresh.
    for (const auto& c : cases) {
        EXPECT_EQ(tiers.GetTier(c.points), c.tier) << c.points;
        EXPECT_FLOAT_EQ(tiers.GetBarFill(c.points), c.fill) << c.points;
    }
    EXPECT_EQ(PvpTiers{}.GetTier(50), 1);
}

TEST(PvpTiers, HaveTitles) {
    // Tiers outside the named ones get an EX title with 27 taken off, which also holds for
    // negative input: -1 becomes -28.
    const std::pair<int, const char*> tiers[] = {
        {0, "Runt Tier"}, {27, "Ultimate Tier"}, {29, "EX Tier 2"}, {-1, "EX Tier -28"}};
    for (const auto& [tier, title] : tiers) EXPECT_EQ(TeamData::GetPvpTierTitle(tier), title);

    const std::pair<int, const char*> ranks[] = {{0, "Paragon Rewards"},
                                                 {3, "Champion Rewards"},
                                                 {4, "Master Rewards"},
                                                 {5000, "Tinkerer Rewards"},
                                                 {5001, "Runt Rewards"}};
    for (const auto& [rank, title] : ranks) EXPECT_EQ(TeamData::GetPvpLeaderboardTitle(rank), title);
}

}  // namespace
}  // namespace ember

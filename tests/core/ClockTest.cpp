/*
 * Moves the fake clock and checks what the game pays for the time. Step runs a frame of any
 * length, Away pauses, shifts the clock and resumes, and a Boot on a later clock stands for a
 * restart. The worked figures rest on a tick of 3 seconds, with materials paid on every fifth.
 */
#include "core/CoreTest.h"

namespace ember {
namespace {

using ::testing::ElementsAre;

class ClockTest : public CoreTest {
protected:
    /// Room for any absence.
    static Stored Roomy(Stored changes = {}) {
        // insert keeps a key that is already there, so a caller who passes a tcl of its own does
        // not get this one.
        changes.insert({"tcl", R"({"4002":"10000"})"});
        return Settled(changes);
    }
};

TEST_F(ClockTest, ALongFrameRunsAllItsTicksAndSavesOnce) {
    Boot(Settled());
    FakeCamp& camp = FakeCamp::Open();
    Game().foodPerTick = 2.5;
    Game().materialsPer5Ticks = 7.5;
    const int flushes = fakes.settings.flushCount;

    Step(13.5f);
    EXPECT_EQ(fakes.settings.flushCount, flushes + 1);
    // 13.5 seconds hold four ticks and leave 1.5. Food is 4 * 2.5 = 10, each drop shows the whole
    // part of 2.5, and materials still wait for the fifth tick.
    EXPECT_EQ(Flushed("f"), "10");
    EXPECT_EQ(Flushed("m"), "0");
    EXPECT_THAT(camp.foodDrops, ElementsAre(2, 2, 2, 2));
    EXPECT_EQ(camp.elapsed, 1.5f);

    Game().foodPerTick = 0.4;
    // With the 1.5 left over this completes the fifth tick. Its 0.4 food is credited but is too
    // little for a drop.
    Step(1.5f);
    EXPECT_EQ(Flushed("f"), "10.4");
    EXPECT_EQ(Flushed("m"), "7.5");
    EXPECT_EQ(camp.foodDrops.size(), 4U);
    EXPECT_THAT(camp.materialDrops, ElementsAre(7));
    EXPECT_EQ(Game().lastOnline, START + 15);
}

TEST_F(ClockTest, GasComesAtFixedTimesAndStopsAtItsCap) {
    Boot(Settled({{"e", "10"}}));
    EXPECT_EQ(Game().GetNextEnergyIn(), 180);
    Away(179);
    EXPECT_EQ(Game().GetEnergy(), 10);
    // 179 + 182 = 361 seconds hold two periods of 180, and the next ends at 540, in 179. A clock
    // set back takes nothing away.
    Away(182);
    EXPECT_EQ(Game().GetEnergy(), 12);
    EXPECT_EQ(Game().GetNextEnergyIn(), 179);
    Away(-5000);
    EXPECT_EQ(Game().GetEnergy(), 12);
    Away(90000);
    EXPECT_EQ(Game().GetEnergy(), 30);
    // The cap of 30 stops gas that comes with time, but gas added above it is not trimmed.
    Game().AddEnergy(5);
    Away(900);
    EXPECT_EQ(Game().GetEnergy(), 35);
}

TEST_F(ClockTest, BattleTokensKeepThePartOfAPeriodAndSurviveAnyPeriod) {
    Boot(Settled());
    // 250 seconds are two periods of 120 and 10 seconds more, so 110 remain.
    Game().SetBattleTokens(100, START - 250, 120);
    Game().ComputeBattleTokens();
    EXPECT_EQ(Game().GetBattleTokens(), 102);
    EXPECT_EQ(Game().GetNextBattleTokenIn(), 110);

    for (const auto& [period, tokens] : {std::pair{0.0, 100}, {-5.0, 100}, {1e-300, 200}, {1e300, 100}}) {
        Game().SetBattleTokens(100, 0, period);
        Game().ComputeBattleTokens();
        EXPECT_EQ(Game().GetBattleTokens(), tokens) << period;
    }
}

TEST_F(ClockTest, AnAbsenceIsPaidFromAMinuteUpToThreeDays) {
    for (const auto& [away, paid] : {std::pair{59, 0}, {60, 60}, {864000, 259200}}) {
        // The stored lo is START, so without this the second turn would boot into the absence left
        // by the first.
        fakes.clock.Set(START);
        Boot(Roomy());
        Away(away);
        EXPECT_NEAR(Game().GetFood(), Game().GetFoodPerMinute() * paid / 60, 1e-3) << away;
        EXPECT_NEAR(Game().GetMaterials(), Game().GetMaterialPerMinute() * paid / 60, 1e-3) << away;
        EXPECT_EQ(Game().notifications.size(), paid > 0 ? 1U : 0U);
    }
    // The notice tells the whole ten days, although 72 hours are paid.
    EXPECT_EQ(Game().notifications.at(0).subtitle, "OFFLINE FOR 240h 0m 0s");
    EXPECT_EQ(Flushed("lo"), NumberText(START + 864000));
}

TEST_F(ClockTest, RatesBelowOneEarnNothingAndLeaveTheAbsenceToTheNextTick) {
    Boot({{"lo", NumberText(START)}});
    Game().foodPerTick = 0.9;
    Game().materialsPer5Ticks = 0.9;
    Away(600);
    EXPECT_EQ(Game().GetFood(), 0);
    EXPECT_TRUE(Game().notifications.empty());
    // An absence that paid nothing does not move lastOnline; the next tick does.
    EXPECT_EQ(Game().lastOnline, START);
    Step(3);
    EXPECT_EQ(Game().lastOnline, START + 603);
}

TEST_F(ClockTest, TheNoticeOfAnAbsenceCountsTheTechsButNotTheStorage) {
    Boot(Settled({{"tcl", R"({"1007":"5", "2007":"10"})"}}));
    Game().foodPerTick = 1000;
    Game().materialsPer5Ticks = 10;
    // 100 ticks of 1000 food and 20 rounds of 10 materials make 100k and 200, which the techs
    // raise to 150k and 400.
    Away(300);
    EXPECT_EQ(Game().notifications.at(0).description,
              "While you were away, your survivors have gathered <color=#FF8400>+150k FOOD</color> and "
              "<color=#00A0FF>+400 MATERIALS</color>!");
    EXPECT_EQ(Game().GetFood(), Game().GetTotalFoodStorage());
}

TEST_F(ClockTest, ABoostThatRanOutIsPaidAlikeOnAResumeAndAtBoot) {
    const Stored boosted = Roomy({{"bte", NumberText(START + 7200)}});
    Boot(boosted);
    Away(5 * SECONDS_PER_DAY);
    const double resumed = Game().GetFood();
    // The 7200 boosted seconds do not use up the three days: the pay is 14400 + 259200 = 273600
    // seconds at the plain rate.
    EXPECT_NEAR(resumed, Game().GetFoodPerMinute() / 60 * (2 * 7200 + 259200), 1e-3);

    Boot(boosted);
    EXPECT_EQ(Game().GetFood(), resumed);
}

TEST_F(ClockTest, ANewColonyIsNoAbsence) {
    Boot(Settled({{"hxl", R"({"2":"1"})"}}));
    Game().PerformSoftReset(true);
    ASSERT_EQ(Flushed("lo"), "0");
    // A rate below one earns nothing anyway, so the zeros below would prove nothing without this.
    ASSERT_GT(Game().GetFoodPerTick(), 1);
    Away(5);
    EXPECT_EQ(Game().GetFood(), 0);
    Boot();
    EXPECT_EQ(Game().GetFood(), 0);
    EXPECT_TRUE(Game().notifications.empty());
}

}  // namespace
}  // namespace ember

/*
 * Works the camp's survivors tab: levelling, details and exile, recruiting by radio, and room for
 * more survivors. Open loads a sample save and opens the tab. The tests then change the MainThread
 * singleton directly, redraw or wait so that the rows follow, and compare the rows with what the
 * game computes. Food is the shared quantity that most tests of buying have to hold still.
 */
#include "CampMenusTest.h"
#include "camp/menus/survivors/SummonSurvivorMenuItem.h"
#include "camp/menus/survivors/SummonSurvivorPopup.h"
#include "platform/Strings.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

class SurvivorsTabTest : public CampMenusTest {
protected:
    void Open(SampleSave sample) {
        OpenTab(sample, "survivorsButton");
        // The tests pass many perk levels and tap a row again at once, so the notices about perks
        // are turned off.
        Game().SetPerksUnlockedNotificationsEnabled(false);
    }

    // Places count from 0, while the name in a row counts from 1: Row(2) shows a name that begins
    // with "3.".
    static std::string Row(int place) { return "UpgradeSurvivorMenuItem#" + std::to_string(place) + "/"; }
    // Looks the ID up in the first room's list and then the survivor by that ID. A place is not an
    // identity: after an exile the next survivor has moved into it.
    static SurvivorData& Survivor(int place) {
        return Game().survivorData.at(Game().GetRoomSurvivors(0)->at(static_cast<std::size_t>(place)));
    }

    /// Stops the income, so that the food stays what it is set to.
    static void HoldFoodAt(double food) {
        Game().food = food;
        Game().foodPerTick = 0;
        RedrawCamp();
    }

    void Recruit(const std::string& radio) {
        Press("SummonSurvivorMenuItem/PurchaseUpgrade");
        Press(radio);
        CloseNotices();
    }
};

TEST_F(SurvivorsTabTest, EachMultiplierBuysItsLevelsAtThePriceShown) {
    Open(SampleSave::Late);
    const struct {
        const char* caption;
        int reaches;
    } steps[] = {{"x1", 31},   {"x5", 36},    {"x10", 46},  {"x25", 71},
                 {"x50", 121}, {"x100", 221}, {"PERK", 225}};
    const SurvivorData& survivor = Survivor(4);
    ASSERT_EQ(survivor.level, 30);
    // Each purchase starts from the level the last one reached: 31 and 5 make 36, then 10 more
    // make 46. PERK goes from 221 to 225. The seventh toggle closes the cycle at x1.
    for (const auto& [caption, reaches] : steps) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(Text("multiplierText"), caption);
        const double price = survivor.GetCost(survivor.level, 0, reaches - survivor.level);
        // Half as much again as the price: enough for one purchase, and half the price must remain
        // after it.
        HoldFoodAt(price * 1.5);
        EXPECT_EQ(Text(Row(4) + "costText"), formatShortCurrency(price));
        Tap(Row(4) + "PurchaseUpgrade");
        // Compared with a tolerance relative to the price, because such large amounts lose their
        // last digits in a double.
        EXPECT_NEAR(Game().GetFood(), price / 2, price * 1e-9);
        EXPECT_EQ(Text(Row(4) + "levelText"), "Lv." + std::to_string(reaches));
        EXPECT_EQ(Text(Row(4) + "spyPowerText"),
                  formatTinyCurrency(Game().GetSurvivorSpyPower(survivor.survivorID)));
        Tap("ToggleMultiplier");
    }
    EXPECT_EQ(Text("multiplierText"), "x1");
}

TEST_F(SurvivorsTabTest, ALevelUpStopsWhereTheFoodOrTheCapDoes) {
    Open(SampleSave::Early);
    Tap("ToggleMultiplier");
    SurvivorData& leader = Survivor(0);
    const double oneLevel = leader.GetCost(6, 0, 1);

    // One food short of a single level, so even the smallest purchase is out of reach: the button
    // is grey and a tap makes no sound.
    HoldFoodAt(oneLevel - 1);
    EXPECT_EQ(SpriteName(Row(0) + "upgradeButton"), GREY);
    GetDriver().GetEffects().sounds.clear();
    Tap(Row(0) + "PurchaseUpgrade");
    EXPECT_TRUE(GetDriver().GetEffects().sounds.empty());
    GetDriver().Touch({100, 450});
    EXPECT_EQ(SpriteName(Row(0) + "upgradeButton"), GOLD) << "a tap on the city made one level affordable";

    // The multiplier is x5 but the food pays for two levels, so the leader goes from 6 to 8 and
    // one food is left.
    HoldFoodAt(leader.GetCost(6, 0, 2) + 1);
    Tap(Row(0) + "PurchaseUpgrade");
    EXPECT_EQ(leader.level, 8);
    EXPECT_EQ(Game().GetFood(), 1);

    // Brings the leader from 8 to 47. Five more would be 52, so the purchase has to stop at the
    // cap of 50.
    Game().UpgradeSurvivor(leader.survivorID, 39);
    HoldFoodAt(20000);
    Tap(Row(0) + "PurchaseUpgrade");
    EXPECT_EQ(Text(Row(0) + "levelText"), Text("maxSurvivorLevelText"));
    EXPECT_EQ(Text(Row(0) + "costText"), "MAX");
    Tap(Row(0) + "PurchaseUpgrade");
    EXPECT_EQ(leader.level, 50);
    EXPECT_EQ(LastSound(), "sfxButtonClickAlt");
}

TEST_F(SurvivorsTabTest, TheTabCanBeOpenedAgainWhileItCloses) {
    Open(SampleSave::Early);
    // Tapped without a wait, so the tab is asked for again in the middle of closing.
    Tap("Hide");
    Press("survivorsButton");
    Tap("ToggleMultiplier");
    EXPECT_EQ(Text("multiplierText"), "x5");
}

TEST_F(SurvivorsTabTest, RowsFollowTheBoostAndTheDetailsLeaveItOut) {
    Open(SampleSave::Early);
    const std::string plain = Text(Row(1) + "foodText");
    // The boost lasts ten seconds: it is still running after the wait of three and over after the
    // wait of ten below.
    Game().AddBooster(10);
    Wait(3);
    // The game's figure leaves the boost out, so the row has to show twice as much.
    EXPECT_EQ(Text(Row(1) + "foodText"),
              "+" + formatTinyCurrency(2 * Game().GetSurvivorFoodPerMinute("0:1")) + "/min");
    Press(Row(1) + "OnShowDetails");
    EXPECT_EQ(Text("SurvivorDataPopup/foodText"), plain);
    Wait(10);
    EXPECT_EQ(Text(Row(1) + "foodText"), plain);
}

TEST_F(SurvivorsTabTest, RowsFollowWhateverChangesYieldsOrPrices) {
    Open(SampleSave::Late);
    const std::string food = Text(Row(1) + "foodText");
    const std::string price = Text(Row(1) + "costText");
    Game().lootQuantities = {};
    Game().techLevels = {};
    // The rooms are recalculated before the totals. One tick must then be enough for the rows to
    // follow, with no redraw asked for.
    Game().RecalculateRooms();
    Game().Recalculate();
    Wait(MainThread::GAME_TICK);
    EXPECT_NE(Text(Row(1) + "foodText"), food);
    EXPECT_NE(Text(Row(1) + "costText"), price);
}

TEST_F(SurvivorsTabTest, AStoredMultiplierOutsideTheCycleLastsUntilTheButtonIsTapped) {
    Set("upm", "3");
    Open(SampleSave::Early);
    EXPECT_EQ(Text("multiplierText"), "x3");
    Press("ToggleMultiplier");
    EXPECT_EQ(Text("multiplierText"), "x1");
}

TEST_F(SurvivorsTabTest, DetailsShowTheLadderAndExileAnyoneButTheLeader) {
    Open(SampleSave::Late);
    Press(Row(0) + "OnShowDetails");
    EXPECT_FALSE(Exists("exileButton"));
    // Read from the label itself, because the colour tags are what is checked. The green ends
    // between Lv.75 and Lv.100, the last perk reached and the first one not.
    const std::string& ladder = GetDriver().Find("statsBreakdownText").GetComponent<Label>()->text;
    EXPECT_TRUE(ladder.starts_with("Perk Bonuses:\n\n<color=#00FF00>Lv.15: +100% Food per tap.</color>\n"));
    EXPECT_NE(ladder.find("Lv.75: +50% Food per tap.</color>\nLv.100: +50% Food per tap.\n"), ladder.npos);
    Press("SurvivorDataPopup/OnClose");

    // Taken before the exile, since this survivor then moves up from place 3 to place 2.
    const std::string next = ToUpper(Survivor(3).GetName());
    Press(Row(2) + "OnShowDetails");
    Press("OnExile");
    Press("OnDecline");
    EXPECT_EQ(Count("UpgradeSurvivorMenuItem"), 50);
    Press("OnExile");
    Press("OnConfirm");
    EXPECT_FALSE(Exists("SurvivorDataPopup"));
    EXPECT_EQ(Game().GetSurvivorData("0:2"), nullptr);
    EXPECT_EQ(Count("UpgradeSurvivorMenuItem"), 49);
    EXPECT_EQ(Text(Row(2) + "survivorNameText"), "3. " + next);
}

TEST_F(SurvivorsTabTest, EachRadioRecruitsOnceAndAtLeastItsRarity) {
    Open(SampleSave::Late);
    StartMiniEvent(4);
    int rarity = 0;
    double dolls = 0;
    for (const std::string kind : {"Common", "Uncommon", "Rare", "Heroic"}) {
        SCOPED_TRACE(kind);
        // The sample holds 40, 30, 20 and 10 radios of the four kinds, in order of rarity.
        const int held = 40 - 10 * rarity;
        Press("SummonSurvivorMenuItem/PurchaseUpgrade");
        EXPECT_EQ(Text("total" + kind + "RadioText"), std::to_string(held) + " LEFT");
        // Tapped without a wait, so that the second tap would come before the popup has gone. It
        // must find nothing to tap, or one visit would use two radios.
        Tap("Use" + kind + "Radio");
        EXPECT_FALSE(TryTap("Use" + kind + "Radio"));
        const SurvivorData& recruit = Survivor(50 + rarity);
        EXPECT_GE(recruit.rarity, rarity);
        EXPECT_EQ(Game().GetItemQty(ItemDB::ITEM_ID_BASIC_RADIO_CALL + rarity), held - 1);
        // The event pays by the rarity of the recruit and not of the radio: a common radio that
        // brings a rare survivor earns 200.
        dolls += std::array{5, 25, 200, 600}.at(static_cast<std::size_t>(recruit.rarity));
        EXPECT_EQ(Game().GetItemQty(ItemDB::ITEM_ID_EVENT_ITEM_KEYCHAIN_DOLLS), dolls);
        WaitFor("NewSurvivorPopup");
        CloseNotices();
        EXPECT_EQ(Count("UpgradeSurvivorMenuItem"), 50 + ++rarity);
    }
}

TEST_F(SurvivorsTabTest, TheRollDecidesAboveTheRadiosFloor) {
    const struct {
        int roll;
        int floor;
        int rarity;
    } cases[] = {{600, 0, 0}, {601, 0, 1}, {880, 0, 1}, {881, 1, 2}, {980, 2, 2},
                 {981, 0, 3}, {0, 1, 1},   {0, 2, 2},   {0, 3, 3}};
    // Rolls up to 600 give rarity 0, up to 880 rarity 1, up to 980 rarity 2 and above that 3. The
    // floor lifts a lower result and leaves a higher one alone: 881 with floor 1 gives 2.
    for (const auto& one : cases) {
        MathLibrary::SetDrawSource([&] { return one.roll; });
        EXPECT_EQ(SummonSurvivorPopup::GenerateRarity(one.floor), one.rarity) << one.roll;
    }
    // The draw source outlives the loop and refers to its variable, so it has to be taken back
    // here.
    MathLibrary::SetDrawSource({});
}

TEST_F(SurvivorsTabTest, TheRecruitRowComesAndGoesWithTheRoomAndOutlivesTheScene) {
    Open(SampleSave::Early);
    EXPECT_FALSE(Exists("SummonSurvivorMenuItem"));
    Tap("UpgradePopulationMenuItem/PurchaseUpgrade");
    EXPECT_EQ(Text("popText"), "4 Survivors => 5 Survivors") << "the food is short";

    // Gives exactly the price, so the purchase must be possible and leave nothing.
    const auto makeRoom = [&] {
        const double price = CurrentCamp().GetUpgradePopulationCost();
        HoldFoodAt(price);
        EXPECT_TRUE(Exists("upgradeSurvivorPanel/upgradesMenuNotice"));
        Tap("UpgradePopulationMenuItem/PurchaseUpgrade");
        EXPECT_EQ(Game().GetFood(), 0);
    };
    makeRoom();
    EXPECT_EQ(Text("totalSurvivorsText"), "4/5");
    Recruit("UseCommonRadio");
    EXPECT_FALSE(Exists("SummonSurvivorMenuItem"));
    makeRoom();
    // The row that went away when the camp was full is back in use, so none is left idle.
    EXPECT_EQ(SummonSurvivorMenuItem::IdleCount(), 0U);

    Press("Hide");
    EXPECT_TRUE(Exists("survivorsButton/upgradesButtonNotice"));
    // Enters the camp scene anew. The recruit row has to work there as well, for the sixth
    // survivor.
    Game().GoToRoom();
    Wait(1);
    Press("survivorsButton");
    Press("SummonSurvivorMenuItem/PurchaseUpgrade");
    Press("UseRareRadio");
    EXPECT_EQ(LastSound(), "sfxButtonClickAlt");
    Press("UseCommonRadio");
    EXPECT_EQ(Text("totalSurvivorsText"), "6/6");
}

TEST_F(SurvivorsTabTest, ACampWithNobodyInItGetsALeaderWhoseNumberIsNotGivenAgain) {
    Open(SampleSave::Early);
    Game().survivorData.clear();
    Game().roomSurvivors.clear();
    // Sets the numbering back as well, so the leader made by the redraw gets its number from the
    // start. If the recruit got the same number it would replace the leader, and the camp would
    // count 1 and not 2.
    CurrentCamp().autoInc = 0;
    RedrawCamp();
    EXPECT_EQ(Text(Row(0) + "classText"), "Camp Leader");
    Recruit("UseCommonRadio");
    EXPECT_EQ(Text("totalSurvivorsText"), "2/4");
}

}  // namespace
}  // namespace ember

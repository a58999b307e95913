/*
 * Plays one long session on a late sample save, first through the survivors' list and then through
 * the buildings' list. The helpers are its chapters and run in a fixed order, because they count
 * on what earlier ones left on the screen. Demolishing, rebuilding, upgrading and expanding follow
 * one another for the same reason.
 */
#include "CampMenusTest.h"

namespace ember {
namespace {

/// One sitting in a grown camp, by taps alone, so that each thing meets what the others leave behind.
class LateCampTest : public CampMenusTest {
protected:
    // Buys on another row for each multiplier, then switches to the next. Only a change of level
    // is asked for, not its size, and a failure names the multiplier.
    void LevelUpWithEveryMultiplier() {
        for (std::size_t i = 0; i < MainThread::UPGRADE_MULTIPLIERS.size(); ++i) {
            const std::string row = "UpgradeSurvivorMenuItem#" + std::to_string(i) + "/";
            const std::string level = Text(row + "levelText");
            Press(row + "PurchaseUpgrade");
            CloseNotices();
            EXPECT_NE(Text(row + "levelText"), level) << Text("multiplierText");
            Press("ToggleMultiplier");
        }
    }

    void RecruitAndExile() {
        Press("SummonSurvivorMenuItem/PurchaseUpgrade");
        Press("UseHeroicRadio");
        CloseNotices();
        EXPECT_EQ(Count("UpgradeSurvivorMenuItem"), 51);
        for (const char* button : {"OnShowDetails#3", "OnExile", "OnConfirm"}) Press(button);
        EXPECT_EQ(Count("UpgradeSurvivorMenuItem"), 50);
    }

    // Expects no other construction to be under way, or the counter would not read 0/5.
    void Collect() {
        Press("COMPLETE");
        CloseNotices();
        EXPECT_EQ(Text("totalBuildersText"), "0/5 Constructions");
    }

    void BuildOnTheRuin() {
        Press("REPLACE");
        Press("ConstructMenuItem/PurchaseUpgrade");
        Away(SECONDS_PER_DAY);
        CloseNotices();
        WaitFor("COMPLETE");
        Collect();
    }

    void WatchBoosterVideo() {
        WaitFor("boosterButtonContainer");
        Press("BoosterButtonScript/OnTap");
        Press("OnConfirm");
        WaitFor("USED COFFEE BOOSTER!");
        CloseNotices();
    }
};

TEST_F(LateCampTest, EverythingTheCampOffersCanBeDoneInOneSitting) {
    Sample(SampleSave::Late);
    Set("tr", "1");
    std::string camp = Get("rd0");
    // Guards the replace below, which relies on the position: characters 4 and 5 are the "20", so
    // the text becomes "0:1:19:".
    ASSERT_TRUE(camp.starts_with("0:1:20:"));
    Set("rd0", camp.replace(4, 2, "19"));
    StartInCamp();

    Press("survivorsButton");
    LevelUpWithEveryMultiplier();
    RecruitAndExile();
    Press("Hide");
    WatchBoosterVideo();

    Press("buildingsButton");
    for (const char* button : {"ShowBuildingInfo", "DEMOLISH", "OnConfirm"}) Press(button);
    // The expansion has no price while the ruin stands, so the ruin is built on before the
    // purchase further down.
    EXPECT_EQ(Text("UpgradeExpansionMenuItem/costText"), "N/A");
    BuildOnTheRuin();
    for (const char* button : {"UpgradeBuildingMenuItem/PurchaseUpgrade", "Speed Up", "OnConfirm"})
        Press(button);
    Collect();
    EXPECT_EQ(Text("UpgradeBuildingMenuItem/levelText"), "Lv.2");

    Press("UpgradeExpansionMenuItem/PurchaseUpgrade");
    EXPECT_EQ(Count("UpgradeBuildingMenuItem"), 20);
    Press("UnlockNewRoomMenuItem/PurchaseUpgrade");
    WaitFor("NEW CAMP UNLOCKED!!");
    EXPECT_EQ(Text("distanceText"), "250 MILES AWAY");
}

}  // namespace
}  // namespace ember

/*
 * Plays the buildings tab of a driven game: upgrades, speed-ups, a ruin's replacement, demolition
 * and the founding of the next camp. Each test presses controls as a player would, then compares
 * the texts on screen with the state held by MainThread and the tiles. Rows and tiles are both
 * looked up by the number shown to the player, so a row and its site can be checked against each
 * other. Constructions end at an absolute time on the driver's clock, which is why the tests move
 * that clock or rewrite the end time.
 */
#include "CampMenusTest.h"
#include "data/camp/BuildingDB.h"

namespace ember {
namespace {

class BuildingsTabTest : public CampMenusTest {
protected:
    void Open(SampleSave sample) { OpenTab(sample, "buildingsButton"); }

    void PressMain(int number) { Press(BuildingRow(number) + "PurchaseUpgrade"); }

    // Closes the notices that an absence can bring up before anything else is tapped, then waits
    // one game tick so that the state shown can catch up.
    void LetTimePass(double seconds) {
        Away(seconds);
        CloseNotices();
        Wait(MainThread::GAME_TICK);
    }

    /// Asks to speed up the headquarters, with that much left to do.
    void OfferSpeedUp(double secondsLeft) {
        // The time left goes on shrinking after this: the Press inside PressMain already takes 0.4
        // seconds of it, so values near a price step need that margin.
        Site(1).SetBuildingEndTime(GetDriver().Now() + secondsLeft);
        PressMain(1);
    }
};

TEST_F(BuildingsTabTest, AnUpgradeRunsIsCollectedAndRaisesTheLevelCap) {
    Open(SampleSave::Early);
    StartMiniEvent(3);
    EXPECT_EQ(Text(BuildingRow(1) + "bonusText"), "Max Lv.50 => Max Lv.60");
    const double materials = Game().GetMaterials();
    // Tap rather than Press, whose extra 0.4 seconds could let the materials change before the
    // exact comparison below.
    Tap(BuildingRow(1) + "PurchaseUpgrade");
    EXPECT_EQ(Game().GetMaterials(), materials - 1500);
    EXPECT_EQ(Text("totalBuildersText"), "1/5 Constructions");
    const std::string timeLeft = Text(BuildingRow(1) + "timeLeftText");
    Wait(1.2);
    EXPECT_NE(Text(BuildingRow(1) + "timeLeftText"), timeLeft);

    Wait(32);
    EXPECT_EQ(Text(BuildingRow(1) + "costText"), "COMPLETE");
    EXPECT_TRUE(Exists("upgradeBuildingPanel/upgradesMenuNotice"));
    // The button that bought the upgrade now collects it. Collecting is what clears the notice,
    // and the new cap of 60 must then reach the survivors tab too.
    PressMain(1);
    EXPECT_TRUE(Exists("FOUND 25 GOLD HAMMERS"));
    CloseNotices();
    EXPECT_EQ(Text(BuildingRow(1) + "levelText"), "Lv.2");
    EXPECT_FALSE(Exists("upgradeBuildingPanel/upgradesMenuNotice"));
    Press("Hide");
    Press("survivorsButton");
    EXPECT_EQ(Text("maxSurvivorLevelText"), "Lv.60");
}

TEST_F(BuildingsTabTest, AClosedTabKeepsItsNoticeAndCatchesUpAsItOpens) {
    Open(SampleSave::Early);
    Tap(BuildingRow(1) + "PurchaseUpgrade");
    Press("Hide");
    Wait(1);
    EXPECT_FALSE(Exists("buildingsButton/upgradesButtonNotice"));
    Wait(32);
    EXPECT_TRUE(Exists("buildingsButton/upgradesButtonNotice"));
    Press("buildingsButton");
    EXPECT_EQ(Text(BuildingRow(1) + "costText"), "COMPLETE");
    // A finished construction keeps its place among the five until it is collected.
    EXPECT_EQ(Text("totalBuildersText"), "1/5 Constructions");
    PressMain(1);
    CloseNotices();
    Press("Hide");
    Wait(1);
    // With no materials and a minute left on the site, neither an affordable purchase nor a
    // finished construction remains for the notice to announce.
    Game().materials = 0;
    Site(1).SetBuildingEndTime(GetDriver().Now() + 60);
    Wait(MainThread::GAME_TICK);
    EXPECT_FALSE(Exists("buildingsButton/upgradesButtonNotice"));
    Press("buildingsButton");
    EXPECT_EQ(Text(BuildingRow(1) + "levelText"), "Lv.2");
    EXPECT_EQ(Text(BuildingRow(1) + "costText"), "Speed Up");
    EXPECT_EQ(Text("totalBuildersText"), "1/5 Constructions");
}

TEST_F(BuildingsTabTest, ARuinBlocksExpansionUntilItIsReplaced) {
    Open(SampleSave::Early);
    const std::string expand = "UpgradeExpansionMenuItem/";
    Game().materials = 20000;
    Press(expand + "PurchaseUpgrade");
    EXPECT_EQ(Text(expand + "costText"), "N/A");
    EXPECT_EQ(CurrentCamp().expansionLevel, 2);

    PressMain(2);
    EXPECT_EQ(Text("ConstructMenuItem#9/buildingDescText"), "Unlocked after founding Survivor Colony #3.");
    Press("ConstructMenuItem#1/PurchaseUpgrade");  // too dear
    // Price is no longer an obstacle, so only the lock can stop the next tap. The check after it
    // covers both refused attempts.
    Game().materials = 1e9;
    Tap("ConstructMenuItem#9/PurchaseUpgrade");  // locked
    EXPECT_EQ(Site(2).buildingIDReplace, 0);
    Press("ConstructMenuItem#0/PurchaseUpgrade");
    EXPECT_FALSE(Exists("ConstructPopup"));
    EXPECT_EQ(Text(BuildingRow(2) + "buildingNameText"), "2. STORAGE YARD");
    PressMain(2);
    EXPECT_FALSE(Exists("BasicConfirmPopupScript")) << "a new building cannot be sped up";

    // The construction must survive a restart, and then finish during the absence that follows.
    Quit();
    StartInCamp();
    LetTimePass(60);
    Press("buildingsButton");
    StartMiniEvent(3);
    PressMain(2);
    EXPECT_TRUE(Exists("FOUND 100 GOLD HAMMERS"));
    CloseNotices();
    EXPECT_EQ(Game().GetTotalStorage(), 70000);
    // Exactly the price is enough and leaves nothing. The land gained brings a ruin as number 3,
    // which blocks expansion again.
    Game().materials = CurrentCamp().GetUpgradeExpansionCost();
    Tap(expand + "PurchaseUpgrade");
    EXPECT_EQ(Game().GetMaterials(), 0);
    EXPECT_EQ(Text(BuildingRow(3) + "costText"), "REPLACE");
    EXPECT_EQ(Text(expand + "costText"), "N/A");
}

TEST_F(BuildingsTabTest, FiveConstructionsAreTheMostUntilOneIsCollected) {
    Open(SampleSave::Late);
    for (int number = 1; number <= 5; ++number) PressMain(number);
    // All five are finished by now but not collected, so the sixth is still refused. Collecting
    // number 3 frees the place it needs.
    LetTimePass(BuildingData::MAX_BUILD_TIME);
    PressMain(6);
    EXPECT_TRUE(Exists("MAX 5 CONSTRUCTIONS"));
    CloseNotices();
    PressMain(3);
    CloseNotices();
    PressMain(6);
    EXPECT_EQ(Text(BuildingRow(6) + "costText"), "Speed Up");
    EXPECT_EQ(Text(BuildingRow(3) + "levelText"), "Lv.26");
}

TEST_F(BuildingsTabTest, ASpeedUpIsPricedByTheTimeLeftWhenItIsConfirmed) {
    Open(SampleSave::Late);
    // The cases lie on either side of price steps: 599 seconds cost 5 gems and 601 cost 6. Even
    // after the 0.4 seconds of Press, 601 is still above 600.
    for (const auto& [seconds, gems] : {std::pair{181, "5"}, {599, "5"}, {601, "6"}, {28801, "53"}}) {
        OfferSpeedUp(seconds);
        EXPECT_TRUE(Text("popupDesc").ends_with(std::string("\n") + gems + " BLUE GEMS.")) << seconds;
        Press("OnDecline");
    }
    // Offered at 182 seconds, confirmed after 0.4 + 2 seconds with about 179.6 left. That
    // completes without a request to the shop, as the last check of this test shows.
    OfferSpeedUp(182);
    Wait(2);
    Press("OnConfirm");
    EXPECT_EQ(Text(BuildingRow(1) + "costText"), "COMPLETE");

    Game().SetGems(5);
    OfferSpeedUp(700);
    Press("OnConfirm");
    EXPECT_TRUE(Exists("REQUIRES 6 GEMS"));
    EXPECT_TRUE(Requests("shop.php").empty());
}

TEST_F(BuildingsTabTest, APaidSpeedUpHappensOnlyWhenTheServerAgrees) {
    Open(SampleSave::Late);
    Game().SetGems(50);
    // No answer, a refusal, and a balance that is not a number: each must leave both the
    // construction and the 50 gems as they were.
    const struct {
        const char* reply;
        const char* subtitle;
    } failures[] = {{"", "SERVER IS UNAVAILABLE"},
                    {R"({"error":"Not enough gems."})", "THERE WAS AN ERROR"},
                    {R"({"error":"","g":"many"})", "SERVER IS UNAVAILABLE"}};
    for (const auto& [reply, subtitle] : failures) {
        Reply("shop.php", reply);
        OfferSpeedUp(700);
        Press("OnConfirm");
        WaitFor(subtitle);
        CloseNotices();
        EXPECT_GT(Site(1).buildingEndTime, GetDriver().Now()) << reply;
        EXPECT_EQ(Game().GetGems(), 50);
    }

    Reply("shop.php", R"({"error":"","g":"44"})");
    // Held before confirming, so that the room can be entered anew between the request and its
    // answer. The 44 gems in the answer are 50 less the price of 6.
    HoldReplies("shop.php");
    OfferSpeedUp(700);
    Press("OnConfirm");
    EXPECT_EQ(Requests("shop.php").back()["si"], "speed_up");
    EXPECT_EQ(Requests("shop.php").back()["c"], "6");
    Game().GoToRoom();  // what was paid for is granted even to a screen that is gone
    Wait(1);
    ReleaseReplies("shop.php");
    Wait(1);
    Press("buildingsButton");
    EXPECT_EQ(Game().GetGems(), 44);
    EXPECT_EQ(Text(BuildingRow(1) + "costText"), "COMPLETE");
}

TEST_F(BuildingsTabTest, DemolitionLeavesARuinAndTakesItsBonusFromTheSurvivors) {
    Open(SampleSave::Late);
    Press(BuildingRow(1) + "ShowBuildingInfo");
    EXPECT_FALSE(Exists("DEMOLISH")) << "the headquarters stays";
    Press("BasicPopupScript/OnClose");

    // Starts after the headquarters. Site throws when a number has no building, so the search ends
    // even in a camp without a farm.
    int farm = 2;
    while (Site(farm).buildingID != BuildingDB::BUILDING_ID_FARM) ++farm;
    const double foodPerTap = Game().GetLeaderFoodPerTap("0:0");
    // Starts an upgrade first, so that the 0/5 below shows that demolition also gives up the
    // construction's place.
    PressMain(farm);
    Press(BuildingRow(farm) + "ShowBuildingInfo");
    Press("OnDontShow");
    Press("OnConfirm");
    EXPECT_EQ(Text(BuildingRow(farm) + "buildingNameText"), std::to_string(farm) + ". DESOLATE RUIN");
    EXPECT_EQ(Text(BuildingRow(farm) + "levelText"), "Lv.1");
    EXPECT_FALSE(Exists(BuildingRow(farm) + "bonusText"));
    EXPECT_EQ(Text("totalBuildersText"), "0/5 Constructions");

    Press("Hide");
    Press("survivorsButton");
    EXPECT_LT(Game().GetLeaderFoodPerTap("0:0"), foodPerTap);
    EXPECT_EQ(Text("UpgradeSurvivorMenuItem/foodText"),
              "+" + formatTinyCurrency(Game().GetLeaderFoodPerTap("0:0")) + "/tap");
}

TEST_F(BuildingsTabTest, AFullyGrownCampFoundsTheNextOnce) {
    Sample(SampleSave::Late);
    Set("tr", "1");
    StartInCamp();
    Press("buildingsButton");
    EXPECT_FALSE(Exists("UpgradeExpansionMenuItem"));
    // One short of the price must not found the camp, while the exact price does and leaves 0.
    Game().materials = RoomData::GetRoomCost(1) - 1;
    Tap("UnlockNewRoomMenuItem/PurchaseUpgrade");
    EXPECT_FALSE(Game().IsRoomUnlocked(1));

    Game().materials = RoomData::GetRoomCost(1);
    Tap("UnlockNewRoomMenuItem/PurchaseUpgrade");
    EXPECT_EQ(Game().GetMaterials(), 0);
    WaitFor("NEW CAMP UNLOCKED!!");
    CloseNotices();
    EXPECT_EQ(Text("distanceText"), "250 MILES AWAY");
    Press("buildingsButton");
    EXPECT_EQ(Count("UpgradeBuildingMenuItem"), 1);
    EXPECT_FALSE(Exists("UnlockNewRoomMenuItem"));

    // Back in the full camp the offer must be gone, since its next camp already exists.
    Press("GoToPreviousRoom");
    Press("buildingsButton");
    EXPECT_EQ(Count("UpgradeBuildingMenuItem"), 20);
    EXPECT_FALSE(Exists("UnlockNewRoomMenuItem"));
}

}  // namespace
}  // namespace ember

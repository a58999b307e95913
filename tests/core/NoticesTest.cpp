/*
 * Checks when notices reach the player and when they must wait. Notices enter a queue by way of
 * Game(), frames pass, and the title on screen tells which one came up; a press or the loss of the
 * popup then moves the queue on. The loading overlay is checked here too, by its alpha after set
 * waits, so the numbers depend on the length of its fade.
 */
#include "core/CoreTest.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

using ::testing::ElementsAre;

using NoticesTest = CoreTest;

TEST_F(NoticesTest, NoticesOpenOneAtATimeAndOutliveTheScene) {
    Boot(Settled());
    Game().ShowError("FIRST", "", "");
    Game().AddNotification({.type = NotificationData::TYPE_REWARD, .title = "SECOND"});
    Game().AddNotification({.type = NotificationData::TYPE_HELP, .title = "THIRD"});
    Wait(1);
    Do([] { Game().GoToShop(); });
    Step();
    EXPECT_EQ(Shown("popupTitle"), "FIRST");
    Press("OnClose");
    EXPECT_EQ(Shown("popupTitle"), "SECOND");
    EXPECT_THAT(fakes.audio.effects, ElementsAre("sfxButtonClickAlt", "sfxButtonClick", "sfxAchievement"));

    // SECOND is still open and no button of it is pressed, yet the queue must go on to THIRD
    // rather than wait for a close that cannot come.
    BasicPopupScript::Cleanup();
    Step();
    EXPECT_EQ(Shown("popupTitle"), "THIRD");
}

TEST_F(NoticesTest, EachKindOfSurvivorNoticeCanBeSwitchedOff) {
    Boot(Settled());
    Game().UpgradeSurvivor("0:0", 14);
    Game().AddNotification(
        {.type = NotificationData::TYPE_NEW_UNIT_UNLOCKED, .survivorData = *Game().GetSurvivorData("0:1")});
    Step();
    EXPECT_EQ(Shown("popupTitle"), "NEW PERK UNLOCKED");
    Press("OnDontShow");
    EXPECT_FALSE(Game().IsPerksUnlockedNotificationsEnabled());
    EXPECT_TRUE(Game().IsNewSurvivorNotificationsEnabled());
    Press("OnDontShow");
    EXPECT_FALSE(Game().IsNewSurvivorNotificationsEnabled());
}

TEST_F(NoticesTest, TheOverlayObeysTheLastCall) {
    Boot();
    const Object& overlay = *Game().loadingScreen;
    // Show comes 0.2 s after hide, in the middle of the fade, and must win. The second round
    // starts from a fade that was cut short, so leftovers of the first would show.
    for (int round = 0; round < 2; ++round) {
        Game().HideNowLoading();
        Wait(0.2f);
        Game().ShowNowLoading();
        Wait(1);
        EXPECT_TRUE(overlay.IsActive());
        EXPECT_EQ(overlay.alpha, 1);
    }
    Game().HideNowLoading();
    // After 0.25 s the alpha is about a half, so the fade takes about 0.5 s; the further 0.35 s
    // makes 0.6 s, just past its end.
    Wait(0.25f);
    EXPECT_NEAR(overlay.alpha, 0.5, 0.1);
    Wait(0.35f);
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(NoticesTest, ANoticeForACampWaitsForItsScreen) {
    Boot(Settled());
    int cleanups = 0;
    Game().hooks.scenePools = {[&] { ++cleanups; }};
    Game().UnlockRoom(1);
    FakeCamp::Open();
    Do([] { Game().GoToRoom(1, {.title = "WELCOME"}); });
    Wait(3);
    EXPECT_EQ(Game().GetCurrentRoom(), nullptr);
    EXPECT_EQ(Game().GetCurrentRoomID(), 1);
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(Shown("popupTitle"), "");

    // Further openings must neither drop the waiting notice nor add it again.
    FakeCamp::Open();
    FakeCamp::Open();
    EXPECT_EQ(Game().notifications.size(), 1U);
}

}  // namespace
}  // namespace ember

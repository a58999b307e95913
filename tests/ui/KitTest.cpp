/*
 * Tests the shared UI pieces (pooled effects, popups, menu panels, dropdowns and music) through
 * taps and simulated frames. Waits stand for the length of an animation or a pause, and results
 * are read from the objects, from callbacks or from the fake audio.
 */
#include <gmock/gmock.h>

#include "support/StageTest.h"
#include "ui/BGMManager.h"
#include "ui/controls/CustomDropdown.h"
#include "ui/controls/MenuPanel.h"
#include "ui/effects/TapEffects.h"
#include "ui/popups/BasicConfirmPopupScript.h"
#include "ui/popups/BasicPopupScript.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using ::testing::ElementsAre;
using KitTest = StageTest;

TEST_F(KitTest, APoolFillsInBatchesGrowsOnDemandAndGetsEverythingBack) {
    TapCircleScript::InitPool();
    TapCircleScript::InitPool();
    // The second InitPool added nothing, as a full batch of 8 was still idle.
    EXPECT_EQ(TapCircleScript::IdleCount(), 8u);
    // One more than the batch holds, so the ninth has to be made on demand. All nine are back
    // after a second.
    for (int tap = 0; tap < 9; ++tap) TapCircleScript::Take(Scene()).Init(0, 0);
    Wait(1);
    EXPECT_EQ(TapCircleScript::IdleCount(), 9u);

    for (int tap = 0; tap < 6; ++tap) TapCircleScript::Take(Scene()).Init(0, 0);
    TapCircleScript::InitPool();
    // Six of the nine are out, leaving 3 idle, and InitPool adds a batch of 8. Leaving the scene
    // then returns the six, which makes 17.
    EXPECT_EQ(TapCircleScript::IdleCount(), 11u);
    LeaveScene();
    EXPECT_EQ(TapCircleScript::IdleCount(), 17u);
    EXPECT_EQ(TapCircleScript::ActiveCount(), 0u);
}

TEST_F(KitTest, APoolListsAnInstanceOnceAndNeverHandsOutOneThatIsGone) {
    TextDropScript& first = TextDropScript::GetInstance();
    first.HideUI();
    // Hiding twice must not list the instance twice, or two later callers could be handed the same
    // one.
    first.HideUI();
    EXPECT_EQ(TextDropScript::IdleCount(), 1u);
    engine.Dispatch([&] { first.GetObject().Destroy(); });
    EXPECT_EQ(TextDropScript::IdleCount(), 0u);
    TextDropScript::Take(Scene()).Init(0, 0, "iconFood", "+1");
    Wait(2);
    EXPECT_EQ(TextDropScript::IdleCount(), 1u);
}

TEST_F(KitTest, AQuestionIsAnsweredOnceAndShieldsWhatIsUnderItUntilItIsGone) {
    int bought = 0;
    int tappedUnder = 0;
    Object& under = Scene().AddLayer("camp");
    theme::Tappable(under, {"OnRoomTap", [&] { ++tappedUnder; }});
    auto& popup =
        BasicConfirmPopupScript::Ask(Scene(), {.title = "BUY?"}, {"YES", [&] { ++bought; }}, {"NO"});
    popup.ShowCurrency("iconGem", "5");
    // Lands on the popup's shield, although the popup has only just opened.
    Tap(under);
    Wait(0.4f);
    const Object& yes = popup.confirmButtonText->GetObject();
    Tap(yes);
    Tap(yes);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(tappedUnder, 0);
    // One sound in all: neither the shielded tap nor the second tap on YES made another.
    EXPECT_THAT(fakes.audio.effects, ElementsAre("sfxButtonClick"));

    Wait(0.4f);
    Tap(under);
    EXPECT_EQ(tappedUnder, 1);
    // The same instance is handed out again, so the price shown for the last question must be
    // hidden and the cancel button ready.
    ASSERT_EQ(&BasicConfirmPopupScript::GetInstance(), &popup);
    EXPECT_TRUE(popup.cancelButton->IsActiveSelf());
    EXPECT_FALSE(popup.currencyContainer->IsActiveSelf());
}

TEST_F(KitTest, OnlySomeNoticesOfferNotToBeShownAgain) {
    auto& popup = BasicPopupScript::Take(Scene());
    for (int type = -1; type <= 9; ++type) {
        popup.SetData(type, "TITLE", {}, {}, "", "");
        EXPECT_EQ(popup.dontShowButton->IsActiveSelf(), type == -1 || type == 3 || type == 4 || type == 9)
            << type;
    }
    // The loop above left the popup at type 9, so that is the type the second callback receives;
    // the first callback, which would add 0, is not called.
    std::vector<int> calls;
    popup.Show([&] { calls.push_back(0); }, [&](int type) { calls.push_back(type); });
    Wait(0.4f);
    Tap(*popup.dontShowButton);
    EXPECT_THAT(calls, ElementsAre(9));
}

TEST_F(KitTest, OpeningAMenuPanelWhileItClosesCallsTheClosingOff) {
    struct Tab : MenuPanel {
        void Build() override { container = &GetObject().AddChild("container", {0, -200}); }
        void RefreshCamp() override {}
        using MenuPanel::container;
    };
    auto& tab = Scene().Spawn<Tab>();
    tab.Hide();
    // Three frames, too few for the closing to finish, so Show meets a panel that is still on its
    // way out.
    Wait(0.1f);
    tab.Show();
    Wait(1);
    EXPECT_TRUE(tab.IsActive());
    // Back exactly at the place Build gave it, with no offset left over from the interrupted
    // closing.
    EXPECT_EQ(tab.container->position.y, -200);
    tab.Hide();
    Wait(1);
    EXPECT_FALSE(tab.IsActive());
}

TEST_F(KitTest, ADropdownReportsOnlyANewEnabledChoice) {
    auto& list = Scene().AddChild("list", {0, 300, 300, 64}).Add<CustomDropdown>();
    std::vector<int> chosen;
    list.dropdownCallback = [&](int id) { chosen.push_back(id); };
    for (const int id : {10, 20, 30}) list.AddItem(id, "option", id != 30);
    // Row 0 is already the choice and row 2 is disabled, so of the three taps only row 1 reports,
    // with id 20.
    for (const int row : {0, 2, 1}) {
        Tap(list.GetObject());
        Tap(*list.GetObject().Children().back()->Children()[row]);
    }
    // Takes a row and not an id. Selecting from code is reported even for the disabled row, which
    // adds 30.
    list.SelectItem(2);
    EXPECT_THAT(chosen, ElementsAre(20, 30));
}

TEST_F(KitTest, TracksFollowInTurnAndTheSwitchesSilenceEverything) {
    BGMManager& music = BGMManager::GetInstance();
    music.Play();
    Wait(12);
    for (int track = 0; track < 2; ++track) {
        // The fake never ends a track by itself. The wait that follows outlasts the pause before
        // the next one.
        fakes.audio.bPlaying = false;
        Wait(5.1f);
    }
    // The order is left open, but each of the three tracks must have played once before any
    // repeats.
    EXPECT_THAT(fakes.audio.tracks, ::testing::UnorderedElementsAre("bgm1", "bgm2", "bgm3"));

    SoundSwitches::BGM_ENABLED = false;
    SoundSwitches::SFX_ENABLED = false;
    music.Stop();
    AssetManager::PlayTapSFX();
    // As long as the first wait, so a track still due to follow would have started by now.
    Wait(12);
    EXPECT_FALSE(fakes.audio.bPlaying);
    EXPECT_TRUE(fakes.audio.effects.empty());
}

}  // namespace
}  // namespace ember

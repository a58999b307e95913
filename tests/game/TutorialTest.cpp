/*
 * Plays the whole tutorial through the game's own controls, then plays it again with restarts,
 * exiled recruits and wasteful detours to show that the end stays within reach. The tutorial state
 * held by MainThread steers everything: PlayStep reads it to choose the taps, and PlayUpTo demands
 * that each step raise it by exactly one. Smaller helpers open the right panel, earn food until a
 * purchase succeeds and walk through other scenes back to the camp. The detours are run by a
 * parameterised fixture that inherits the same helpers.
 */
#include "GameTest.h"
#include "camp/tutorial/TutorialScript.h"
#include "core/MainThread.h"
#include "platform/DateTime.h"

namespace ember {
namespace {

/// Plays the tutorial as a new player would: by tapping where the hand points, when there is one.
class TutorialTest : public GameTest {
protected:
    static MainThread& Game() { return MainThread::GetInstance(); }
    static int Step() { return Game().GetTutorialState(); }

    /// Checks that a fingertip stops just short of the control, or that the hand lies on it, and that nothing
    /// of the tutorial's covers it.
    void TapPointedAt(const std::string& selector) {
        Wait(0.8);
        const Rect control = GetDriver().Find(selector).ScreenRect();
        // Several hands may be shown, and one good one is enough. The point at -24 must lie inside
        // the control in either case. Then either the point at 24 is inside too, so the whole hand
        // lies on it, or the hand's origin is outside, so only the tip reaches in. A hand with its
        // origin inside and its far end hanging out fails.
        EXPECT_TRUE(std::ranges::any_of(GetDriver().FindAll("tutorial/hand"),
                                        [&](const Object* hand) {
                                            const bool bOnIt = control.Contains(hand->LocalToScreen({0, 24}));
                                            return (bOnIt || !control.Contains(hand->LocalToScreen({}))) &&
                                                   control.Contains(hand->LocalToScreen({0, -24}));
                                        }))
            << "no hand points at " << selector << " in step " << Step();
        // Either paper may be absent at a given step, so its rectangle is asked for only after
        // Exists.
        for (const char* paper : {"narratorTalk", "objectiveStrip"}) {
            if (Exists(paper)) {
                EXPECT_FALSE(control.Overlaps(GetDriver().Find(paper).ScreenRect()));
            }
        }
        // The checks above use EXPECT, so a misplaced hand is reported and the tap still goes to
        // the control itself, which lets the tutorial move on.
        Tap(selector);
        Wait(0.4);
    }

    // An open tab is left alone, since a tap on Hide would close it. TryTap is used because there
    // may be no other panel to hide.
    void OpenTab(const std::string& tab, const std::string& button) {
        if (Exists(tab)) return;
        if (TryTap("Hide")) Wait(0.5);
        Tap(button);
        Wait(0.5);
    }
    void OpenSurvivors() { OpenTab("upgradeSurvivorPanel", "survivorsButton"); }
    void OpenBuildings() { OpenTab("upgradeBuildingPanel", "buildingsButton"); }

    // Touches a fixed spot on the screen, not a named control. At 0.07 seconds a tap, 30 taps take
    // about 2.1 seconds of game time.
    void GatherFood(int taps) {
        for (int i = 0; i < taps; ++i) {
            GetDriver().Touch({320, 440});
            Wait(0.07);
        }
    }

    /// Gathers food and tries to spend it, until that has worked.
    void BuyUntil(const std::string& row, const std::function<bool()>& isDone) {
        // The goal is tested before each attempt, so one already met costs no tap. An attempt that
        // the food does not cover is simply repeated after ten more taps. The limit of 300 tries,
        // or 3,000 taps for food, turns an endless loop into a failure; ASSERT_LT leaves only this
        // function, so the caller still carries on.
        OpenSurvivors();
        for (int tries = 0; !isDone(); ++tries) {
            ASSERT_LT(tries, 300) << row << " leads nowhere in step " << Step();
            Tap(row + "/PurchaseUpgrade");
            GatherFood(10);
            if (Exists("popupContainer/OnClose")) CloseNotices();
        }
    }
    void LevelLeaderTo(int level) {
        BuyUntil("UpgradeSurvivorMenuItem", [=] { return Game().GetSurvivorLevel("0:0") >= level; });
    }
    // One free place is enough: with 4 survivors and room for 4 it buys, with room for 5 it buys
    // nothing. BuyUntil opens the survivors panel in both cases, and Recruit relies on that for
    // its next tap.
    void MakeRoom() {
        BuyUntil("UpgradePopulationMenuItem",
                 [] { return Game().GetMaxPopulation(0) > Game().GetPopulation(0); });
    }
    void UseRadio() {
        Tap("UseCommonRadio");
        CloseNotices();
    }
    // Room has to come first. The tap on the summon row then opens the popup in which UseRadio
    // finds its button.
    void Recruit() {
        MakeRoom();
        Tap("SummonSurvivorMenuItem/PurchaseUpgrade");
        Wait(0.5);
        UseRadio();
    }

    // The button that starts a building also finishes it, so the same row is tapped again after a
    // minute.
    void FinishBuilding(const std::string& row) {
        Wait(60);
        Tap(row + "/PurchaseUpgrade");
    }

    void BuildStorageYard() {
        OpenBuildings();
        Tap("UpgradeExpansionMenuItem/PurchaseUpgrade");
        Wait(0.5);
        EXPECT_FALSE(Exists("UpgradeExpansionMenuItem"));
        Tap("REPLACE");
        Wait(0.6);
        Tap("ConstructMenuItem/PurchaseUpgrade");
        Wait(0.6);
        // The new yard may be listed first or second, so its row is found by its label before it
        // is finished.
        const bool bYardFirst = Exists("UpgradeBuildingMenuItem#0/2. STORAGE YARD");
        FinishBuilding(bYardFirst ? "UpgradeBuildingMenuItem#0" : "UpgradeBuildingMenuItem#1");
    }

    // Walks from the camp to the heroes and back. The buttons are listed in the order in which
    // their screens appear, and notices are closed before each tap because one could lie over the
    // button. Waiting for RoomScene at the end lets the next step begin in the camp.
    void AssignHero() {
        if (Exists("upgradeBuildingPanel")) TapPointedAt("upgradeBuildingPanel/Hide");
        Wait(1.5);
        TapPointedAt("GoToHeroes");
        WaitFor("HeroSelectItem");
        for (const char* button : {"HeroSelectItem", "OnAssign", "SetToTeamLeader", "OnBack"}) {
            Wait(1);
            CloseNotices();
            Tap(button);
        }
        WaitFor("RoomScene");
    }

    void StartMission() {
        TapPointedAt("GoToQuests");
        for (const char* button : {"OnExplore", "AvailableQuestMenuItem", "OnConfirm", "OnBack"}) {
            Wait(1);
            CloseNotices();
            Tap(button);
        }
        WaitFor("RoomScene");
    }

    // Does what the current step asks, and leaves it to PlayUpTo to check that the state moved.
    // Steps where the hand should show the way use TapPointedAt; those that need saving up use the
    // buying loops.
    void PlayStep() {
        switch (Step()) {
            case TutorialScript::STATE_COLLECT_FOOD:
                // At this step the bar with the panel buttons must still be hidden, and the hand
                // points at the open screen, so there is no control for TapPointedAt to measure.
                EXPECT_FALSE(Exists("botBar"));
                EXPECT_TRUE(Exists("tutorialPointer_tapOnScreen/hand"));
                GatherFood(30);
                break;
            case TutorialScript::STATE_OPEN_SURVIVOR_PANEL:
                TapPointedAt("survivorsButton");
                TapPointedAt("UpgradeSurvivorMenuItem/PurchaseUpgrade");
                break;
            case TutorialScript::STATE_UPGRADE_LEADER_TO_LEVEL_5: LevelLeaderTo(5); break;
            case TutorialScript::STATE_UPGRADE_POPULATION:
                OpenSurvivors();
                TapPointedAt("UpgradePopulationMenuItem/PurchaseUpgrade");
                break;
            case TutorialScript::STATE_RECRUIT_SURVIVOR:
                OpenSurvivors();
                TapPointedAt("SummonSurvivorMenuItem/PurchaseUpgrade");
                EXPECT_FALSE(Exists("tutorial/hand")) << "no hand points through a popup";
                UseRadio();
                break;
            case TutorialScript::STATE_UPGRADE_LEADER_TO_LEVEL_20: LevelLeaderTo(20); break;
            case TutorialScript::STATE_RECRUIT_SURVIVOR_2:
                // Counts from the survivors already there: with 2 it calls two more, and with 4 it
                // calls none.
                for (int recruits = Game().GetPopulation(0); recruits < 4; ++recruits) Recruit();
                break;
            case TutorialScript::STATE_UPGRADE_HQ:
                // The survivors panel is still open when the recruits have just been called, but
                // may be shut after a restart, so both are accepted.
                if (Exists("upgradeSurvivorPanel")) TapPointedAt("upgradeSurvivorPanel/Hide");
                TapPointedAt("buildingsButton");
                TapPointedAt("UpgradeBuildingMenuItem/PurchaseUpgrade");
                FinishBuilding("UpgradeBuildingMenuItem");
                break;
            case TutorialScript::STATE_BUY_STORAGE_YARD: BuildStorageYard(); break;
            case TutorialScript::STATE_GO_TO_TEAMS: AssignHero(); break;
            // Any state without a case of its own is played as the mission. If that does not
            // advance it, the check in PlayUpTo fails.
            default: StartMission(); break;
        }
        CloseNotices();
    }

    void PlayUpTo(
        int last, const std::function<void()>& afterEachStep = [] {}) {
        // The last state is reached but not played: from 3 up to 5, steps 3 and 4 are played. The
        // counter is not read again after afterEachStep, so a restart that put the tutorial back
        // or forward would show up as a mismatch at the next step. If the state is already at or
        // past the last one, nothing happens.
        for (int step = Step(); step < last; ++step) {
            PlayStep();
            ASSERT_EQ(Step(), step + 1);
            afterEachStep();
        }
    }

    // The second session goes on from what the first one saved, which puts the stored step to the
    // test.
    void Reopen() {
        Quit();
        StartInCamp();
    }

    static int Radios() { return static_cast<int>(Game().GetItemQty(ItemDB::ITEM_ID_BASIC_RADIO_CALL)); }

    /// Asks to exile the survivor of a row from its details popup; the tutorial says why it keeps everyone.
    void TryExile(int row) {
        const int before = Game().GetPopulation(0);
        Tap("UpgradeSurvivorMenuItem#" + std::to_string(row) + "/OnShowDetails");
        Wait(0.5);
        Tap("OnExile");
        Wait(0.5);
        // If the game asks for confirmation where it should refuse, the confirmation is given, so
        // that the population count at the end shows whether anybody really left. A refusal leaves
        // two popups to close, first its own and then the survivor's details.
        if (Exists("BasicConfirmPopupScript/OnConfirm")) {
            Tap("BasicConfirmPopupScript/OnConfirm");
        } else {
            EXPECT_EQ(Text("BasicPopupScript/popupSubtitle"), "NOT WHILE WE'RE STARTING OUT!");
            Tap("BasicPopupScript/OnClose");
            Wait(0.5);
            Tap("SurvivorDataPopup/OnClose");
        }
        Wait(0.5);
        EXPECT_EQ(Game().GetPopulation(0), before) << "a survivor left in step " << Step();
    }
    void ExileEveryone() {
        OpenSurvivors();
        // Goes from the last row up, so that a survivor who did leave would not shift the rows
        // still to be tried. With 4 survivors the rows are 3, 2 and 1; row 0 is the leader's.
        for (int row = Game().GetPopulation(0) - 1; row >= 1; --row) TryExile(row);
        Tap("UpgradeSurvivorMenuItem#0/OnShowDetails");
        Wait(0.5);
        EXPECT_FALSE(Exists("SurvivorDataPopup/OnExile")) << "the leader never leaves";
        Tap("SurvivorDataPopup/OnClose");
        Wait(0.5);
    }
    /// Calls radios while there are any, buying room for food while its price fits in the storage.
    void CallEveryRadio() {
        OpenSurvivors();
        while (Radios() > 0) {
            // Food cannot be saved beyond the storage, so a dearer room could never be bought and
            // MakeRoom would run into its limit of tries.
            const bool bCanMakeRoom =
                Exists("UpgradePopulationMenuItem") &&
                Game().GetRoomData(0)->GetUpgradePopulationCost() <= Game().GetTotalStorage();
            // A free place is used whatever the next one costs. With 4 of 4 places taken and no
            // way to buy a fifth, the loop ends with radios left over.
            if (Game().GetMaxPopulation(0) <= Game().GetPopulation(0) && !bCanMakeRoom) break;
            Recruit();
            OpenSurvivors();
        }
    }
    /// Levels every survivor but the leader with what food there is.
    void FeedEveryoneElse() {
        OpenSurvivors();
        // Ten attempts go to each survivor after the leader. TryTap is used because the food may
        // run out at any point, which is no failure here.
        for (int row = 1; row < Game().GetPopulation(0); ++row) {
            for (int level = 0; level < 10; ++level) {
                TryTap("UpgradeSurvivorMenuItem#" + std::to_string(row) + "/PurchaseUpgrade");
                CloseNotices();
            }
        }
    }
    /// Upgrades the headquarters for as long as the materials last.
    void PourMaterialsIntoHeadquarters() {
        // Early steps do not show this button yet, and there is nothing to spend then.
        if (!Exists("buildingsButton")) return;
        for (;;) {
            OpenBuildings();
            const double before = Game().GetMaterials();
            TryTap("UpgradeBuildingMenuItem#0/PurchaseUpgrade");
            Wait(0.5);
            CloseNotices();
            // A drop in materials is the sign that an upgrade was bought. Without one the loop
            // ends, so each further pass has spent something.
            if (Game().GetMaterials() >= before) return;
            // Ten minutes away let the upgrade run its time; the tap that follows finishes it and
            // frees the row for the next one.
            Away(600);
            CloseNotices();
            OpenBuildings();
            Tap("UpgradeBuildingMenuItem#0/PurchaseUpgrade");
            CloseNotices();
        }
    }

public:
    /// What a player may do at a step to make the rest harder; it can pass steps on the way.
    void DoEverythingWrong() {
        // At the first step there are no panels to misuse, so only the restart is left to try.
        if (Step() >= TutorialScript::STATE_OPEN_SURVIVOR_PANEL) {
            CallEveryRadio();
            FeedEveryoneElse();
            ExileEveryone();
            PourMaterialsIntoHeadquarters();
        }
        Reopen();
    }
    /// A player who dislikes each new recruit tries to send it away and call another.
    void SwapRecruits() {
        OpenSurvivors();
        for (int swaps = 0; swaps < 4; ++swaps) {
            const int before = Game().GetPopulation(0);
            TryExile(before - 1);
            // An unchanged count means that the exile was refused. No place has come free, so no
            // radio is spent on a replacement.
            if (Game().GetPopulation(0) == before) continue;
            Tap("SummonSurvivorMenuItem/PurchaseUpgrade");
            Wait(0.5);
            UseRadio();
            OpenSurvivors();
        }
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedToTheEnd) {
    StartInCamp();
    // Stops before the first recruit, to see that the five radios are there and that the heroes'
    // button does not leave the camp yet.
    PlayUpTo(TutorialScript::STATE_RECRUIT_SURVIVOR);
    EXPECT_EQ(Game().GetItemQty(ItemDB::ITEM_ID_BASIC_RADIO_CALL), 5);
    Tap("Hide");
    Wait(0.5);
    Tap("GoToHeroes");
    EXPECT_EQ(Scene(), "RoomScene") << "it is too early for heroes";

    PlayUpTo(TutorialScript::STATE_COMPLETE);
    EXPECT_EQ(Get("tm"), "0");
    EXPECT_TRUE(Text("miniNarratorText").ends_with("Keep on upgrading survivors and have fun!"));
    // The closing words stay for a while after the last step, so the tutorial's objects are looked
    // for only after 21 seconds. By then the controls listed below must be on screen.
    Wait(21);
    EXPECT_FALSE(Exists("tutorial"));
    for (const char* control : {"GoToShop", "GoToTokens", "GoToMoreOptions", "ZoomIn", "ZoomOut", "statsBar"})
        EXPECT_TRUE(Exists(control)) << control;
}

TEST_F(TutorialTest, ARestartAfterAnyStepLeavesAWayForward) {
    StartInCamp();
    // The restart also follows the final step, so the check below sees a session that began with
    // the tutorial already complete.
    PlayUpTo(TutorialScript::STATE_COMPLETE, [&] { Reopen(); });
    EXPECT_FALSE(Exists("tutorial"));
}

TEST_F(TutorialTest, AStepsRewardIsPaidAgainOnlyWhileItIsTheLastStepDone) {
    struct Return {
        int step;
        const char* survivors;
        const char* camp;
        const char* materials;
        std::vector<std::string> rewards;
    };
    constexpr const char* LEADER_AT_5 = R"({"0:0":"0:0|0|0|0|0|5|1|1|1|0|100|100"})";
    constexpr const char* FOUR_AT_20 =
        R"({"0:0":"0:0|0|0|0|0|20|1|1|1|0|100|100", "0:1":"0:1|7|11|1|0|5|2|4|30|24|50|50",)"
        R"( "0:2":"0:2|14|22|2|0|4|3|7|30|24|50|50", "0:3":"0:3|21|33|3|1|3|4|10|60|48|100|100"})";
    // The last two cases differ only in their materials: at step 8 with none stored the 7,500 are
    // paid at the start, and with 5,000 stored nothing is paid.
    const std::vector<Return> returns{
        {4, LEADER_AT_5, "0:1:1:1:1:16;3;4;1#17;4;0;1", "0", {"YOU GOT 2,500 FOOD!!"}},
        {5, LEADER_AT_5, "0:1:1:2:1:16;3;4;1#17;4;0;1", "0", {"YOU GOT 5 BASIC RADIOS!!"}},
        {8, FOUR_AT_20, "0:1:1:4:4:16;3;4;1#17;4;0;1", "0", {"YOU GOT 7,500 MATERIALS!!"}},
        {8, FOUR_AT_20, "0:1:1:4:4:16;3;4;1#17;4;0;1", "5000", {}},
    };
    for (const Return& back : returns) {
        Set("tm", "1");
        Set("ts", std::to_string(back.step));
        Set("f", "0");
        Set("m", back.materials);
        Set("sd0", back.survivors);
        Set("rd0", back.camp);
        Start();
        WaitFor("RoomScene");
        std::vector<std::string> rewards;
        // Popups may follow one another, so each pass waits before it looks. All of them are
        // closed, but only those titled as a reward are collected, in the order shown.
        for (Wait(0.6); Exists("popupContainer/OnClose"); Wait(0.6)) {
            if (Text("popupContainer/popupTitle") == "HERE'S A REWARD!")
                rewards.push_back(Text("popupContainer/popupSubtitle"));
            Tap("popupContainer/OnClose");
        }
        EXPECT_EQ(rewards, back.rewards) << "step " << back.step << ", materials " << back.materials;
        // Paying a reward again must not move the tutorial on.
        EXPECT_EQ(Step(), back.step);
        Quit();
    }
}

TEST_F(TutorialTest, ExilingTheRecruitsIsNoDeadEnd) {
    // Removes the last survivor in the room through MainThread, because the tutorial's own popup
    // refuses an exile.
    const auto exile = [] {
        Game().RemoveSurvivor(*Game().GetSurvivorData(Game().GetRoomSurvivors(0)->back()));
    };
    StartInCamp();
    PlayUpTo(TutorialScript::STATE_RECRUIT_SURVIVOR_2);
    // Five radios were paid and the first recruit used one, which leaves these four. Each round
    // removes a survivor and calls another, so the radios go without the camp growing, and the
    // step must still be possible to finish.
    for (int radios = 4; radios > 0; --radios) {
        exile();
        // The removal went past the controls, so the room is refreshed before Recruit taps its
        // rows.
        Game().GetCurrentRoom()->Refresh();
        Recruit();
    }
    PlayUpTo(TutorialScript::STATE_UPGRADE_HQ);

    // Now a survivor goes missing after the recruiting step is done; after a restart the
    // headquarters step must still play as usual.
    exile();
    Reopen();
    PlayUpTo(TutorialScript::STATE_BUY_STORAGE_YARD);
}

/// A step, and what a player does there before playing on.
struct Detour {
    int step;
    const char* name;
    // The methods named here have to be public in TutorialTest, since Detours takes their
    // addresses from outside the class.
    void (TutorialTest::*take)();
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Detour.
// Without it, a failure would print the parameter as raw bytes.
void PrintTo(const Detour& detour, std::ostream* out) {
    *out << detour.name << " at step " << detour.step;
}

class TutorialDetourTest : public TutorialTest, public testing::WithParamInterface<Detour> {};

TEST_P(TutorialDetourTest, LeavesAWayToTheEnd) {
    StartInCamp();
    PlayUpTo(GetParam().step);
    (this->*GetParam().take)();
    // The state is read afresh because a detour can pass steps. The radios are counted before the
    // day away, so that nothing earned later can hide a shortage.
    if (Step() >= TutorialScript::STATE_RECRUIT_SURVIVOR &&
        Step() <= TutorialScript::STATE_RECRUIT_SURVIVOR_2) {
        EXPECT_GT(Radios(), 0) << "a step that wants recruits has left none to call in step " << Step();
    }
    // Whatever was spent, a patient player earns it again.
    Away(SECONDS_PER_DAY);
    Reopen();
    PlayUpTo(TutorialScript::STATE_COMPLETE);
    EXPECT_EQ(Get("tm"), "0");
}

std::vector<Detour> Detours() {
    std::vector<Detour> detours = {
        {TutorialScript::STATE_UPGRADE_LEADER_TO_LEVEL_20, "SwapRecruits", &TutorialTest::SwapRecruits},
        {TutorialScript::STATE_RECRUIT_SURVIVOR_2, "SwapRecruits", &TutorialTest::SwapRecruits}};
    // One detour for each state that can be played; the final state is left out, as nothing
    // follows it.
    for (int step = TutorialScript::STATE_COLLECT_FOOD; step < TutorialScript::STATE_COMPLETE; ++step)
        detours.push_back({step, "DoEverythingWrong", &TutorialTest::DoEverythingWrong});
    return detours;
}

INSTANTIATE_TEST_SUITE_P(EachStep, TutorialDetourTest, testing::ValuesIn(Detours()),
                         [](const testing::TestParamInfo<Detour>& info) {
                             // Test names must be unique within the suite, and both detours occur
                             // at several steps, so the step number is part of the name.
                             return std::string(info.param.name) + "AtStep" + std::to_string(info.param.step);
                         });

}  // namespace
}  // namespace ember

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "GameTest.h"
#include "core/MainThread.h"
#include "data/items/ItemDB.h"
#include "data/techs/TechDB.h"
#include "platform/scene/Object.h"

namespace ember {
namespace {

/// A small bot that plays a new game from its first tap: it follows the tutorial's hand, then grows its
/// camps greedily, sends missions, and stays away while the stores fill. It only taps, waits and stays away,
/// and reads the game to decide, never setting a stored value. EMBER_BOT_TRACE=1 logs its progress.
class PlayThroughTest : public GameTest {
protected:
    static MainThread& Game() { return MainThread::GetInstance(); }

    static int TechLevels() {
        int levels = 0;
        for (const auto& [id, tech] : MainThread::GetTechDB().DATABASE) levels += Game().GetTechLevel(id);
        return levels;
    }

    void Log(const std::string& what) {
        if (!std::getenv("EMBER_BOT_TRACE")) return;
        std::fprintf(stderr, "[day %.2f] %s: food %.3g, materials %.3g of %.3g, %d camps\n",
                     (GetDriver().Now() - startedAt_) / 86400, what.c_str(), Game().GetFood(),
                     Game().GetMaterials(), Game().GetTotalMaterialStorage(), Game().GetTotalRooms());
    }

    /// Notices come one at a time, each as the last is closed.
    void CloseTheNotices() {
        for (int open = Count("popupContainer/OnClose"); open > 0; open = Count("popupContainer/OnClose")) {
            Tap("popupContainer/OnClose#" + std::to_string(open - 1));
            Wait(0.4);
        }
    }

    /// A recruit's popup wants a radio call, a mission's results their OKAY; the rest are notices.
    void AnswerPopups() {
        Wait(0.4);
        if (Exists("SummonSurvivorPopup")) {
            const std::pair<int, const char*> radios[] = {
                {ItemDB::ITEM_ID_SUPER_RADIO_CALL, "UseHeroicRadio"},
                {ItemDB::ITEM_ID_GOLDEN_RADIO_CALL, "UseRareRadio"},
                {ItemDB::ITEM_ID_BLUE_RADIO_CALL, "UseUncommonRadio"},
                {ItemDB::ITEM_ID_BASIC_RADIO_CALL, "UseCommonRadio"}};
            const auto held = std::ranges::find_if(
                radios, [](const auto& radio) { return Game().GetItemQty(radio.first) > 0; });
            TryTap(held == std::end(radios) ? "SummonSurvivorPopup/OnClose" : held->second);
        }
        CloseTheNotices();
        if (Exists("OKAY") && TryTap("OKAY")) CloseTheNotices();
    }

    /// Taps each button in turn, answering whatever each brings up.
    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            AnswerPopups();
            Tap(button);
            Wait(1);
        }
        AnswerPopups();
    }

    void GoBackToTheCamp() {
        for (int tries = 0; tries < 5 && Scene() != "RoomScene"; ++tries) {
            AnswerPopups();
            if (!TryTap("OnBack")) break;
            Wait(2);
        }
        WaitFor("RoomScene");
    }

    // In the camp

    void GatherFood(int taps) {
        if (!Exists("tapButtonCanvas")) return;
        for (int i = 0; i < taps; ++i) {
            GetDriver().Touch({320, 440});
            Wait(0.07);
        }
    }

    /// Touches just beyond the tutorial's fingertip, where the control that it means is.
    bool FollowTheHand() {
        for (const Object* hand : GetDriver().FindAll("tutorial/hand")) {
            GetDriver().Touch(hand->LocalToScreen({0, -24}));
            Wait(0.6);
            return true;
        }
        return false;
    }

    void CloseTab() {
        for (const char* panel : {"upgradeSurvivorPanel/Hide", "upgradeBuildingPanel/Hide"}) {
            if (Exists(panel) && TryTap(panel)) Wait(0.6);
        }
    }
    /// Fails for a tab that the tutorial keeps closed.
    bool OpenTab(const std::string& panel, const std::string& button) {
        if (Exists(panel)) return true;
        CloseTab();
        if (!Exists(button) || !TryTap(button)) return false;
        Wait(0.6);
        return true;
    }

    /// Every survivor up as far as the food goes, a place for one more, and a recruit for it.
    void GrowThePopulation() {
        if (!OpenTab("upgradeSurvivorPanel", "survivorsButton")) return;
        for (int i = Count("UpgradeSurvivorMenuItem") - 1; i >= 0; --i) {
            const std::string button = "UpgradeSurvivorMenuItem#" + std::to_string(i) + "/PurchaseUpgrade";
            if (!TryTap(button)) {  // a perk's notice is in the way
                AnswerPopups();
                TryTap(button);
            }
        }
        AnswerPopups();
        if (Exists("UpgradePopulationMenuItem")) TryTap("UpgradePopulationMenuItem/PurchaseUpgrade");
        AnswerPopups();
        const int camp = Game().GetCurrentRoomID();
        if (Game().GetPopulation(camp) < Game().GetMaxPopulation(camp) && Exists("SummonSurvivorMenuItem") &&
            TryTap("SummonSurvivorMenuItem/PurchaseUpgrade")) {
            AnswerPopups();
        }
    }

    /// Land first, then a new camp; while saving for one, only storage is worth building up.
    void Build() {
        if (!OpenTab("upgradeBuildingPanel", "buildingsButton")) return;
        if (Exists("UpgradeExpansionMenuItem")) TryTap("UpgradeExpansionMenuItem/PurchaseUpgrade");
        AnswerPopups();
        if (Exists("UnlockNewRoomMenuItem") && TryTap("UnlockNewRoomMenuItem/PurchaseUpgrade")) {
            Wait(3);
            AnswerPopups();
            if (!OpenTab("upgradeBuildingPanel", "buildingsButton")) return;
        }
        const bool bSaving = Exists("UnlockNewRoomMenuItem");
        for (int i = Count("UpgradeBuildingMenuItem") - 1; i >= 0; --i) {
            const std::string row = "UpgradeBuildingMenuItem#" + std::to_string(i);
            const bool bWorthIt = !bSaving || std::ranges::any_of(Texts(row), [](const std::string& text) {
                return text.find("STORAGE") != std::string::npos || text == "COMPLETE";
            });
            if (!bWorthIt) continue;
            TryTap(row + "/PurchaseUpgrade");
            Wait(0.4);
            if (Exists("ConstructPopup")) {  // on a ruin: the first building offered is storage
                TryTap("ConstructMenuItem/PurchaseUpgrade");
                Wait(0.4);
                if (Exists("ConstructPopup/OnClose")) TryTap("ConstructPopup/OnClose");
            }
            // A construction that is under way offers to finish for gems: this player waits.
            if (Exists("BasicConfirmPopupScript/OnDecline")) TryTap("BasicConfirmPopupScript/OnDecline");
            AnswerPopups();
        }
    }

    // Elsewhere

    /// The first hero leads the team.
    void LeadWithAHero() {
        for (const char* button : {"HeroSelectItem", "OnAssign", "SetToTeamLeader"}) {
            AnswerPopups();
            if (!TryTap(button)) break;
        }
        AnswerPopups();
    }

    /// Claims what has come back, then sends out missions while the gas lasts, without a video.
    void RunMissions() {
        AnswerPopups();
        while (Exists("ActiveQuestMenuItem/OnClaim") && TryTap("ActiveQuestMenuItem/OnClaim")) {
            ++missionsClaimed_;
            AnswerPopups();
        }
        for (int slot = 0; slot < 5 && Exists("OnExplore") && TryTap("OnExplore"); ++slot) {
            AnswerPopups();
            bool bStarted = false;
            if (TryTap("AvailableQuestMenuItem")) {
                Wait(0.6);
                bStarted = TryTap("NORMAL START") || TryTap("BasicConfirmPopupScript/OnConfirm");
            }
            AnswerPopups();
            if (!bStarted) break;
        }
    }

    void ResearchATech() {
        Press({"GoToMoreOptions", "OnShowTechs", "TechMenuItemScript", "OnUpgrade", "GoToMoreOptions",
               "OnBack"});
    }

    void ClaimTheInbox() {
        Press({"GoToMoreOptions", "OnShowUnclaimedRewards"});
        if (TryTap("ClaimAll")) Wait(3);
        AnswerPopups();
        while (Exists("NewHeroPopup/OnNext") && TryTap("NewHeroPopup/OnNext")) Wait(1);
        Press({"OnBack", "OnBack"});
    }

    /// Says how many heroes it revealed.
    int OpenAHeroPack() {
        Press({"GoToTokens", "pack0", "OnRedeemFP1"});
        Wait(3);
        int revealed = 0;
        for (; Exists("NewHeroPopup/OnNext") && TryTap("NewHeroPopup/OnNext"); ++revealed) Wait(1);
        GoBackToTheCamp();
        return revealed;
    }

    void FightADuel() {
        Press({"pvpEventButton"});
        if (TryTap("JOIN PVP")) Wait(1);  // the month's event is announced once
        WaitFor("OnJoin");
        Press({"OnJoin", "usernameInput"});
        Type("Tinker");
        Press({"OnValidateUsername", "OnRecon", "OnAttack"});
        Wait(8);
        TryTap("OnContinue");
        GoBackToTheCamp();
    }

    void FoundANewColony() {
        Press({"GoToMoreOptions", "OnShowSoftReset", "OnTapNormalSoftReset",
               "BasicConfirmPopupScript/OnConfirm"});
        Wait(5);
        AnswerPopups();
    }

    void BuildAnInvention() {
        Press({"GoToMoreOptions", "OnShowTrophies", "OnAddNewTrophy"});
        Wait(2);
        AnswerPopups();
    }

    /// One visit: whatever the tutorial asks for, or else everything worth doing.
    void Visit() {
        AnswerPopups();
        if (Scene() == "HeroesScene") {
            LeadWithAHero();
            return GoBackToTheCamp();
        }
        if (Scene() == "QuestScene") {
            RunMissions();
            return GoBackToTheCamp();
        }
        if (Game().IsTutorialMode()) GatherFood(30);  // later on, the survivors bring in far more
        if (FollowTheHand()) return;
        if (!Game().IsTutorialMode() && ++visits_ % 4 == 0) {
            Tap("GoToQuests");
            WaitFor("QuestScene");
            RunMissions();
            GoBackToTheCamp();
        }
        GrowThePopulation();
        Build();
        CloseTab();
    }

    /// In the tutorial a few seconds; then long enough for the stores to fill, or for the work to progress.
    void Pause() {
        if (Game().IsTutorialMode()) return Wait(2);
        const double untilFull =
            (Game().GetTotalMaterialStorage() - Game().GetMaterials()) / Game().GetMaterialPerMinute() * 60;
        Away(std::clamp(untilFull, 3 * 3600.0, 12 * 3600.0));
    }

    double startedAt_ = 0;
    int visits_ = 0;
    int missionsClaimed_ = 0;
};

TEST_F(PlayThroughTest, ANewPlayerGrowsToThreeCampsAndANewColony) {
    constexpr int MOST_VISITS = 1500;
    StartInCamp();
    startedAt_ = GetDriver().Now();
    bool bFirstMissionsBack = false;
    for (int visit = 0; visit < MOST_VISITS && Game().GetTotalRooms() < 3; ++visit) {
        Visit();
        if (!Game().IsTutorialMode() && missionsClaimed_ > 0 && !std::exchange(bFirstMissionsBack, true)) {
            Log("the tutorial is over and its mission back");
            ResearchATech();
            EXPECT_GT(TechLevels(), 0);
            ClaimTheInbox();
            EXPECT_EQ(OpenAHeroPack(), 1);
            FightADuel();
            EXPECT_GT(Game().GetBattlePoints(), 0);
        }
        if (visit % 100 == 0) Log("visit " + std::to_string(visit));
        Pause();
    }
    Log("settled");
    EXPECT_FALSE(Game().IsTutorialMode());
    EXPECT_GT(Game().GetQuestsCompleted(), 10);
    ASSERT_EQ(Game().GetTotalRooms(), 3);

    FoundANewColony();
    EXPECT_EQ(Game().GetTotalSoftResets(), 1);
    EXPECT_EQ(Game().GetTotalRooms(), 1);
    EXPECT_GT(Game().GetChemicals(), 0);
    BuildAnInvention();
    EXPECT_FALSE(Game().GetTrophies().empty()) << "no invention was built";
    Log("a new colony");
}

}  // namespace
}  // namespace ember

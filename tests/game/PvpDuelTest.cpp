/*
 * Plays duels through the screen's buttons and checks the result panel, the health bars, the
 * points, the tokens and the requests sent to the server. Each test starts from an early game and
 * enters a duel with a weak or a strong rival, which settles how the rolls go. Canned, amended or
 * held replies then stand for a server that disagrees, refuses, fails or answers late. What a
 * button did is mostly read from the animation that the result panel plays.
 */
#include "PvpTest.h"
#include "core/ServerRequest.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"

namespace ember {
namespace {

class PvpDuelTest : public PvpTest {
protected:
    void SetUp() override { StartEarlyGame(); }

    /// Taps an action, and gives the name of the animation that its result plays.
    std::string Act(const std::string& button) {
        // The notices are closed before the panel is read. The panel has to exist by then, so this
        // suits just the actions that really take place, not one stopped for want of tokens.
        Press(button);
        CloseNotices();
        return std::string(
            GetDriver().Find("duelActionResultsPanel").GetComponent<Animator>()->CurrentState());
    }

    // A share of the full bar, from 0 to 1.
    float Health(const std::string& bar) { return GetDriver().Find(bar).GetComponent<Image>()->fillAmount; }
};

TEST_F(PvpDuelTest, CripplesWinsAndSiphonsGasUpToTheCap) {
    constexpr int GAS_SIPHON_HERO = 55;
    // The hero has to be owned, placed in the team and counted in the totals before the duel
    // starts.
    Game().SetHeroXp(GAS_SIPHON_HERO, 1);
    Game().GetTeamData().SetHeroID(2, GAS_SIPHON_HERO);
    Game().Recalculate();
    StartDuel(FEEBLE);
    EXPECT_EQ(Text("targetUsernameText"), "RIVALS");
    EXPECT_EQ(SpriteName("targetHero1"), "heroInvade16");
    EXPECT_EQ(SpriteName("targetHero3"), "hero7");
    EXPECT_EQ(SpriteName("playerHero2"), "hero55");

    EXPECT_EQ(Act("OnCripple"), "DuelActionResultsSuccess");
    EXPECT_EQ(Text("actionLabel"), "CRIPPLE");
    EXPECT_EQ(Text("actionBattlePointsEarnedText"), "+5");
    // A cripple costs 5 of the 200 tokens and, as the full bar below shows, takes no health.
    EXPECT_EQ(Text("tokensText"), "195/200");
    EXPECT_TRUE(Text("targetStatus").ends_with("weakened by 90%.\n"));
    EXPECT_EQ(Health("targetHealthBar"), 1);
    Tap("OnContinue");
    EXPECT_FALSE(Exists("duelActionResultsPanel"));

    // A win is remembered for the next duel against the same camp.
    EXPECT_EQ(Act("OnAttack"), "DuelActionResultsSuccess");
    Press("OnFlee");
    Press("OnRecon");
    // One won attack takes a third of the health, and the bar still shows it after fleeing and
    // coming back. Two more wins therefore end the duel.
    EXPECT_FLOAT_EQ(Health("targetHealthBar"), 2.0f / 3);

    Act("OnAttack");
    // Leaves room for a single unit of energy, so that the gas won with the victory has to stop at
    // the maximum.
    Game().AddEnergy(Game().GetMaxEnergy() - Game().GetEnergy() - 1);
    EXPECT_EQ(Act("OnAttack"), "DuelActionResultsVictory");
    EXPECT_EQ(Game().GetEnergy(), Game().GetMaxEnergy());
    EXPECT_TRUE(Exists("returnButton"));
    EXPECT_FALSE(Exists("attackButton") || Exists("fleeButton") || Exists("retreatButton"));
    Press("OnContinue");
    EXPECT_EQ(Text("playerRankInfoPointsText"), "75 POINTS");
    EXPECT_FALSE(Exists("reconButton"));
}

TEST_F(PvpDuelTest, LosesByTheDevicesRollWhateverTheServerSays) {
    StartDuel(MIGHTY);
    // The server's reply claims a win for each attack, yet the panel shows a loss and the third
    // report still carries "w" as 0.
    Amend("pvp_attack.php", [](Json& reply) { reply.Set("w", "1"); });
    EXPECT_EQ(Act("OnCripple"), "DuelActionResultsFail");
    EXPECT_EQ(Health("playerHealthBar"), 1);
    for (int attack = 0; attack < 3; ++attack) EXPECT_EQ(Act("OnAttack"), "DuelActionResultsFail");
    EXPECT_EQ(Requests("pvp_attack.php").at(2)["w"], "0");
    // A failed cripple left the bar full; three lost attacks empty it, and then retreat is the way
    // out.
    EXPECT_EQ(Health("playerHealthBar"), 0);
    EXPECT_FALSE(Exists("attackButton") || Exists("returnButton"));
    Press("retreatButton");
    EXPECT_TRUE(Exists("reconButton"));
}

TEST_F(PvpDuelTest, OffersARefillWhenTheTokensAreShort) {
    StartDuel(FEEBLE);
    Game().SetBattleTokens(9);
    // One gem short of the 25 with which the refill goes through below.
    Game().SetGems(24);
    Tap("OnAttack");
    EXPECT_EQ(ReadPopup()[1], "NOT ENOUGH TOKENS");

    Game().SetGems(25);
    Press("OnAttack");
    Reply("shop.php", R"({"g":"0"})");
    Press("BasicConfirmPopupScript/OnConfirm");
    EXPECT_EQ(Requests("shop.php").at(0)["si"], "battle_tokens");
    EXPECT_EQ(ReadPopup()[1], "200 BATTLE TOKENS");
    // The refill adds its 200 to the 9 that were left and may go past the 200 shown as the
    // maximum.
    EXPECT_EQ(Text("tokensText"), "209/200");
    EXPECT_EQ(Text("gemsText"), "0");
    // Buying the refill does not carry out the attack that led to it; the player has to tap again.
    EXPECT_TRUE(Requests("pvp_attack.php").empty());

    // The server knows better how many gems there are, and its refusal ends the duel.
    ReplyNormally("shop.php");
    // Too few even for a cripple, which costs 5.
    Game().SetBattleTokens(4);
    Game().SetGems(25);
    Press("OnCripple");
    Press("BasicConfirmPopupScript/OnConfirm");
    EXPECT_EQ(ReadPopup()[1], "THERE WAS AN ERROR");
    EXPECT_EQ(Scene(), "PvpListScene");
}

TEST_F(PvpDuelTest, AFailedRefillIsToldAndEndsTheDuelOnlyWhenTheServerSaidNo) {
    // Neither the status nor the message decides alone: an error under status 200 and an empty 500
    // leave the duel, while a blank or unreadable 200 and a 500 with an error stay in it.
    const struct {
        HttpResponse reply;
        const char* subtitle;
        const char* text;
        bool bStays;
    } cases[] = {
        {{200, R"({"error":"Not today."})"}, "THERE WAS AN ERROR", "Not today.", false},
        {{500, ""}, "SERVER IS UNAVAILABLE", ServerRequest::CANNOT_CONNECT, false},
        {{200, " "}, "SERVER IS UNAVAILABLE", ServerRequest::CANNOT_CONNECT, true},
        {{500, R"({"error":"Try later."})"}, "THERE WAS AN ERROR", "Try later.", true},
        {{200, "<html>"}, "SERVER IS UNAVAILABLE", ServerRequest::CANNOT_CONNECT, true},
    };
    StartDuel(FEEBLE);
    for (const auto& [reply, subtitle, text, bStays] : cases) {
        SCOPED_TRACE(reply.body);
        // Set anew for each case, so that every round is short of tokens and can pay for the
        // refill.
        Game().SetBattleTokens(4);
        Game().SetGems(25);
        Reply("shop.php", reply);
        Press("OnCripple");
        Press("BasicConfirmPopupScript/OnConfirm");
        EXPECT_EQ(ReadPopup(), (Strings{"CONNECTION ERROR", subtitle, text}));
        EXPECT_FALSE(Game().loadingScreen->IsActive());
        if (bStays) {
            EXPECT_EQ(Scene(), "PvpDuelScene");
            EXPECT_EQ(Text("tokensText"), "4/200");
        } else {
            EXPECT_EQ(Scene(), "PvpListScene");
            // Goes back into a duel, since the next case needs its buttons.
            Press("OnRecon");
        }
    }
    // One request for each case: a failed refill is not sent again by itself.
    EXPECT_EQ(Requests("shop.php").size(), std::size(cases));
    EXPECT_TRUE(Requests("pvp_cripple.php").empty());
}

TEST_F(PvpDuelTest, AReportAnsweredAfterTheDuelWasLeftStillCounts) {
    StartDuel(FEEBLE);
    Amend("pvp_attack.php", [](Json& reply) { reply.Set("mtf", "1200"); });
    HoldReplies("pvp_attack.php");
    Press("OnAttack");
    Game().GoToRoom();
    // Gives the change of scene time to finish, so that the reply arrives when the duel's screen
    // is gone.
    Wait(1);
    ReleaseReplies("pvp_attack.php");
    EXPECT_EQ(ReadPopup()[1], "FOUND 1,200 MOVE TOKENS");
    // The points of the won attack are credited although no duel is there to show them.
    EXPECT_EQ(Game().GetBattlePoints(), 15);
    EXPECT_FALSE(Game().loadingScreen->IsActive());
}

}  // namespace
}  // namespace ember

/*
 * Buys heroes and resources on the recruitment screen with friend points, gems and tokens, and
 * checks the requests, the balances and the reveals that follow. The fixture loads the early save;
 * a test then sets the clock, the stored values and the replies, starts in the camp and opens the
 * screen, which requests its view from hero_for_hire.php. After a purchase the reveals cover the
 * screen and have to be tapped away, by RevealAll or NextReveal, before the next button is used.
 */
#include <gmock/gmock.h>

#include "core/MainThread.h"
#include "game/GameTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// The balances sit at the edges of the prices: 100 elite tokens pay for one draw, 99 super tokens
// are one short, and 499 friend points cover the draw for 100 but not the six for 500. Three
// copies are bought already, so the next costs 400 + 3 * 100 = 700, exactly the gems held.
constexpr const char* RICH_VIEW = R"({"hid":"17", "c":"3", "sl":"60", "g":"700", "et":"100", "st":"99",
    "fp":"499", "nof":"120", "fplr":"0", "fpt":"10", "syt":"1000"})";

// The helpers work on the running game, so StartInCamp has to come before them.
class RecruitmentTest : public GameTest {
protected:
    // Chosen before the test body runs, so a test can still change single stored values before it
    // starts the game.
    RecruitmentTest() { Sample(SampleSave::Early); }

    static MainThread& Game() { return MainThread::GetInstance(); }

    // Works from the camp only, where the button is.
    void Open() { TapAndSettle("GoToTokens"); }
    /// Waits out the pack list's entrance, which is the longest.
    void TapAndSettle(const std::string& selector) {
        Tap(selector);
        Wait(1.5);
    }
    // Hands the receipt straight to the game instead of going through a shop screen, then closes
    // the notices so that they don't cover the next button.
    void BuyGems() {
        Game().SubmitReceipt(R"({"product":"com.orvane.emho.gems6000", "order":"1"})");
        CloseNotices();
    }
    /// Taps through the reveals, and returns how many there were.
    int RevealAll() {
        // Gives 0 when no reveal is open. There is no wait between the taps, so the next reveal
        // must replace the last one at once, or the count ends early.
        int count = 0;
        for (; Exists("NewHeroPopup"); ++count) Tap("OnNext");
        return count;
    }
    /// The words of the reveal on screen, without its fixed captions; then taps on.
    std::vector<std::string> NextReveal() {
        // The order of the names fixes the order of the words, which lets tests compare with
        // ElementsAre. Parts that are absent or empty are left out, so a resource gives two words
        // and a hero four. A reveal has to be open, because the tap at the end needs its button.
        std::vector<std::string> words;
        for (const char* name :
             {"heroNameText", "rarityText", "heroLevelText", "xpText", "levelUpTextLabel"}) {
            const std::string selector = std::string("NewHeroPopup/") + name;
            if (!Exists(selector)) continue;
            for (const std::string& text : Texts(selector)) {
                if (!text.empty()) words.push_back(text);
            }
        }
        Tap("OnNext");
        return words;
    }
};

// The free collect gives 100 points, just the price of one draw. The six for 500 are refused, and
// afterwards nothing is left to collect or spend, so the badge in the camp is gone.
TEST_F(RecruitmentTest, FreeFriendPointsBuyAPack) {
    StartInCamp();
    EXPECT_TRUE(Exists("tokensButtonBadge"));
    Open();
    EXPECT_EQ(Text("fpCollectTimerText"), "READY NOW!");
    TapAndSettle("OnFPCollect");
    EXPECT_TRUE(Exists("GOT 100 FRIEND POINTS"));
    TapAndSettle("OnClose");
    // A second collect is turned down by the game itself, which is why only one request is
    // counted.
    TapAndSettle("OnFPCollect");
    EXPECT_TRUE(Exists("FP COLLECT UNAVAILABLE"));
    EXPECT_EQ(Requests("fp_collect.php").size(), 1U);
    CloseNotices();

    TapAndSettle("pack0");
    EXPECT_THAT(Texts("packDetails"),
                IsSupersetOf({"UNCOMMON HEROES [1:20]", "COMMON HEROES [1:6]", "FREE RESOURCES"}));
    TapAndSettle("HeroDetailsItem#11");
    EXPECT_TRUE(Exists("3 GAS REFILL"));
    TapAndSettle("OnClose");
    TapAndSettle("OnRedeemFP6");
    EXPECT_TRUE(Exists("NOT ENOUGH FRIEND POINTS"));
    CloseNotices();
    TapAndSettle("OnRedeemFP1");
    EXPECT_EQ(RevealAll(), 1);
    EXPECT_EQ(Text("fpText"), "0");

    TapAndSettle("OnBack");
    TapAndSettle("OnBack");
    EXPECT_EQ(Scene(), "RoomScene");
    EXPECT_FALSE(Exists("tokensButtonBadge"));
}

TEST_F(RecruitmentTest, GemsBuyPacksAndEveryCopyOfTheHeroForHire) {
    StartInCamp();
    // The packs below cost 900 gems together and the seven copies 4,900, so 5,800 have to be
    // covered.
    BuyGems();
    Open();
    const struct {
        const char* pack;
        const char* button;
        const char* packID;
        int cost;
        int draws;
    } purchases[] = {{"pack1", "OnPurchaseElite1", "1", 50, 1},
                     {"pack9", "OnPurchaseElite6", "9", 250, 6},
                     {"pack10", "OnPurchaseSuper1", "10", 100, 1},
                     {"limitedPack", "OnPurchaseSuper6", "7", 500, 6}};
    for (const auto& purchase : purchases) {
        // Read anew for each row, so that each price is checked on its own and an error does not
        // carry over to the next.
        const double gems = Game().GetGems();
        TapAndSettle(purchase.pack);
        TapAndSettle(purchase.button);
        EXPECT_EQ(Requests("tokens.php").back()["pid"], purchase.packID);
        EXPECT_EQ(RevealAll(), purchase.draws);
        EXPECT_EQ(Game().GetGems(), gems - purchase.cost);
        TapAndSettle("OnBack");
    }

    // Both are read after the packs, whose draws may have given copies of the same hero.
    const int heroID = Game().GetHeroForHireID();
    const double xp = Game().GetHeroXp(heroID);
    for (int bought = 0; bought < 7; ++bought) {
        // The price rises by 100 with each copy, from 400 for the first to 1,000 for the seventh.
        EXPECT_EQ(Text("heroForHireCostText"), std::to_string(400 + 100 * bought));
        TapAndSettle("OnPurchaseHeroForHire");
        EXPECT_EQ(RevealAll(), 1);
    }
    // Read from the stored text, not from memory, so this also proves that the copies were saved,
    // one point for each.
    EXPECT_EQ(Json::Parse(Get("hxl"))[std::to_string(heroID)].AsNumber(), xp + 7);
    EXPECT_EQ(Text("copiesLeftText"), "0/7 COPIES LEFT");
    EXPECT_TRUE(Exists("heroForHireSoldOut"));
    EXPECT_FALSE(Exists("heroForHireBuyButton"));
}

TEST_F(RecruitmentTest, EachPurchaseButtonChecksItsOwnBalanceAndSendsItsOwnPayment) {
    const auto gems = [](int count) { Game().SetGems(count); };
    // Setting one currency empties the other two, so a button that looked at the wrong one would
    // be refused even at the full price.
    const auto friendPoints = [](int count) { Game().SetWallet(count, 0, 0); };
    const auto eliteTokens = [](int count) { Game().SetWallet(0, count, 0); };
    const auto superTokens = [](int count) { Game().SetWallet(0, 0, count); };
    // The payment names the currency and the amount, as in "ge250" for 250 gems, and so has to
    // agree with the price in the same row.
    const struct {
        const char* pack;
        const char* button;
        const char* packID;
        const char* payment;
        std::function<void(int)> give;
        int price;
        const char* shortfall;
    } buttons[] = {
        {"pack0", "OnRedeemFP1", "0", "fp100", friendPoints, 100, "NOT ENOUGH FRIEND POINTS"},
        {"pack0", "OnRedeemFP6", "0", "fp500", friendPoints, 500, "NOT ENOUGH FRIEND POINTS"},
        {"pack1", "OnRedeemElite1", "1", "et100", eliteTokens, 100, "NOT ENOUGH ELITE TOKENS"},
        {"pack3", "OnPurchaseElite1", "3", "ge50", gems, 50, "NOT ENOUGH GEMS"},
        {"pack9", "OnPurchaseElite6", "9", "ge250", gems, 250, "NOT ENOUGH GEMS"},
        {"pack2", "OnRedeemSuper1", "2", "st100", superTokens, 100, "NOT ENOUGH SUPER TOKENS"},
        {"pack4", "OnPurchaseSuper1", "4", "ge100", gems, 100, "NOT ENOUGH GEMS"},
        {"limitedPack", "OnPurchaseSuper6", "7", "ge500", gems, 500, "NOT ENOUGH GEMS"},
    };
    // One fixed reply serves all rows. It empties the balances and grants a single resource, so
    // one reveal is expected even from the buttons for six draws.
    Reply("tokens.php", R"({"g":"0", "et":"0", "st":"0", "fp":"0", "rid":"-5", "hid":"", "xp":""})");
    StartInCamp();
    Open();
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.button);
        TapAndSettle(button.pack);
        // Starts the count afresh, since opening the screen and the earlier rows have sent
        // requests of their own.
        Requests().clear();
        // One below the price has to be refused without a request; the exact price, given next,
        // has to be enough.
        button.give(button.price - 1);
        TapAndSettle(button.button);
        EXPECT_TRUE(Exists(button.shortfall));
        EXPECT_TRUE(Requests("tokens.php").empty());
        CloseNotices();

        button.give(button.price);
        TapAndSettle(button.button);
        // Stops the test here if nothing was sent, because the next lines read the last request.
        ASSERT_EQ(Requests("tokens.php").size(), 1U);
        EXPECT_EQ(Requests("tokens.php").back()["pid"], button.packID);
        EXPECT_EQ(Requests("tokens.php").back()["pt"], button.payment);
        EXPECT_EQ(RevealAll(), 1);
        TapAndSettle("OnBack");
    }
}

// All grants are checked while the first reveal is still open, so none of them may wait for the
// taps.
TEST_F(RecruitmentTest, APackIsCreditedAtOnceAndRevealedInOrder) {
    SetTime("2026-03-23T12:00:00");  // the mini event collects dog tags
    // Hero 1 starts with two copies; the one in the reply makes three, which is shown below as
    // level 2 with one more needed.
    Set("hxl", R"({"1":"2"})");
    Reply("hero_for_hire.php", RICH_VIEW);
    // The lists "hid" and "xp" belong together by position, and the empty second place in both
    // gives no reveal. Hero 5 comes twice: first as a new hero, then with its second copy as a
    // level up.
    Reply("tokens.php", R"({"g":"1", "et":"2", "st":"3", "fp":"4", "mtf":"3", "rid":"-1:-6:-3",
                            "hid":"5::1:5", "xp":"1::1:1"})");
    StartInCamp();
    Open();
    TapAndSettle("pack1");
    TapAndSettle("OnRedeemElite1");

    EXPECT_EQ(Requests("tokens.php").back()["pt"], "et100");
    // The refill adds to a full tank, so the energy may go above its maximum.
    EXPECT_EQ(Game().GetEnergy(), Game().GetMaxEnergy() + 3);
    EXPECT_EQ(Game().GetItemQty(ItemDB::ITEM_ID_BLUE_RADIO_CALL), 1);
    EXPECT_EQ(Game().GetItemQty(ItemDB::ITEM_ID_EVENT_ITEM_DOG_TAGS), 300);
    EXPECT_EQ(Json::Parse(Get("hxl"))["5"].AsInt(), 2);

    EXPECT_THAT(NextReveal(), ElementsAre("5,000 FOOD", "FREE RESOURCES"));
    EXPECT_THAT(NextReveal(), ElementsAre("3 GAS REFILL", "FREE RESOURCES"));
    EXPECT_THAT(NextReveal(), ElementsAre("BLUE RADIO CALL", "FREE RESOURCES"));
    EXPECT_THAT(NextReveal(), ElementsAre(testing::_, "Uncommon Hero", "1", "NEW HERO UNLOCKED!"));
    EXPECT_THAT(NextReveal(), ElementsAre("CALYSTA", "Common Hero", "2", "need 1 more"));
    EXPECT_THAT(NextReveal(), ElementsAre(testing::_, "Uncommon Hero", "2", "LEVEL UP!"));
    // The notice about move tokens has to hold back until the last reveal is gone.
    EXPECT_FALSE(Exists("GOT MOVE TOKENS"));
    EXPECT_THAT(NextReveal(), ElementsAre("300 DOG TAGS", "MINI-EVENT REWARD ITEMS"));
    WaitFor("FOUND 3 MOVE TOKENS", 1);
}

TEST_F(RecruitmentTest, TheScreenOpensOnTheServersViewOrElseOnTheStoredOne) {
    Reply("hero_for_hire.php", RICH_VIEW);
    StartInCamp();
    Open();
    // The view reports 120 friends, but the shown count stops at 50.
    EXPECT_EQ(Text("numOfFriendsText"), "50/50 FRIENDS");
    EXPECT_EQ(Text("limitedPack/title"), "LIMITED! Zombie Wonderland Pack");
    EXPECT_TRUE(Exists("inviteFriendsButton"));
    EXPECT_TRUE(Exists("pack0NoticeBadge") && Exists("pack9NoticeBadge"));
    // The 700 gems would pay for limitedPack at 500, yet no badge is expected there: being able to
    // pay in gems is not enough.
    EXPECT_FALSE(Exists("pack2NoticeBadge") || Exists("limitedPackNoticeBadge"));
    TapAndSettle("pack0");
    EXPECT_TRUE(Exists("fp1NoticeBadge"));
    EXPECT_FALSE(Exists("fp6NoticeBadge"));
    // Counted with the details of pack0 open; the same page is opened again at the end, and an
    // equal count shows that nothing piled up.
    const std::size_t objects = GetDriver().GetEngine().Stage().Count();
    TapAndSettle("OnBack");
    TapAndSettle("OnBack");

    // This reply lacks "nof", "fplr", "fpt" and "syt", so none of it may be used, not even the
    // members that can be read. The earlier view stays: 7 - 3 = 4 copies left, 700 gems and 499
    // points.
    Reply("hero_for_hire.php", R"({"hid":"5", "c":"0", "sl":"60", "g":"1", "et":"1", "st":"1", "fp":"1"})");
    Open();
    EXPECT_THAT(Texts(), IsSupersetOf({"4/7 COPIES LEFT", "700", "499", "FRIENDS"}));
    Tap("OnLeaveReview");
    EXPECT_THAT(GetDriver().GetEffects().openedUrls, ElementsAre("market://details?id=com.orvane.emho"));
    TapAndSettle("pack0");
    EXPECT_EQ(GetDriver().GetEngine().Stage().Count(), objects);
}

// Sends three requests through eight failures each, without restarting the game in between.
TEST_F(RecruitmentTest, AFailedRequestGrantsNothingAndCanBeTriedAgain) {
    const struct {
        const char* endpoint;
        const char* button;
        const char* title;
        const char* refusal;
    } requests[] = {{"fp_collect.php", "OnFPCollect", "FP COLLECT ERROR", "THERE WAS AN ERROR"},
                    {"hero_for_hire.php", "OnPurchaseHeroForHire", "PURCHASE ERROR", "PURCHASE UNSUCCESSFUL"},
                    {"tokens.php", "OnRedeemFP1", "PURCHASE ERROR", "PURCHASE UNSUCCESSFUL"}};
    // Nothing means that no notice appears at all; the other two differ in the text under the same
    // title.
    enum Told { Nothing, Unavailable, Refusal };
    const struct {
        HttpResponse response;
        Told told;
    } failures[] = {
        {HttpResponse::Unreachable(), Unavailable},
        {HttpResponse::Ok(" \n"), Unavailable},
        {HttpResponse::Ok(R"({"error":"No."})"), Refusal},
        {HttpResponse::WithStatus(500, R"({"error":"No."})"), Refusal},
        {HttpResponse::WithStatus(500, R"({"g":"1"})"), Refusal},
        {HttpResponse::WithStatus(502, "<html>"), Nothing},
        {HttpResponse::Ok("<html>"), Nothing},
        {HttpResponse::Ok(R"({"g":"1", "et":"1", "st":"1", "fp":"1", "rid":"-3", "hid":"5:6", "xp":"1"})"),
         Unavailable},
    };

    Reply("hero_for_hire.php", RICH_VIEW);
    StartInCamp();
    Open();
    const auto holdings = [] {
        return std::tuple(Game().GetGems(), Game().GetFP(), Game().GetTotalHeroes(),
                          Game().GetItemQty(ItemDB::ITEM_ID_BLUE_RADIO_CALL));
    };
    // Taken once for all rounds, so a grant from any failure would also show in the rounds after
    // it.
    const auto before = holdings();
    for (const auto& request : requests) {
        // The button of the third request is on the page of pack0, which is opened once and then
        // stays; the other two are on the list itself.
        if (!Exists(request.button)) TapAndSettle("pack0");
        for (const auto& failure : failures) {
            SCOPED_TRACE(request.endpoint + (": " + failure.response.body));
            Requests().clear();
            Reply(request.endpoint, failure.response);
            TapAndSettle(request.button);
            // Exactly one request proves that the failure before this one left the button working.
            EXPECT_EQ(Requests(request.endpoint).size(), 1U);
            EXPECT_EQ(Exists(request.title), failure.told != Nothing);
            EXPECT_EQ(Exists("SERVER IS UNAVAILABLE"), failure.told == Unavailable);
            EXPECT_EQ(Exists(request.refusal), failure.told == Refusal);
            EXPECT_EQ(holdings(), before);
            CloseNotices();
        }
    }
}

}  // namespace
}  // namespace ember

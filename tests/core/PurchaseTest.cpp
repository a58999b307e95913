/*
 * Follows a purchase from the store to the gems. Buy puts a hook in place of the store,
 * SubmitReceipt keeps the receipt under "ur" and uploads it, and a good reply sets the gems and
 * clears the key. A receipt without a good reply stays stored, is sent again, and blocks further
 * purchases until it is settled. Receipts that arrive before Initialize are held back until the
 * saved game has been loaded.
 */
#include "core/CoreTest.h"
#include "data/store/IapData.h"

namespace ember {
namespace {

using ::testing::ElementsAre;

class PurchaseTest : public CoreTest {
protected:
    static constexpr const char* UPLOAD = "send_receipt.php";

    // The hook counts the purchases that reach the store and keeps the failure callback, so a test
    // can fail the purchase later by hand. A purchase that is blocked earlier leaves begun as it
    // was.
    void Buy() {
        Game().hooks.purchase = [this](int, ScreenHooks::PurchaseFailCallback onFail) {
            ++begun;
            fail = std::move(onFail);
        };
        Game().Purchase(1, engine->SceneRoot(), [this] { ++confirmed; });
    }
    // Lists the receipts in the order they were sent; one that is sent twice appears twice.
    std::vector<std::string> Uploads() const {
        std::vector<std::string> receipts;
        for (const SentRequest& request : fakes.http.SentTo(UPLOAD)) receipts.push_back(request["d"]);
        return receipts;
    }

    int begun = 0;
    int confirmed = 0;
    ScreenHooks::PurchaseFailCallback fail;
};

TEST_F(PurchaseTest, AConfirmedReceiptSetsTheGemsWhetherOrNotTheShopIsOpen) {
    Boot(Settled());
    Buy();
    EXPECT_TRUE(Game().loadingScreen->IsActive());
    Game().SubmitReceipt("first");
    EXPECT_EQ(Flushed("ur"), "first");
    Reply(UPLOAD, "{g:250}");
    EXPECT_EQ(Flushed("g"), "250");
    EXPECT_EQ(Flushed("ur"), "");
    EXPECT_EQ(Shown("popupTitle"), "PURCHASE IN PROGRESS...");

    Buy();
    Game().SubmitReceipt("second");
    Do([] { Game().GoToRoom(); });
    // The reply carries the new total, not an amount to add: after 250 the stored gems become 500,
    // where adding would give 750.
    Reply(UPLOAD, "{g:500}");
    EXPECT_EQ(Flushed("g"), "500");
    EXPECT_EQ(Shown("popupTitle"), "");
    // The second reply came after the shop had closed, so the gems were stored but the shop's own
    // callback did not run again.
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PurchaseTest, AReceiptConfirmedWithATailFreesTheShop) {
    Boot(Settled());
    Buy();
    Game().SubmitReceipt("paid");
    Reply(UPLOAD, "{g:250}\n<!-- served by host 7 -->");
    EXPECT_EQ(Flushed("g"), "250");
    EXPECT_EQ(Flushed("ur"), "");
    Buy();
    // The second purchase reaches the store only because the first receipt was cleared in spite of
    // the text after the reply.
    EXPECT_EQ(begun, 2);
}

TEST_F(PurchaseTest, AnUnconfirmedReceiptIsKeptAndBlocksTheShop) {
    // None of these may count as a confirmation, not even the one with gems beside an error, or
    // the one whose number is too large for an int.
    for (const HttpResponse& response :
         {HttpResponse::Unreachable(), HttpResponse::Ok(""), HttpResponse::Ok("<p>"),
          HttpResponse::Ok("{error:No, g:5}"), HttpResponse::Ok("{g:1e99}")}) {
        begun = 0;
        Boot(Settled());
        Buy();
        Game().SubmitReceipt("paid");
        Reply(UPLOAD, response);
        Wait(0.6f);
        EXPECT_FALSE(Game().loadingScreen->IsActive());
        EXPECT_EQ(Game().GetGems(), 0);

        Buy();
        EXPECT_EQ(Shown("popupSubtitle"), "SERVER IS BUSY");
        EXPECT_EQ(begun, 1);
        // The second Buy uploads the kept receipt again instead of starting a purchase, hence two
        // uploads and still one begun.
        EXPECT_THAT(Uploads(), ElementsAre("paid", "paid"));
    }
}

TEST_F(PurchaseTest, AStoreFailureIsShownUnlessThePlayerCancelled) {
    Boot(Settled());
    Buy();
    // A cancelled purchase, here code 5 with its text, closes without a notice, while code 4 below
    // is shown with its number.
    fail(5, "Canceled the purchase.");
    EXPECT_EQ(Shown("popupTitle"), "");
    Buy();
    fail(4, "Declined");
    Wait(0.6f);
    EXPECT_EQ(Shown("popupSubtitle"), "ENCOUNTERED ERROR #4");
    EXPECT_FALSE(Game().loadingScreen->IsActive());
}

TEST_F(PurchaseTest, APurchaseDeliveredBeforeTheBootWaitsForIt) {
    Store(Settled({{"f", "123"}, {"lrdb", "5"}}));
    Wake();
    IapData::Process(IapData::ITEM_GEMS_SALE_1, "early");
    // Nothing has been loaded yet, so saving the whole game at this point would put a default in
    // place of the stored 123.
    EXPECT_EQ(Flushed("f"), "123");
    EXPECT_EQ(Sent(UPLOAD), 0U);

    Do([] { Game().Initialize(); });
    EXPECT_THAT(Uploads(), ElementsAre("early"));
    EXPECT_EQ(Flushed("ur"), "early");
    EXPECT_EQ(Flushed("f"), "123");
    EXPECT_EQ(Flushed("lrdb"), NumberText(START));
}

TEST_F(PurchaseTest, ADealStaysBoughtWhenTheGameDiesBeforeItsBoot) {
    Store(Settled({{"lsdb", "1"}, {"lrdb", "5"}}));
    Wake();
    Game().SetLastSpecialDealBought(12);
    IapData::Process(IapData::ITEM_GEMS_SALE_1, "early");
    Boot();
    EXPECT_EQ(Game().GetLastSpecialDealBought(), "12");
    EXPECT_EQ(Game().GetLastRandomDealBoughtOn(), START);

    // The marks are handed over once, and do not come back over a later one.
    Game().SetLastSpecialDealBought(13);
    // Stores 13, so that a 12 left over from before the first boot would be seen if it were
    // applied again by the next one.
    Game().SaveData();
    Boot();
    EXPECT_EQ(Game().GetLastSpecialDealBought(), "13");
}

TEST_F(PurchaseTest, NoReceiptIsLostToAnotherOrToARestart) {
    Store(Settled({{"ur", "one"}}));
    Wake();
    Game().SubmitReceipt(R"({"n":"two"})");
    Boot();
    Game().SubmitReceipt("three");
    // The first receipt keeps its place under "ur"; the other two must be kept as well, as the
    // uploads after the restart show.
    EXPECT_EQ(Flushed("ur"), "one");

    Boot();
    EXPECT_THAT(Uploads(), ElementsAre("one", R"({"n":"two"})", "three"));
    // The replies go to the receipts in the order of upload: one and three are confirmed and two
    // is not, so the next boot sends two alone.
    Reply(UPLOAD, "{g:1}");
    Reply(UPLOAD, HttpResponse::Unreachable());
    Reply(UPLOAD, "{g:2}");
    Boot();
    EXPECT_THAT(Uploads(), ElementsAre(R"({"n":"two"})"));
}

}  // namespace
}  // namespace ember

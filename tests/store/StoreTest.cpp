/*
 * Tests purchases and rewarded videos against a fake store and a fake advert service. A test
 * starts a purchase or a show, then plays the other side's part with Deliver, Fail or End, and
 * compares what the callbacks have written into `heard`. Purchase tests call Launch before they
 * buy.
 */
#include "core/MainThread.h"
#include "data/store/IapDB.h"
#include "store/PurchaseManager.h"
#include "store/VideoAdHandler.h"
#include "support/StageTest.h"

namespace ember {
namespace {

class PurchaseManagerTest : public StageTest {
protected:
    void Launch() {
        MainThread::GetInstance();
        PurchaseManager::GetInstance();
        Wait(FRAME);
    }
    void Buy(int itemID) {
        PurchaseManager::GetInstance().Purchase(
            itemID, [this] { heard += "bought"; },
            [this](int code, const std::string& text) { heard += std::to_string(code) + " " + text; });
    }
    // Empties the record as it reads it, so each check covers only what came since the last one,
    // and a callback run twice would show as "boughtbought".
    std::string Heard() { return std::exchange(heard, ""); }

    const std::string product = *IapDB::GetInstance().GetProductID(IapData::ITEM_GEMS_70);
    std::string heard;
};

TEST_F(PurchaseManagerTest, AStoreThatDidNotStartHasNoPricesAndSellsNothing) {
    // Set before Launch, so the store is already out of reach when the manager starts.
    fakes.store.bReachable = false;
    Launch();
    EXPECT_FALSE(PurchaseManager::GetInstance().GetLocalizedPriceString(product));
    Buy(1);
    EXPECT_EQ(Heard(), "0 Please check your network if you have internet access.");
    EXPECT_TRUE(fakes.store.begun.empty());
}

TEST_F(PurchaseManagerTest, EachFailureHasItsCodeAndFreesTheStore) {
    Launch();
    fakes.store.products[1].bAvailable = false;
    for (const int itemID : {2, 50}) {
        Buy(itemID);
        EXPECT_EQ(Heard(), "1 This product was not found. Please contact Support.");
    }
    Buy(1);
    fakes.store.Fail(PurchaseFailure::PaymentDeclined);
    EXPECT_EQ(Heard(), "4 Error: PaymentDeclined. Please contact Support.");
    Buy(1);
    fakes.store.Fail(PurchaseFailure::UserCancelled);
    EXPECT_EQ(Heard(), "5 Canceled the purchase.");
    Buy(1);
    // The store delivers a product other than the one asked for. The buyer gets an error, yet the
    // purchase is still completed and does not stay pending.
    fakes.store.Deliver({"withdrawn", "receipt"});
    EXPECT_EQ(Heard(), "3 The item you are buying no longer exists.");
    EXPECT_TRUE(fakes.store.pending.empty());
    // Five purchases were tried, but items 2 and 50 were refused before they reached the store.
    // The other three could begin only because each failure let the next one in.
    EXPECT_EQ(fakes.store.begun.size(), 3U);
}

TEST_F(PurchaseManagerTest, OnePurchaseRunsAtATime) {
    Launch();
    Buy(1);
    // Dropped without a word: the first purchase's "bought" is all that is heard.
    Buy(2);
    EXPECT_EQ(fakes.store.begun, std::vector{product});
    fakes.store.Deliver({product, "receipt"});
    EXPECT_EQ(Heard(), "bought");
    EXPECT_TRUE(fakes.store.pending.empty());
}

TEST_F(PurchaseManagerTest, APurchaseIsCompletedOnlyOnceItsReceiptIsOnTheDisk) {
    Launch();
    const int flushesBefore = fakes.settings.flushCount;
    bool bStoredFirst = false;
    // Sampled at the moment of completion, because a check after delivery could not tell which
    // came first. The flag also stays false if completion never happens.
    fakes.store.onComplete = [&] {
        bStoredFirst = fakes.settings.flushCount > flushesBefore && fakes.settings.bWaitedFor;
    };
    Buy(1);
    fakes.store.Deliver({product, "receipt"});
    EXPECT_TRUE(bStoredFirst);
}

TEST_F(PurchaseManagerTest, APurchaseWhoseReceiptTheDiskWouldNotTakeStaysWithTheStore) {
    Launch();
    fakes.settings.bDiskFails = true;
    Buy(1);
    fakes.store.Deliver({product, "receipt"});
    EXPECT_EQ(Heard(), "bought");
    // The buyer is told of success even so; only the completion is held back.
    EXPECT_EQ(fakes.store.pending.size(), 1U);

    // The store hands it over again, as it does at the next start.
    fakes.settings.bDiskFails = false;
    fakes.store.Initialize(fakes.store.products, fakes.store.listener);
    EXPECT_TRUE(fakes.store.pending.empty());
}

class VideoAdTest : public StageTest {
protected:
    void Show(const std::string& who) {
        handler.ShowRewardedVideo(
            [this, who] {
                // `who` belongs to the running callback and is read after Clear, so the handler
                // must keep that callback alive until it returns.
                handler.Clear();
                heard += who + " complete";
            },
            [this, who] { heard += who + " not loaded"; });
    }

    VideoAdHandler handler;
    std::string heard;
};

TEST_F(VideoAdTest, TheResultGoesToTheLatestCaller) {
    const std::pair<AdvertResult, std::string> cases[] = {{AdvertResult::Finished, "second complete"},
                                                          {AdvertResult::Skipped, "second not loaded"},
                                                          {AdvertResult::Failed, ""}};
    // The cases share one handler, so each also shows that the ending before it left the handler
    // usable.
    for (const auto& [result, expected] : cases) {
        Show("first");
        Show("second");
        fakes.adverts.End(result);
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
    EXPECT_EQ(fakes.adverts.shown.back(), "rewardedVideo");
}

TEST_F(VideoAdTest, AClearedShowCallsNobodyAndAMissingVideoAnswersAtOnce) {
    Show("first");
    handler.Clear();
    fakes.adverts.End(AdvertResult::Finished);
    fakes.adverts.bReady = false;
    Show("second");
    EXPECT_EQ(heard, "second not loaded");
    // Only the first video was shown; the second caller was answered within Show, without an End.
    EXPECT_EQ(fakes.adverts.shown.size(), 1U);
}

}  // namespace
}  // namespace ember

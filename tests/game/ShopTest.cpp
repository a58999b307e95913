/*
 * Buys gems and items through the shop's buttons and checks that each sale is credited once,
 * whatever fails on the way. A gem order passes from the store's dialog to a receipt, which goes
 * to send_receipt.php and comes back as gems, while items are paid with gems through shop.php.
 * Begin sets the clock and a fresh sample save and then calls Launch, whereas Launch alone goes on
 * with the save that a Quit or Crash left. Replies and the clock have to be set before the step
 * that uses them.
 */
#include "backend/storage/SqliteSettings.h"
#include "core/MainThread.h"
#include "game/GameTest.h"
#include "store/BuyGemsPanel.h"
#include "store/PurchaseManager.h"
#include "store/RandomDealGemsMenuItem.h"
#include "support/FailingDisk.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

class ShopTest : public GameTest {
protected:
    static MainThread& Game() { return MainThread::GetInstance(); }

    // The clock is set before the game starts because the deals on offer depend on the date. The
    // default, the 14th, is a day without a random deal.
    void Begin(const std::string& time = "2026-03-14T12:00:00") {
        SetTime(time);
        Sample(SampleSave::Early);
        Launch();
    }
    void Launch() {
        StartInCamp();
        Press("GoToShop");
    }
    void Press(const std::string& selector) {
        Tap(selector);
        Wait(1);
    }
    void Order(const std::string& card) {
        Press(card + "/OnBuy");
        Press("PlaceOrder");
    }
    /// Leaves the player on the items tab with that pack's gems.
    void StockUp(const std::string& pack) {
        Order(pack);
        Press("OKAY");
        Press("ShowBuyItemsUI");
    }
    // Items are numbered from 1 and the rows from 0, so item 7 is ShopMenuItem#6.
    void BuyItem(int id) { Press("ShopMenuItem#" + std::to_string(id - 1) + "/OnBuy"); }
    // Shows which banners stand above the packs, as each one pushes the first pack down by 250:
    // 275 with none, 525 with one, 775 with two.
    float TopOf(const std::string& selector) { return GetDriver().Find(selector).ScreenRect().y; }
};

TEST_F(ShopTest, GemsComeFromTheServerForTheStoresReceipt) {
    Begin();
    Press("buyItem2/OnBuy");
    Press("CancelOrder");
    EXPECT_FALSE(Exists("BasicPopupScript"));
    EXPECT_TRUE(Requests("send_receipt.php").empty());

    Order("buyItem2");
    EXPECT_TRUE(Exists("THANK YOU VERY MUCH!!"));
    EXPECT_EQ(Text("gemsText"), "200");
    EXPECT_EQ(Get("g"), "200");
    EXPECT_EQ(Get("ur"), "");
    // A receipt that was already credited must not be sent again by the next start, so the count
    // stays at one.
    Restart();
    Wait(10);
    EXPECT_EQ(Requests("send_receipt.php").size(), 1U);
}

TEST_F(ShopTest, AReceiptWaitsForTheServerUntilTheNextStart) {
    Begin();
    Reply("send_receipt.php", HttpResponse::Unreachable());
    Order("buyItem1");
    EXPECT_EQ(Text("gemsText"), "0");
    // While one receipt waits, a second order is refused before the store's dialog opens, so no
    // money can be taken for it.
    Press("buyItem2/OnBuy");
    EXPECT_TRUE(Exists("SERVER IS BUSY"));
    EXPECT_FALSE(Exists("StoreDialog"));

    Quit();
    ReplyNormally("send_receipt.php");
    Launch();
    EXPECT_EQ(Text("gemsText"), "70");
    EXPECT_EQ(Get("ur"), "");
}

TEST_F(ShopTest, AHostThatIsDownHearsOfThePurchaseAtTheNextStart) {
    // Declared before the server, so the folder is removed after the process that keeps its
    // database there has ended.
    const TempFolder serverFolder;
    const std::string database = serverFolder.File("server.db");
    auto server = std::make_unique<ServerProcess>(database);
    options.server = server->baseUrl;
    Begin();
    // Stopped after Begin, so the game has started with a server that answers and loses it just
    // before the order.
    server->Stop(SIGTERM);
    Order("buyItem1");
    EXPECT_FALSE(Exists("loadingScreen"));
    EXPECT_FALSE(Exists("THANK YOU VERY MUCH!!"));
    EXPECT_EQ(Text("gemsText"), "0");
    Quit();

    // The second process opens the same database and so knows what the first one stored. Its
    // address is passed on again before the launch.
    server = std::make_unique<ServerProcess>(database);
    options.server = server->baseUrl;
    Launch();
    EXPECT_EQ(Text("gemsText"), "70");
    EXPECT_EQ(Get("ur"), "");
    // The server is local to this test and ends with it, before the fixture does, so the game is
    // closed first.
    Quit();
}

TEST_F(ShopTest, AGameKilledAtAnyStageIsCreditedOnceAndKeepsItsSave) {
    // Removes the purchase manager while the store's dialog is open. The store then completes a
    // sale that nobody in the game hears of, and the next launch has to find it.
    const auto sellUnheard = [&] {
        Press("buyItem1/OnBuy");
        GetDriver().GetEngine().Dispatch([] { PurchaseManager::GetInstance().GetObject().Destroy(); });
        Press("PlaceOrder");
    };
    const struct {
        const char* stage;
        std::function<void()> play;
        int gems;
    } cases[] = {
        {"in the store's dialog", [&] { Press("buyItem1/OnBuy"); }, 0},
        {"before the store has delivered", sellUnheard, 70},
        {"and again, before the boot",
         [&] {
             // Crashes twice for one sale: here, and in the loop below while the next start is
             // still booting. The sale must survive the interrupted boot and still count once.
             sellUnheard();
             Crash();
             Start();
             Wait(0.1);
             EXPECT_FALSE(Game().bInitialized);
         },
         70},
        {"before the server has heard",
         [&] {
             Reply("send_receipt.php", "");
             Order("buyItem1");
         },
         70},
        {"before its reply arrives",
         [&] {
             // Puts the crash between the request and its reply. The loop releases the held
             // replies before the next launch.
             HoldReplies("send_receipt.php");
             Order("buyItem1");
         },
         70},
        {"after the reply", [&] { Order("buyItem1"); }, 70},
        {"while the disk takes no save and the server is out of reach",
         [&] {
             // With neither a save nor a server to take the purchase, the next launch has to
             // recover it from what the store itself kept.
             auto& settings = dynamic_cast<SqliteSettings&>(GetDriver().GetEngine().GetServices().settings);
             settings.SetTrouble([] { throw std::runtime_error("database or disk is full"); });
             Reply("send_receipt.php", HttpResponse::Unreachable());
             Order("buyItem1");
         },
         70},
    };
    Begin();
    // A running total, since the cases share one save: the first adds nothing and the six others
    // 70 each, which ends at 420. A sale credited twice or lost shows in its own case and in those
    // after it.
    int gems = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.stage);
        test.play();
        Crash();
        // The server answers again before the launch, because it is the launch that has to settle
        // what the crash left open.
        ReplyNormally("send_receipt.php");
        ReleaseReplies("send_receipt.php");
        Launch();
        EXPECT_EQ(Game().GetGems(), gems += test.gems);
        EXPECT_EQ(Get("ur"), "");
        EXPECT_EQ(Game().GetTotalSurvivors(), 4);
    }
}

TEST_F(ShopTest, AStoreWhoseLedgerTakesNothingSellsNothing) {
    Begin();
    {
        // The store's ledger cannot grow, as on a disk that is full.
        const FileSizeLimit full(4096);
        Order("buyItem1");
    }
    EXPECT_TRUE(Exists("ENCOUNTERED ERROR #4"));
    EXPECT_TRUE(Requests("send_receipt.php").empty());
    // The size limit ended with the block above, so this launch could deliver a sale if one had
    // been recorded. None may appear, as the order was refused.
    Crash();
    Launch();
    EXPECT_EQ(Game().GetGems(), 0);
    EXPECT_TRUE(Requests("send_receipt.php").empty());
}

TEST_F(ShopTest, APurchaseIsCreditedInTheRunInWhichTheDiskTakesWritesAgain) {
    SetTime("2026-03-14T12:00:00");
    Sample(SampleSave::Early);
    // A first run with a writable folder puts the save in place before the folder is made
    // read-only.
    StartInCamp();
    Quit();

    ReadOnlyFolder readOnly(Home());
    // Where the folder cannot be made read-only the test would prove nothing, so it is skipped
    // with the reason.
    if (!readOnly.Why().empty()) GTEST_SKIP() << readOnly.Why();
    Start();
    WaitFor("RoomScene");
    Wait(5);
    WaitForTheWriter();
    WaitFor("YOUR SAVE IS READ-ONLY", 1);
    CloseNotices();
    Press("GoToShop");
    Order("buyItem1");
    EXPECT_TRUE(Exists("ENCOUNTERED ERROR #4"));
    Press("OKAY");

    // The folder becomes writable under the running game. The waits give the writer time to
    // notice, and the order must then succeed without a restart. The total is 70 and not 140,
    // because the refused order was never a sale.
    ASSERT_TRUE(readOnly.Mend());
    Wait(3);
    WaitForTheWriter();
    Order("buyItem1");
    EXPECT_TRUE(Exists("THANK YOU VERY MUCH!!"));
    EXPECT_EQ(Text("gemsText"), "70");
    EXPECT_EQ(Get("ur"), "");
}

TEST_F(ShopTest, ASpecialDealRunsBetweenItsDatesAndSellsOnce) {
    Begin("2020-03-15T18:30:00");
    EXPECT_EQ(Text("specialDealButtonTitle"), "White Rabbit's Special Deal");
    EXPECT_EQ(SpriteName("specialDealButtonImage"), "dealBannerWhiteRabbit");
    // Midnight is five and a half hours away, less the seconds spent on getting to the shop.
    EXPECT_TRUE(Text("specialDealExpireCounter").starts_with("Ends In: 5h 29m"));
    EXPECT_EQ(TopOf("specialDealButton"), 275);
    EXPECT_EQ(TopOf("randomDealButton"), 525);
    EXPECT_EQ(TopOf("buyItem1"), 775);

    Order("specialDealButton");
    EXPECT_EQ(Text("gemsText"), "500");
    EXPECT_EQ(Get("lsdb"), "143");
    EXPECT_FALSE(Exists("specialDealButton"));
    EXPECT_EQ(TopOf("buyItem1"), 525);

    // The next deal runs from the 17th until the 23rd begins.
    Quit();
    // Two minutes before the deal ends, so the wait below crosses its last midnight with the shop
    // open. The banner must go by itself and the first pack move up to 275.
    SetTime("2020-03-22T23:58:00");
    Launch();
    EXPECT_EQ(Text("specialDealButtonTitle"), "Zombie Wonderland Deal");
    Game().bTutorialMode = true;
    EXPECT_FALSE(BuyGemsPanel::HasSpecialDeal());
    Game().bTutorialMode = false;
    Wait(120);
    EXPECT_FALSE(Exists("specialDealButton"));
    EXPECT_EQ(TopOf("buyItem1"), 275);
}

TEST_F(ShopTest, TheRandomDealFollowsTheDayOfTheMonth) {
    Begin("2026-03-01T23:58:00");
    EXPECT_EQ(Text("randomDealButton/titleText"), "Dereva Diz's Discount Gems");
    EXPECT_EQ(Text("randomDealButton/descText"), "Get 2000 Blue Gems in this special offer!");
    EXPECT_EQ(Text("randomDealButton/costText"), "$18.99");
    Wait(150);
    // Midnight has passed while the banner was on screen: its counter stops at zero and does not
    // run below it.
    EXPECT_EQ(Text("expiryCounterText"), "Ends In: " + formatBigTime(0, true));

    std::string fromTheSecond;
    for (int day = 2; day <= 31; ++day) {
        const int itemID = RandomDealGemsMenuItem::GetRandomDealItemID();
        // One character for each day from the 2nd to the 31st, a dash where no deal runs. The
        // string therefore reads: nothing on the 2nd, item 7 on the 3rd, nothing on the 4th, item
        // 7 on the 5th.
        fromTheSecond += itemID < 0 ? "-" : std::to_string(itemID);
        Away(SECONDS_PER_DAY);
    }
    EXPECT_EQ(fromTheSecond, "-7-7-8--7-8--9-7-7-8--7--7-8--");
}

TEST_F(ShopTest, ABoughtRandomDealIsGoneForTheDay) {
    Begin("2026-03-03T10:00:00");
    StockUp("randomDealButton");
    EXPECT_EQ(Text("gemsText"), "500");
    Press("ShowBuyGemsUI");
    EXPECT_FALSE(Exists("randomDealButton"));
    // Two days on is the 5th, the next day with a random deal, so the purchase on the 3rd blocks
    // just its own day.
    Away(2 * SECONDS_PER_DAY);
    EXPECT_TRUE(BuyGemsPanel::HasRandomDeal());
}

TEST_F(ShopTest, EachItemTakesItsGemsAndIsGranted) {
    const auto gas = [] { return Game().GetEnergy(); };
    const auto boostHours = [] {
        // Rounding hides the seconds the test spends between purchases: 10799 seconds still count
        // as 3 hours. The time left is held at zero or above, so a booster that has run out does
        // not count against the gain.
        return std::round(std::max(0.0f, Game().GetBoostedTimeLeftInSeconds()) / 3600.0);
    };
    const auto radios = [](int id) { return [id] { return Game().GetItemQty(id); }; };
    const auto tokens = [] { return Game().GetBattleTokens(); };
    const struct {
        const char* name;
        int cost;
        std::function<double()> stock;
        double gain;
    } items[] = {
        {"30 GAS REFILL", 25, gas, 30},
        {"3 HOUR BOOSTER", 25, boostHours, 3},
        {"25 BASIC RADIO", 25, radios(101), 25},
        {"20 BLUE RADIO", 50, radios(102), 20},
        {"15 GOLDEN RADIO", 100, radios(103), 15},
        {"10 SUPER RADIO", 200, radios(104), 10},
        {"200 BATTLE TOKENS", 25, tokens, 200},
        {"1 DAY BOOSTER", 35, boostHours, 24},
        {"3 DAY BOOSTER", 100, boostHours, 72},
        {"7 DAY BOOSTER", 200, boostHours, 168},
        {"15 DAY BOOSTER", 350, boostHours, 360},
    };
    Begin();
    StockUp("buyItem5");
    // The tokens are put below full, since item 7 is refused when they are full.
    Game().SetBattleTokens(199, GetDriver().Now(), SECONDS_PER_DAY);
    int gems = 2700;
    // The table is in the order of the shop's IDs, because the ID is counted along with the rows.
    // All eleven cost 1135 of the 2700 gems, so none fails for lack of gems.
    for (int id = 1; const auto& item : items) {
        SCOPED_TRACE(item.name);
        const double before = item.stock();
        BuyItem(id++);
        EXPECT_EQ(Text("popupTitle"), "PURCHASE COMPLETE!");
        EXPECT_EQ(Text("popupSubtitle"), item.name);
        EXPECT_EQ(item.stock() - before, item.gain);
        EXPECT_EQ(Get("g"), std::to_string(gems -= item.cost));
        Press("OKAY");
    }
}

TEST_F(ShopTest, ItemsAreRefusedBeforeAnyRequest) {
    Begin();
    Press("ShowBuyItemsUI");
    Game().SetGems(24);
    BuyItem(1);
    EXPECT_EQ(Text("popupSubtitle"), "REQUIRES 25 GEMS");
    Press("OKAY");
    // Exactly the price of both items, so the refusal of item 7 comes from the full tokens alone,
    // and item 1 then goes through as the single request.
    Game().SetGems(25);
    BuyItem(7);
    EXPECT_EQ(Text("popupTitle"), "BATTLE TOKENS FULL");
    Press("OKAY");
    EXPECT_TRUE(Requests("shop.php").empty());
    BuyItem(1);
    EXPECT_EQ(Requests("shop.php").size(), 1U);
}

TEST_F(ShopTest, AFailedItemRequestChangesNothing) {
    // Carries a balance of its own, which must not be taken over from a refusal: the gems stay at
    // 70 and do not become 1.
    const std::string refusal = R"({"error":"No stock", "g":"1"})";
    const struct {
        HttpResponse response;
        const char* subtitle;
        bool bLeaves;
    } cases[] = {
        {HttpResponse::Ok(" "), "SERVER IS UNAVAILABLE", false},
        {HttpResponse::Ok("<html>"), "SERVER IS UNAVAILABLE", false},
        {HttpResponse::Ok(R"({"error":"", "g":"many"})"), "SERVER IS UNAVAILABLE", false},
        {HttpResponse::Ok(refusal), "THERE WAS AN ERROR", true},
        {HttpResponse::WithStatus(500, refusal), "THERE WAS AN ERROR", false},
        {HttpResponse::Unreachable(), "SERVER IS UNAVAILABLE", true},
    };
    Begin();
    StockUp("buyItem1");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.response.body);
        Reply("shop.php", test.response);
        // The 70 gems cover this item's price of 50, so the request is sent and the failure comes
        // from the reply.
        BuyItem(4);
        EXPECT_EQ(Text("popupSubtitle"), test.subtitle);
        EXPECT_EQ(Scene(), test.bLeaves ? "RoomScene" : "ShopScene");
        EXPECT_EQ(Game().GetGems(), 70);
        EXPECT_EQ(Game().GetItemQty(102), 0);
        Press("OKAY");
        // Some failures send the player back to the camp. Both ways have to end on the items tab
        // for the next case.
        if (test.bLeaves) Press("GoToShop");
        Press("ShowBuyItemsUI");
    }
}

TEST_F(ShopTest, BackIsIgnoredJustAfterATabSwitch) {
    Begin();
    // Tapped without a wait, so the first back falls within the moment after the switch. The
    // second comes a second later and leaves.
    Tap("ShowBuyItemsUI");
    Press("OnBack");
    EXPECT_EQ(Scene(), "ShopScene");
    Press("OnBack");
    EXPECT_EQ(Scene(), "RoomScene");
}

}  // namespace
}  // namespace ember

/*
 * Checks the store's lookups between items and products, the choice of the current special deal by
 * the clock, and what a processed purchase leaves on the player. The deals come from one shared
 * instance whose current deal lasts for a run, so the fixture starts a new run before each test.
 * RecheckAt then moves the fake clock and has the deal chosen again.
 */
#include <gmock/gmock.h>

#include "data/FakePlayer.h"
#include "data/store/IapDB.h"
#include "data/store/IapData.h"
#include "data/store/SpecialDealDB.h"
#include "platform/PerRun.h"

namespace ember {
namespace {

// Several items can share a product: 184 leads to a product whose ID leads back to 138. Product
// IDs are case-sensitive, and an unknown one gives -1.
TEST(StoreProducts, MapBackToTheirLowestItem) {
    const IapDB& db = IapDB::GetInstance();
    EXPECT_EQ(db.GetProductID(184), "com.orvane.emho.deal20190122");
    EXPECT_EQ(db.GetItemID("com.orvane.emho.deal20190122"), 138);
    EXPECT_EQ(db.GetItemID("com.orvane.emho.gems70"), IapData::ITEM_GEMS_70);
    EXPECT_EQ(db.GetItemID("com.orvane.emho.Gems70"), -1);
    EXPECT_FALSE(db.GetProductID(10));
}

class SpecialDeals : public ::testing::Test {
protected:
    SpecialDeals() { Run::StartNext(); }

    // The clock has to move first, because Recheck chooses by the current time.
    int RecheckAt(DateTime time) {
        player.clock.Set(time.ToSeconds());
        deals.Recheck();
        return deals.GetCurrentSpecialDeal().dealID;
    }

    FakePlayer player;
    const SpecialDealDB& deals = SpecialDealDB::GetInstance();
};

TEST_F(SpecialDeals, FollowTheClockAndLingerBetweenWindows) {
    EXPECT_EQ(RecheckAt({2019, 12, 2}), 185);
    EXPECT_EQ(RecheckAt({2019, 12, 10}), 133);
    EXPECT_EQ(RecheckAt({2019, 12, 10, 12}), 133);
    // No window is open at noon, yet 133 stays current until a recheck finds another deal.
    EXPECT_EQ(deals.GetDealAt(MathLibrary::GetNowInSeconds()), nullptr);
    EXPECT_EQ(RecheckAt({2019, 12, 11}), 134);
    // Setting the clock back counts as well: 134 gives way to the deal of that earlier day.
    EXPECT_EQ(RecheckAt({2019, 12, 3}), 133);
    EXPECT_EQ(RecheckAt({2030, 1, 1}), 133);

    Run::StartNext();
    EXPECT_EQ(deals.GetCurrentSpecialDeal().dealID, 185);
}

TEST_F(SpecialDeals, DescribeWhatTheySell) {
    const std::pair<int, std::string> cases[] = {
        {134, "1 <color=#FF00FF>Legendary</color> <color=#FFFF00>Dead Moroz</color>"},
        {143, "<color=#FF00FF>Legendary</color> <color=#FFFF00>White Rabbit</color>"},
        {147, "1 <color=#FF00FF>Legendary Hero</color> <color=#FFFF00>Dr.Brainz</color>"},
    };
    for (const auto& [dealID, hero] : cases) {
        EXPECT_EQ(deals.GetDealData(dealID)->desc, "500 <color=#B8B8DCFF>Blue Gems</color> + " + hero);
    }
    EXPECT_EQ(SpecialDealDB::GetBannerSprite(104).Name(), "dealBannerLadyDeana");
    EXPECT_EQ(SpecialDealDB::GetBannerSprite(186).Name(), "dealBannerDrBrainz");
}

// An ordinary pack leaves no mark, a sale item notes the time, and a special deal notes the ID of
// the deal current at that moment, here 152 rather than item 138.
TEST_F(SpecialDeals, PurchasesAreNotedByTheirKind) {
    IapData::Process(IapData::ITEM_GEMS_6000, "pack");
    EXPECT_EQ(player.lastRandomDealBoughtOn, 0);

    IapData::Process(IapData::ITEM_GEMS_SALE_2, "sale");
    EXPECT_EQ(player.lastRandomDealBoughtOn, MathLibrary::GetNowInSeconds());
    EXPECT_EQ(player.lastSpecialDealBought, 0);

    ASSERT_EQ(RecheckAt({2020, 5, 20}), 152);
    IapData::Process(138, "deal");
    EXPECT_EQ(player.lastSpecialDealBought, 152);
    EXPECT_THAT(player.receipts, ::testing::ElementsAre("pack", "sale", "deal"));
    EXPECT_EQ(player.gems, 0) << "only the server grants gems";
}

}  // namespace
}  // namespace ember

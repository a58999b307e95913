/*
 * Checks the server's economy from the outside: shop prices, receipts, rewards, packs, the hero
 * for hire and friends. The tests send requests as a client and compare the balances and lists
 * that come back. A receipt pays its gems at once, while heroes from deals and daily rewards wait
 * in the inbox until unclaimed.php claims them, so a test has to claim before it looks at the
 * wallet or the heroes. The fixture's clock, which the tests set or advance, decides when daily
 * rewards, collects, monthly packs and offers change.
 */
#include <map>

#include "data/heroes/HeroDB.h"
#include "data/store/SpecialDealDB.h"
#include "platform/Strings.h"
#include "server/ServerTest.h"

namespace ember::server {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// GoogleTest builds a new fixture object for each test, so Ann starts every one of them with no
// gems, heroes or friends, and the expected balances can be counted up from zero.
class Economy : public ServerTest {
protected:
    Json Open(int packID, const std::string& payment) {
        return ann.Ask("tokens.php", {{"pid", std::to_string(packID)}, {"pt", payment}});
    }

    /// Comes back every day for the daily reward, and claims them all.
    void PlayDays(int days) {
        // The poll comes before the step, so the first one counts for the day the clock already
        // shows, and the clock ends one day after the last poll with that day's reward not yet
        // given.
        for (int day = 0; day < days; ++day) {
            ann.Ask("pvp_status.php");
            clock.Advance(rules::DAY);
        }
        // Claims everything in the inbox, not just daily rewards, so a test that checks exact
        // balances must know what else is waiting there.
        ann.Ask("unclaimed.php", {{"c", "all"}});
    }

    Client ann = Device("ann");
};

// Reads a list of numbers parted by colons. Empty pieces are skipped, so an empty text gives an
// empty list instead of making std::stoi throw.
std::vector<int> Entries(const Json& list) {
    std::vector<int> entries;
    for (const std::string& entry : Split(list.Text(), ':')) {
        if (!entry.empty()) entries.push_back(std::stoi(entry));
    }
    return entries;
}

// The balance is carried along in gems: each expectation lowers it by the price and compares it
// with the reply. The twelve prices add up to 1160, so 2700 gems leave 1540 for the speed_up
// checks below.
TEST_F(Economy, TheShopChargesItsPricesAndGivesNoCredit) {
    const std::map<std::string, int> prices = {
        {"gas_refill_30", 25},       {"coffee_booster_3", 25},    {"normal_radio_25", 25},
        {"blue_radio_20", 50},       {"gold_radio_15", 100},      {"super_radio_10", 200},
        {"battle_tokens", 25},       {"coffee_booster_24", 35},   {"coffee_booster_72", 100},
        {"coffee_booster_168", 200}, {"coffee_booster_360", 350}, {"recycle", 25}};
    int gems = ann.Buy("gems2700")["g"].AsInt();
    for (const auto& [item, price] : prices)
        EXPECT_EQ(ann.Ask("shop.php", {{"si", item}})["g"].AsInt(), gems -= price) << item;
    EXPECT_EQ(ann.Ask("pvp_status.php")["bt"].AsInt(), 400);

    // For speed_up the client names the price in c. Zero is refused, 1541 is more than the 1540
    // left, and exactly 1540 is accepted and leaves nothing.
    EXPECT_NE(ann.Error("shop.php", {{"si", "speed_up"}, {"c", "0"}}), "");
    EXPECT_THAT(ann.Error("shop.php", {{"si", "speed_up"}, {"c", std::to_string(gems + 1)}}),
                HasSubstr("enough gems"));
    EXPECT_EQ(ann.Ask("shop.php", {{"si", "speed_up"}, {"c", std::to_string(gems)}})["g"].Text(), "0");
}

// The expected balance runs on through both loops, so a grant that is wrong for one product also
// shows in every product after it. The plain gem packs and sales must leave the inbox empty; a
// deal adds its hero there as well as its gems.
TEST_F(Economy, EveryProductOnSaleGrantsItsGems) {
    int gems = 0;
    const std::map<std::string, int> packs = {{"gems70", 70},     {"gems200", 200},   {"gems440", 440},
                                              {"gems1000", 1000}, {"gems2700", 2700}, {"gems6000", 6000},
                                              {"sale1", 500},     {"sale2", 1000},    {"sale3", 2000}};
    for (const auto& [product, grant] : packs)
        EXPECT_EQ(ann.Buy(product)["g"].AsInt(), gems += grant) << product;
    EXPECT_THAT(ann.Inbox(), IsEmpty());

    // A receipt names only the product, so the deals that share one must be alike.
    for (const auto& [id, deal] : SpecialDealDB::GetInstance().DATABASE) {
        // Buy takes the short product name, which is what follows the last dot of the deal's
        // productID.
        EXPECT_EQ(ann.Buy(Split(deal.productID, '.').back())["g"].AsInt(), gems += deal.gems) << id;
        EXPECT_THAT(ann.Inbox().back(), ElementsAre(_, "5", "1", std::to_string(deal.heroID), _, _)) << id;
    }
    // An unknown product is refused, and so is a known one whose receipt has an empty second part.
    EXPECT_NE(ann.Error("send_receipt.php", {{"d", Receipt("gems71", "ab")}}), "");
    EXPECT_NE(ann.Error("send_receipt.php", {{"d", Receipt("gems70", "")}}), "");
}

// Sending a receipt again is not an error: Ann gets an ordinary reply with her balance still at
// 1000. The same receipt from Bob is answered too, but grants him nothing.
TEST_F(Economy, AReceiptPaysOnceWhoeverSendsIt) {
    const Url::Parameters receipt = {{"d", Receipt("deal20180201", "c0ffee")}};
    EXPECT_EQ(ann.Ask("send_receipt.php", receipt)["g"].AsInt(), 1000);
    EXPECT_EQ(ann.Ask("send_receipt.php", receipt)["g"].AsInt(), 1000);
    EXPECT_EQ(Device("bob").Ask("send_receipt.php", receipt)["g"].Text(), "0");
    EXPECT_EQ(ann.Inbox().size(), 1u);
}

TEST_F(Economy, ARewardIsClaimedOnceAndOnlyByItsOwner) {
    ann.Buy("deal20180115");
    // The status poll adds the first daily reward behind the hero, so two rewards wait and one
    // must be left after the hero is claimed.
    ann.Ask("pvp_status.php");
    const auto hero = ann.Inbox().at(0);
    const Url::Parameters claim = {{"c", "claim"}, {"urid", hero[0]}};
    EXPECT_EQ(hero[5], ann.Wallet()["syt"].Text());
    EXPECT_THAT(ann.Heroes(), IsEmpty());

    // Bob tries while the reward is still unclaimed, so his refusal can only come from whose it is
    // and not from its being spent.
    EXPECT_NE(Device("bob").Error("unclaimed.php", claim), "");
    ann.Ask("unclaimed.php", claim);
    EXPECT_NE(ann.Error("unclaimed.php", claim), "");
    // Heroes are listed as the ID, a hash sign and the number of copies.
    EXPECT_THAT(ann.Heroes(), ElementsAre(hero[3] + "#1"));
    EXPECT_EQ(ann.Ask("me_status.php")["ur"].Text(), "1");

    ann.Ask("unclaimed.php", {{"c", "all"}});
    EXPECT_EQ(ann.Wallet()["fp"].AsInt(), 100);
    EXPECT_EQ(ann.Ask("me_status.php")["ur"].Text(), "0");
}

TEST_F(Economy, TheDailyRewardComesOnceADayAndGoesRound) {
    const auto poll = [&] { return ann.Ask("pvp_status.php", {{"c", "1"}})["drd"].Text(); };
    EXPECT_EQ(poll(), "0");
    SetDate(3, 15, 23, 59);
    EXPECT_EQ(poll(), "0");
    SetDate(3, 16, 0, 0);
    EXPECT_EQ(poll(), "1");
    SetDate(3, 15);
    EXPECT_EQ(poll(), "1") << "turning the clock back gains nothing";
    SetDate(3, 25);
    EXPECT_EQ(poll(), "2") << "days away are not lost";

    // The polls above gave three rewards. The first of these 13 falls on 25 March, which already
    // had its reward, so 12 more follow and make 15, one full round. The sums below are those of
    // the whole round, and the next poll starts again at 0.
    PlayDays(13);
    const Json wallet = ann.Wallet();
    EXPECT_EQ(wallet["fp"].AsInt(), 700);
    EXPECT_EQ(wallet["g"].AsInt(), 155);
    EXPECT_EQ(wallet["et"].AsInt(), 225);
    EXPECT_EQ(wallet["st"].AsInt(), 100);
    EXPECT_EQ(poll(), "0");
}

TEST_F(Economy, EachPaymentBuysOnlyItsTypeOfPack) {
    struct Case {
        std::string payment;
        int packID;
        std::string balance;
        int price;
        std::size_t draws;
    };
    const std::vector<Case> cases = {{"fp100", 0, "fp", 100, 1}, {"fp500", 0, "fp", 500, 6},
                                     {"et100", 1, "et", 100, 1}, {"ge50", 1, "g", 50, 1},
                                     {"ge250", 1, "g", 250, 6},  {"st100", 2, "st", 100, 1},
                                     {"ge100", 2, "g", 100, 1},  {"ge500", 2, "g", 500, 6}};
    // Before Ann owns anything, each payment must fail for want of funds, which also shows that
    // the pack and payment pairs themselves are accepted.
    for (const Case& c : cases) {
        EXPECT_THAT(ann.Error("tokens.php", {{"pid", std::to_string(c.packID)}, {"pt", c.payment}}),
                    HasSubstr("enough"));
    }

    // Fifteen days bring a full round of daily rewards: 700 fp for the 600 spent below, 225 et for
    // 100 and exactly the 100 st needed. With the 1000 bought, the 155 gems of the round cover the
    // 900 that the gem payments cost.
    PlayDays(15);
    ann.Buy("gems1000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        // Adding 1 and 2 modulo 3 gives the other two of packs 0, 1 and 2; for pack 2 these are 0
        // and 1.
        for (int otherPack : {(c.packID + 1) % 3, (c.packID + 2) % 3}) {
            EXPECT_NE(ann.Error("tokens.php", {{"pid", std::to_string(otherPack)}, {"pt", c.payment}}), "");
        }
        const int before = ann.Wallet()[c.balance].AsInt();
        const Json pack = Open(c.packID, c.payment);
        EXPECT_EQ(pack[c.balance].AsInt(), before - c.price);
        // A draw gives either a hero or a resource, so the two lists together must be as long as
        // the number of draws, with one xp entry for each hero.
        EXPECT_EQ(Entries(pack["hid"]).size() + Entries(pack["rid"]).size(), c.draws);
        EXPECT_EQ(Entries(pack["xp"]).size(), Entries(pack["hid"]).size());
    }
}

TEST_F(Economy, OnlyTheStandingPacksAndTheMonthsAreSold) {
    ann.Buy("gems6000");
    // An empty error means that the pack was really opened and paid for. Each call opens four
    // packs at 100 gems, so the 6000 bought above last for both calls and no pack is missed for
    // lack of gems.
    const auto superPacksOnSale = [&] {
        std::vector<int> sold;
        for (int id = 0; id < 110; ++id) {
            if (ann.Error("tokens.php", {{"pid", std::to_string(id)}, {"pt", "ge100"}}).empty())
                sold.push_back(id);
        }
        return sold;
    };
    SetDate(3, 31, 23, 59);
    EXPECT_THAT(superPacksOnSale(), ElementsAre(2, 4, 7, 10));
    // One minute later pack 8 takes the place of pack 7, while 2, 4 and 10 stay on sale.
    SetDate(4, 1, 0, 0);
    EXPECT_THAT(superPacksOnSale(), ElementsAre(2, 4, 8, 10));
}

TEST_F(Economy, PacksRollAtTheOddsShownAndTheHeroesAreRecorded) {
    constexpr int PACKS = 1000;
    const HeroDB& catalog = HeroDB::GetInstance();
    // 1000 packs at 500 gems cost 500000. The division rounds down to 83, and the added one makes
    // 84 purchases, or 504000 gems.
    for (int i = 0; i < PACKS * 500 / 6000 + 1; ++i) ann.Buy("gems6000");

    std::map<int, int> copies;
    std::map<int, double> share;
    for (int i = 0; i < PACKS; ++i) {
        for (int heroID : Entries(Open(7, "ge500")["hid"])) {
            const int rarity = catalog.GetHeroData(heroID).rarity;
            ASSERT_THAT(catalog.GetPackHeroes(7, rarity), testing::Contains(heroID));
            ++copies[heroID];
            // Each pack holds six draws, so a hero counts for 1/6000 and the shares of all
            // rarities add up to 1.
            share[rarity] += 1.0 / (6 * PACKS);
        }
    }
    // The margins are about three standard deviations for 6000 independent draws: near 0.0039 for
    // a chance of 1/10 and 0.0056 for 1/4.
    EXPECT_NEAR(share[4], 1.0 / 10, 0.012);
    EXPECT_NEAR(share[3], 1.0 / 4, 0.017);

    std::vector<std::string> expected;
    // The map goes through its IDs in ascending order, so the comparison also requires the server
    // to list heroes by ascending ID.
    for (const auto& [heroID, count] : copies)
        expected.push_back(std::to_string(heroID) + "#" + std::to_string(count));
    EXPECT_EQ(expected.size(), 12u);
    EXPECT_EQ(ann.Heroes(), expected);
}

TEST_F(Economy, TheFriendPointPackMostlyGivesTheResourcesShown) {
    constexpr int DRAWS = 1500;
    std::map<int, int> resources;
    int heroes = 0;
    for (int i = 0; i < DRAWS; ++i) {
        // Each round waits until the next collect is due and spends it on one pack, so no fp has
        // to be bought or claimed from the inbox.
        clock.Advance(rules::FP_COLLECT_INTERVAL);
        ann.Ask("fp_collect.php", {{"c", "buy"}});
        const Json pack = Open(0, "fp100");
        pack["rid"] ? ++resources[pack["rid"].AsInt()] : ++heroes;
    }
    EXPECT_NEAR(1.0 * heroes / DRAWS, 1.0 / 20 + 1.0 / 6, 0.035);
    // Map keys are sorted, so this demands that each of the four resources came up at least once
    // and that no other did.
    EXPECT_THAT(resources,
                ElementsAre(testing::Key(-6), testing::Key(-3), testing::Key(-2), testing::Key(-1)));
}

TEST_F(Economy, TheHeroForHireGrowsDearerSellsOutAndMovesOn) {
    const Json offer = ann.Ask("hero_for_hire.php", {{"c", "view"}});
    EXPECT_THAT(ann.Error("hero_for_hire.php", {{"c", "buy"}}), HasSubstr("enough gems"));
    int gems = ann.Buy("gems6000")["g"].AsInt();
    // The seven copies cost 400 up to 1000 gems, 4900 in all. That leaves 1100 of the 6000, which
    // would still pay 400 + 700 for an eighth, so the refusal below is about stock and not about
    // gems.
    for (int copy = 0; copy < 7; ++copy) {
        const Json hired = ann.Ask("hero_for_hire.php", {{"c", "buy"}});
        EXPECT_EQ(hired["g"].AsInt(), gems -= 400 + 100 * copy);
        EXPECT_EQ(hired["c"].AsInt(), copy + 1);
    }
    EXPECT_THAT(ann.Heroes(), ElementsAre(offer["hid"].Text() + "#7"));

    // The clock has not moved since the offer was viewed, so sl still counts from now: one second
    // short of it the old offer stands, and at sl a new hero comes with no copies sold.
    clock.Advance(offer["sl"].AsNumber() - 1);
    EXPECT_THAT(ann.Error("hero_for_hire.php", {{"c", "buy"}}), HasSubstr("sold out"));
    clock.Advance(1);
    const Json next = ann.Ask("hero_for_hire.php", {{"c", "view"}});
    EXPECT_NE(next["hid"].Text(), offer["hid"].Text());
    EXPECT_EQ(next["c"].Text(), "0");
}

TEST_F(Economy, FriendshipIsMutualAndRaisesTheCollect) {
    const Client bob = Device("bob");
    ann.JoinSeason("Annie");
    const std::string annsCode = ann.Ask("friends.php")["fc"].Text();
    EXPECT_THAT(annsCode, testing::MatchesRegex("[a-z0-9]{8}"));
    EXPECT_EQ(ann.Send("friends_list.php").body, "{}");

    const Json added = bob.Ask("friends.php", {{"fc", annsCode}});
    EXPECT_EQ(added["u"].Text(), "Annie");
    EXPECT_EQ(added["q"].AsInt(), 1);
    // Ann took no step herself, yet Bob is on her list. He never gave a name, so he appears as
    // Incognito.
    EXPECT_EQ(ann.Send("friends_list.php").body, R"({"r0":"Incognito"})");
    // Ann is refused her own code, the one from Bob's reply, one of zeros and an empty one.
    for (const std::string& code : {annsCode, added["fc"].Text(), std::string("00000000"), std::string()}) {
        EXPECT_NE(ann.Error("friends.php", {{"fc", code}}), "") << code;
    }

    // With one friend a collect brings 110, so two of them make 220. The wait in fpt is exact: a
    // second early is refused.
    const Json collect = ann.Ask("fp_collect.php", {{"c", "buy"}});
    EXPECT_EQ(collect["fpe"].AsInt(), 110);
    EXPECT_EQ(collect["fplr"].Text(), collect["syt"].Text());
    clock.Advance(collect["fpt"].AsNumber() - 1);
    EXPECT_NE(ann.Error("fp_collect.php", {{"c", "buy"}}), "");
    clock.Advance(1);
    EXPECT_EQ(ann.Ask("fp_collect.php", {{"c", "buy"}})["fp"].AsInt(), 220);
}

TEST_F(Economy, NeitherSideGetsAFiftyFirstFriend) {
    const std::string annsCode = ann.Ask("friends.php")["fc"].Text();
    for (int i = 0; i < 50; ++i) Device("friend" + std::to_string(i)).Ask("friends.php", {{"fc", annsCode}});
    const Client late = Device("late");
    // The limit holds from both ends: the newcomer cannot add Ann, whose list is full, and Ann
    // cannot add the newcomer, whose list is empty.
    EXPECT_THAT(late.Error("friends.php", {{"fc", annsCode}}), HasSubstr("full"));
    EXPECT_THAT(ann.Error("friends.php", {{"fc", late.Ask("friends.php")["fc"].Text()}}), HasSubstr("full"));
    EXPECT_EQ(ann.Ask("friends_list.php").Count(), 50u);
    EXPECT_EQ(ann.Ask("hero_for_hire.php", {{"c", "view"}})["nof"].AsInt(), 50);
}

TEST_F(Economy, APlayerWhoPaysNothingAndLosesEveryDuelHasAHeroOnTheFirstDay) {
    ann.JoinSeason("Annie");
    const Url::Parameters defeat = ann.Report(ann.Targets().at(0).targetUserID, false);
    // The request in the condition does the work: Ann reports the same defeat over and over until
    // the server refuses another attack.
    while (ann.Error("pvp_attack.php", defeat).empty()) {
    }
    ann.Ask("unclaimed.php", {{"c", "all"}});
    // Ann has bought nothing, so the 100 et for this pack must come from the rewards just claimed.
    Open(1, "et100");
    EXPECT_EQ(ann.Heroes().size(), 1u);
}

}  // namespace
}  // namespace ember::server

/*
 * Runs a table of purchases, each on a fresh device folder, and kills the game right after each
 * one to see what the disk kept. An entry sets the player up, buys, and names the stored keys that
 * hold the price and the purchase. Three snapshots of those keys decide the result: before the
 * purchase, what the game held after it, and what was left after the kill. What was left must
 * match one of the first two, alike for price and purchase, or the held one where the server
 * charges. A routine save between purchase and kill would hide a purchase that does not save
 * itself, so each kill follows closely on a tick.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "CampMenusTest.h"
#include "core/MainThread.h"
#include "core/save/StoredKeys.h"
#include "data/camp/BuildingDB.h"
#include "platform/Json.h"
#include "support/TempFolder.h"

namespace ember {
namespace {

using Keys = std::vector<std::string>;
using Snapshot = std::map<std::string, std::string>;

/// Kills the game right after each thing that a player can pay for: what it leaves on the disk holds the
/// price and the purchase, or neither of them.
class PriceWithPurchaseTest : public CampMenusTest {
protected:
    /// Waits for a tick's save, which leaves three seconds before the next one.
    void JustAfterATick() {
        const std::string lastOnline = Get("lo");
        // Steps a single frame at a time, so that it returns within a frame of the save and leaves
        // nearly the whole gap to the next one. After four seconds without a change it gives up.
        for (int frame = 0; frame < 4 * Driver::FRAMES_PER_SECOND && Get("lo") == lastOnline; ++frame)
            Wait(1.0 / Driver::FRAMES_PER_SECOND);
        // In a helper, a failed ASSERT returns only from the helper: the test is marked as failed,
        // but its loop goes on with the purchase.
        ASSERT_NE(Get("lo"), lastOnline) << "no tick came";
    }

    // Copies the texts as they are at the call. Snapshots to be compared need the same keys, since
    // the lookups with `at` throw for a key that was not asked for here.
    Snapshot Stored(const Keys& keys) {
        Snapshot texts;
        for (const std::string& key : keys) texts[key] = Get(key);
        return texts;
    }
};

TEST_F(PriceWithPurchaseTest, AKillRightAfterAPurchaseLeavesItWithItsPriceOrLeavesBoth) {
    constexpr const char* DAY = "2026-03-14T12:00:00";
    // Building the table plays nothing: the lambdas run later, in the loop, once the device's
    // folder and the clock are set.
    const struct {
        const char* name;
        const char* day;
        std::function<void()> setUp;  ///< leaves the player a tap or two from it
        std::function<void()> buy;
        Keys price;     ///< what paying changes: none where the server alone keeps the balance
        Keys purchase;  ///< what the purchase changes
        // Where this is set, the gems or moves are gone once the server answers, so keeping
        // neither price nor purchase does not pass.
        bool bChargedByServer;
    } actions[] = {
        {"an upgrade",
         DAY,
         [&] { OpenTab(SampleSave::Early, "buildingsButton"); },
         [&] { Tap(BuildingRow(1) + "PurchaseUpgrade"); },
         {"m"},
         {"rd0"},
         false},
        {"a speed-up with gems",
         DAY,
         [&] {
             OpenTab(SampleSave::Early, "buildingsButton");
             Game().SetGems(50);
             Press(BuildingRow(1) + "PurchaseUpgrade");
             // Twenty minutes ahead, so the work is still going on when `buy` taps the same button
             // again, which then asks for a confirmation to finish it with gems.
             Site(1).SetBuildingEndTime(GetDriver().Now() + 1200);
             // The reply sets the new balance: 43 after 50, a price of 7 gems.
             Reply("shop.php", R"({"error":"","g":"43"})");
         },
         [&] {
             Tap(BuildingRow(1) + "PurchaseUpgrade");
             Wait(0.4);
             Tap("OnConfirm");
             Wait(0.4);
         },
         {"g"},
         {"rd0"},
         true},
        {"a building on a ruin",
         DAY,
         [&] {
             OpenTab(SampleSave::Early, "buildingsButton");
             Game().materials = 20000;
             Press(BuildingRow(2) + "PurchaseUpgrade");
         },
         [&] { Tap("ConstructMenuItem#0/PurchaseUpgrade"); },
         {"m"},
         {"rd0"},
         false},
        {"an expansion",
         DAY,
         [&] {
             OpenTab(SampleSave::Early, "buildingsButton");
             // The tiles are taken by reference, so this changes the camp itself and leaves no
             // ruin in it. The totals and the drawn menu do not follow by themselves, hence the
             // recalculation and the redraw below.
             for (auto& [cell, tile] : CurrentCamp().GetTiles()) {
                 if (BuildingDB::IsRuin(tile.buildingID)) tile.SetBuildingID(BuildingDB::BUILDING_ID_FARM);
             }
             Game().RecalculateRoom(0);
             Game().materials = 20000;
             RedrawCamp();
         },
         [&] { Tap("UpgradeExpansionMenuItem/PurchaseUpgrade"); },
         {"m"},
         {"rd0"},
         false},
        {"a new camp",
         DAY,
         [&] {
             Sample(SampleSave::Late);
             Set("tr", "1");
             StartInCamp();
             Press("buildingsButton");
             // Exactly the cost of room 1, the room whose keys "rd1" and "sd1" the purchase is to
             // write.
             Game().materials = RoomData::GetRoomCost(1);
         },
         [&] {
             Tap("UnlockNewRoomMenuItem/PurchaseUpgrade");
             Wait(0.5);
         },
         {"m"},
         {"tr", "rd1", "sd1"},
         false},
        {"a level-up",
         DAY,
         [&] {
             OpenTab(SampleSave::Early, "survivorsButton");
             // A notice about a perk could cover the menu after a level-up.
             Game().SetPerksUnlockedNotificationsEnabled(false);
             Game().food = 1e6;
         },
         [&] { Tap("UpgradeSurvivorMenuItem#0/PurchaseUpgrade"); },
         {"f"},
         {"sd0"},
         false},
        {"more room for survivors",
         DAY,
         [&] {
             OpenTab(SampleSave::Early, "survivorsButton");
             Game().food = 1e6;
         },
         [&] { Tap("UpgradePopulationMenuItem/PurchaseUpgrade"); },
         {"f"},
         {"rd0"},
         false},
        {"a recruit",
         DAY,
         [&] {
             Sample(SampleSave::Early);
             StartInCamp();
             // A recruit needs a free place, so the camp's capacity goes up first. The radio call
             // that pays for the recruit is an item, which is why the price is in "itd".
             Game().UpgradePopulation(0);
             Game().SetItemQty(ItemDB::ITEM_ID_BASIC_RADIO_CALL, 3);
             Press("survivorsButton");
             Press("SummonSurvivorMenuItem/PurchaseUpgrade");
         },
         [&] { Tap("UseCommonRadio"); },
         {"itd"},
         {"sd0"},
         false},
        {"a tech",
         DAY,
         [&] {
             Sample(SampleSave::Early);
             // Both texts go in after the sample save and before the start, so that the game
             // begins with them.
             Set("itd", R"({"4":"9E+9"})");
             Set("tcl", R"({"3008":"10", "3011":"4"})");
             StartInCamp();
             Press("GoToMoreOptions");
             Press("OnShowTechs");
             Press("SetClassTypeGuardian");
             Press("TechMenuItemScript#10");
             Press("SetClassTypeGuardian");
         },
         [&] { Tap("OnUpgrade"); },
         {"itd"},
         {"tcl"},
         false},
        {"an invention",
         DAY,
         [&] {
             Sample(SampleSave::Early);
             Set("src", "30");
             StartInCamp();
             Press("GoToMoreOptions");
             Press("OnShowTrophies");
             Press("OnAddNewTrophy");
         },
         [&] { Tap("OnConfirm"); },
         {"src"},
         {"trl"},
         false},
        {"an item for gems",
         DAY,
         [&] {
             OpenTab(SampleSave::Early, "GoToShop");
             Game().SetGems(100);
             Press("ShowBuyItemsUI");
             Reply("shop.php", R"({"error":"","g":"75"})");
         },
         [&] {
             Tap("ShopMenuItem#0/OnBuy");
             Wait(0.4);
         },
         {"g"},
         {"e"},
         true},
        {"a hero pack for gems",
         DAY,
         [&] {
             Sample(SampleSave::Early);
             StartInCamp();
             Press("GoToTokens");
             Wait(1);
             Game().SetGems(100);
             Press("pack1");
             Reply("tokens.php",
                   R"({"error":"","g":"50","et":"0","st":"0","fp":"0","rid":"","hid":"3","xp":"1"})");
         },
         [&] {
             Tap("OnPurchaseElite1");
             Wait(0.4);
         },
         {"g"},
         {"hxl"},
         true},
        {"a step onto a blue node",
         "2026-03-22T12:00:00",
         [&] {
             // Changes just two fields of the usual answer and passes on the rest, so the event
             // starts at "n" 74 with 100 in "t".
             Respond("qme_status.php", [](const SentRequest&, const auto& real) {
                 HttpResponse response = real();
                 response.body = Json::Parse(response.body).Set("n", "74").Set("t", "100").ToString();
                 return response;
             });
             // The step goes from 74 to 75 and uses up all 100 of "t". No stored key holds that
             // balance, so this entry's price is empty.
             Reply("qme_move.php", R"({"ur":"0","pe":"9","p":"9","n":"75","t":"0"})");
             Sample(SampleSave::Early);
             StartInCamp();
             Wait(1.5);
             Press("randomEventButton");
         },
         [&] {
             Tap("OnAdvance");
             Wait(0.4);
         },
         {},
         {"e", "itd"},
         true},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        const TempFolder device;
        options.home = device.Path();
        SetTime(action.day);
        action.setUp();
        // The next routine save is about three seconds away, and the longest `buy` waits 0.8
        // seconds by its own calls. A new entry must stay well within that gap, or the tick would
        // save the purchase for it.
        JustAfterATick();
        Keys keys = action.price;
        keys.insert(keys.end(), action.purchase.begin(), action.purchase.end());
        // Taken after the tick's save, so that what `setUp` put in directly, such as 50 gems,
        // counts as the old state and not as a change made by paying.
        const Snapshot before = Stored(keys);
        action.buy();
        StoredKeys::Write(Game());  // sets what the game holds, for a flush that never comes
        // This is the complete new state, read before the kill; the same read after the kill shows
        // how much of it had reached the disk.
        const Snapshot held = Stored(keys);
        Crash();
        const Snapshot kept = Stored(keys);
        Crash();

        // True for an empty list, so an entry without a price passes the checks on its price.
        const auto compare = [&](const Keys& part, const Snapshot& with) {
            return std::ranges::all_of(part,
                                       [&](const std::string& key) { return kept.at(key) == with.at(key); });
        };
        // False for an empty list, so every entry must name at least one key of its purchase. One
        // changed key is enough.
        const auto changed = [&](const Keys& part) {
            return std::ranges::any_of(
                part, [&](const std::string& key) { return held.at(key) != before.at(key); });
        };
        EXPECT_TRUE(action.price.empty() || changed(action.price)) << "nothing was paid";
        EXPECT_TRUE(changed(action.purchase)) << "nothing was bought";
        EXPECT_TRUE(compare(action.price, before) || compare(action.price, held))
            << "half of the price was kept";
        // With several keys, as for a new camp, a new "tr" beside an old "rd1" matches neither
        // snapshot and fails here.
        EXPECT_TRUE(compare(action.purchase, before) || compare(action.purchase, held))
            << "half of the purchase was kept";
        if (action.bChargedByServer) {
            EXPECT_TRUE(compare(keys, held)) << "the server took the price, and the purchase was lost";
        } else {
            // Both kept or both lost passes. If "m" has its new text and "rd0" its old one, this
            // compares true with false and reports a price without its purchase.
            EXPECT_EQ(compare(action.price, held), compare(action.purchase, held))
                << (compare(action.price, held) ? "a price was kept without its purchase"
                                                : "a purchase was kept without its price");
        }
    }
}

}  // namespace
}  // namespace ember

/*
 * Holds the table of what the shop's items contain, and gives those goods to the player. Find
 * looks up a row by its item ID; on that row Grant adds the goods, while Icon and Blurb supply its
 * icon name and description. The kind decides how amount is read: as a number of things for gas,
 * radios and tokens, but as seconds for boosters. No gems are charged here.
 */
#include "store/ShopGoods.h"

#include "core/MainThread.h"
#include "data/Rows.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "store/ShopMenuItem.h"

namespace ember {
namespace {

using enum ShopGoods::Kind;
using S = ShopMenuItem;

// Booster amounts are in seconds, so 3 * HOUR is 10800.
constexpr int HOUR = SECONDS_PER_HOUR;

// clang-format off
constexpr ShopGoods GOODS[] = {
  // id                                  kind          amount      radio                              photo                 name
    {S::SHOP_ITEM_30_GAS_REFILL,         Gas,          30,         0,                                 "gasPhoto",           "30 GAS REFILL"},
    {S::SHOP_ITEM_3_HR_COFFEE_BOOSTER,   Booster,      3 * HOUR,   0,                                 "coffeeBoosterPhoto", "3 HOUR BOOSTER"},
    {S::SHOP_ITEM_25_BASIC_RADIO,        Radios,       25,         ItemDB::ITEM_ID_BASIC_RADIO_CALL,  "basicRadioPhoto",    "25 BASIC RADIO"},
    {S::SHOP_ITEM_20_BLUE_RADIO,         Radios,       20,         ItemDB::ITEM_ID_BLUE_RADIO_CALL,   "blueRadioPhoto",     "20 BLUE RADIO"},
    {S::SHOP_ITEM_15_GOLDEN_RADIO,       Radios,       15,         ItemDB::ITEM_ID_GOLDEN_RADIO_CALL, "goldenRadioPhoto",   "15 GOLDEN RADIO"},
    {S::SHOP_ITEM_10_SUPER_RADIO,        Radios,       10,         ItemDB::ITEM_ID_SUPER_RADIO_CALL,  "superRadioPhoto",    "10 SUPER RADIO"},
    {S::SHOP_ITEM_200_BATTLE_TOKENS,     BattleTokens, 200,        0,                                 "battleTokenPhoto",   "200 BATTLE TOKENS"},
    {S::SHOP_ITEM_24_HR_COFFEE_BOOSTER,  Booster,      24 * HOUR,  0,                                 "coffeeBoosterPhoto", "1 DAY BOOSTER"},
    {S::SHOP_ITEM_72_HR_COFFEE_BOOSTER,  Booster,      72 * HOUR,  0,                                 "coffeeBoosterPhoto", "3 DAY BOOSTER"},
    {S::SHOP_ITEM_168_HR_COFFEE_BOOSTER, Booster,      168 * HOUR, 0,                                 "coffeeBoosterPhoto", "7 DAY BOOSTER"},
    {S::SHOP_ITEM_360_HR_COFFEE_BOOSTER, Booster,      360 * HOUR, 0,                                 "coffeeBoosterPhoto", "15 DAY BOOSTER"},
};
// clang-format on

}  // namespace

// The pointer leads into GOODS, which lasts for the whole run, so callers must not free it.
const ShopGoods* ShopGoods::Find(int shopItemID) {
    return FindRow(GOODS, &ShopGoods::id, shopItemID);
}

void ShopGoods::Grant() const {
    MainThread& mainThread = MainThread::GetInstance();
    // There is no default case, so compilers that check enum switches can warn when a new kind is
    // not handled.
    switch (kind) {
        case Gas: return mainThread.AddEnergy(amount);
        case Booster: return mainThread.AddBooster(amount);
        // Only this kind uses radioID; the rows of the others hold 0 there.
        case Radios: return mainThread.AddItem(radioID, amount);
        case BattleTokens:
            // This call sets the total rather than adding to it, so the balance is added here: 200
            // tokens on top of 50 make 250. The sum is done in double, where it cannot overflow as
            // an int sum could, and ToInt then converts it.
            return mainThread.SetBattleTokens(
                ToInt(static_cast<double>(amount) + mainThread.GetBattleTokens()));
    }
}

const char* ShopGoods::Icon() const {
    if (kind == Gas) return "iconGas";
    // Radios and battle tokens share the gem icon.
    return kind == Booster ? "iconBooster" : "iconGem";
}

std::string ShopGoods::Blurb() const {
    switch (kind) {
        case Gas: return "Fuel for missions. None is lost if your tank is full.";
        case Booster: return "Coffee for all: twice the food and materials, or better.";
        // The result is used without a check, so each radioID in the table has to exist in ItemDB.
        case Radios: return ItemDB::GetInstance().GetItemData(radioID)->desc;
        case BattleTokens: break;
    }
    return "Attack other players during tournaments.";
}

}  // namespace ember

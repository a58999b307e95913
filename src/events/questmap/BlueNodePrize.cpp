/*
 * Draws a prize from a fixed table, books it at once and returns the notification for it. The
 * caller only has to show the result, and each further call grants another prize.
 */
#include "events/questmap/BlueNodePrize.h"

#include <array>

#include "core/MainThread.h"
#include "data/MathLibrary.h"

namespace ember {
namespace {

// The amount is written out again in the subtitle, so both must be changed together, or the
// message will not match what was granted.
struct Prize {
    int itemID;
    int amount;
    const char* subtitle;
    const char* picture;
};

/// Gas is not an item.
constexpr int GAS = 0;

// clang-format off
constexpr auto PRIZES = std::to_array<Prize>({
    {ItemDB::ITEM_ID_BASIC_RADIO_CALL,   5, "5 BASIC RADIO CALLS",  "basicRadioPhoto"},
    {ItemDB::ITEM_ID_BLUE_RADIO_CALL,    5, "5 BLUE RADIO CALLS",   "blueRadioPhoto"},
    {ItemDB::ITEM_ID_GOLDEN_RADIO_CALL,  3, "3 GOLDEN RADIO CALLS", "goldenRadioPhoto"},
    {ItemDB::ITEM_ID_SUPER_RADIO_CALL,   1, "1 SUPER RADIO CALL",   "superRadioPhoto"},
    {GAS,                               15, "FOUND 15 GAS",         "gasPhoto"},
    {GAS,                               30, "FOUND 30 GAS",         "gasPhoto"},
});
// clang-format on

}  // namespace

NotificationData GrantBlueNodePrize() {
    const Prize& prize = MathLibrary::Pick(PRIZES);
    // The marker value sends gas to the energy instead of the items: the row with 15 gas adds 15
    // energy. No real item may therefore have the ID 0.
    if (prize.itemID == GAS) {
        MainThread::GetInstance().AddEnergy(prize.amount);
    } else {
        MainThread::GetInstance().AddItem(prize.itemID, prize.amount);
    }
    return {.type = NotificationData::TYPE_REWARD,
            .title = "BLUE NODE REWARD",
            .icon = "iconEventPoints",
            .portait = prize.picture,
            .subtitle = prize.subtitle,
            .description = "Your survivors found something valuable they could use!"};
}

}  // namespace ember

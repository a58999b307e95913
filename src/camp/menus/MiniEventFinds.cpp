/*
 * Hands out event items and announces them, with both public functions passing their item's ID,
 * name and pictures to one shared helper.
 */
#include "camp/menus/MiniEventFinds.h"

#include "core/MainThread.h"

namespace ember {
namespace {

// The count goes into the subtitle as given, so 3 hammers read "FOUND 3 GOLD HAMMERS".
void Find(int itemID, int count, const std::string& name, Sprite icon, Sprite photo) {
    MainThread& mainThread = MainThread::GetInstance();
    // This check comes before the item is added, so outside the item's event neither the stock nor
    // the notifications change.
    if (!mainThread.IsMiniEventCollecting(itemID)) return;
    mainThread.AddItem(itemID, count);
    mainThread.AddNotification({.type = NotificationData::TYPE_REWARD,
                                .title = "GOT " + name,
                                .icon = std::move(icon),
                                .portait = std::move(photo),
                                .subtitle = "FOUND " + std::to_string(count) + " " + name,
                                .description = "Exchange these for rewards points to claim your rewards!"});
}

}  // namespace

void FindGoldHammers(int count) {
    Find(ItemDB::ITEM_ID_EVENT_ITEM_GOLD_HAMMERS, count, "GOLD HAMMERS", "iconMiniEventItem4",
         "eventItemGoldHammerPhoto");
}

void FindKeychainDolls(int count) {
    Find(ItemDB::ITEM_ID_EVENT_ITEM_KEYCHAIN_DOLLS, count, "KEYCHAIN DOLLS", "iconMiniEventItem5",
         "eventItemKeychainDollPhoto");
}

}  // namespace ember

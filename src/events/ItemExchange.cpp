/*
 * Trades the player's whole stock of one item for event points. Send checks the stock and posts
 * the count; a successful reply takes that count off the stock, saves, and becomes a notice for
 * the caller's callback. The request and the subtraction use the same number, which is read once.
 */
#include "events/ItemExchange.h"

#include <cmath>

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "platform/Strings.h"
#include "ui/AssetManager.h"

namespace ember {
namespace {

constexpr const char* EXCHANGE_ERROR = "EXCHANGE ERROR";

NotificationData SuccessNotice(Sprite picture, std::string subtitle, std::string text) {
    return {.type = NotificationData::TYPE_DEFAULT,
            .title = "EXCHANGE SUCCESS",
            .icon = "iconSuccess",
            .portait = std::move(picture),
            .subtitle = std::move(subtitle),
            .description = std::move(text)};
}

NotificationData OnExchangeSuccess(const ServerReply& reply, int itemID, double count,
                                   const char* pointsName) {
    const int pointsEarned = reply.Int("pe");
    const bool bMilestone = reply.Int("ur") > 0;

    MainThread& mainThread = MainThread::GetInstance();
    // Takes off the count that was sent, not the stock at the time of the reply, so items gained
    // while waiting are kept.
    mainThread.AddItem(itemID, -count);
    mainThread.SaveData();
    // A milestone takes the place of the notice about points, so the points earned are not
    // mentioned then.
    if (bMilestone) {
        mainThread.SetHasUnclaimedRewards(true);
        return SuccessNotice("newRoomPhoto", "YOU HAVE UNCLAIMED REWARDS!",
                             "You have reached a milestone! Your rewards have been sent to your inbox!");
    }
    return SuccessNotice("startQuestPhoto",
                         "EARNED " + formatLongCurrency(pointsEarned) + " " + pointsName + "!",
                         "Keep on collecting more items and exchange them for awesome rewards!");
}

}  // namespace

double ItemExchange::ItemsHeld(int itemID) {
    // 2.4 items count as 3, and 0.2 as 1, so Send refuses only when nothing at all is held.
    return std::ceil(MainThread::GetInstance().GetItemQty(itemID));
}

void ItemExchange::Send(const Tracked* owner, int eventID, int itemID, OnExchanged onExchanged) {
    // Drops a second tap while the flag given to Guard is set. Otherwise the same stock could be
    // sent twice before the first reply reduces it.
    if (bSubmitting) return;
    const double numberOfItemsExchanged = ItemsHeld(itemID);
    if (numberOfItemsExchanged < 1) {
        const std::string name = ToUpper(ItemDB::GetInstance().GetItemData(itemID)->name);
        return MainThread::GetInstance().ShowError(
            EXCHANGE_ERROR, "NOT ENOUGH EVENT ITEMS",
            "You don't have enough " + name + " to exchange. " + terms_.advice);
    }

    ServerRequest(owner, terms_.endpoint)
        .Param(terms_.idKey, eventID)
        .Param("noi", numberOfItemsExchanged)
        .Guard(bSubmitting)
        .Overlay()
        .ErrorTitle(EXCHANGE_ERROR)
        .RefusedNotice(EXCHANGE_ERROR, "FAILED TO EXCHANGE ITEMS")
        .Send(
            [itemID, numberOfItemsExchanged, pointsName = terms_.pointsName](const ServerReply& reply) {
                // Uses captured values and not `this`, because the exchange may be gone by now.
                // The points name is captured as a bare pointer, so it has to outlive the request,
                // as a literal does.
                return OnExchangeSuccess(reply, itemID, numberOfItemsExchanged, pointsName);
            },
            [onExchanged = std::move(onExchanged)](const NotificationData& notice) {
                AssetManager::PlayAchievementSFX();
                onExchanged(notice);
            });
}

}  // namespace ember

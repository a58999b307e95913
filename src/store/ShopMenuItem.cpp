/*
 * Sells the items that cost gems. A tap on a row runs OnBuy, which turns away battle tokens when
 * they are full and otherwise passes the id to the panel's Redeem. Buy sends the item's SKU to the
 * server; on success the reply's gem total is stored and Credit grants the goods, saves and queues
 * the thanks. Prices and SKUs are looked up by id in SHOP_ITEMS, and the goods in ShopGoods.
 */
#include "store/ShopMenuItem.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/Rows.h"
#include "data/protocol/Shop.h"
#include "store/BuyGemsPanel.h"
#include "store/ShopGoods.h"
#include "ui/AssetManager.h"

namespace ember {
namespace {

constexpr int UNKNOWN_ITEM_COST = 100;

const protocol::ShopItem* FindItem(int shopItemID) {
    return FindRow(protocol::SHOP_ITEMS, &protocol::ShopItem::id, shopItemID);
}

// The new total goes in before Credit, so that it is already in place when Credit saves.
void OnRedeemSuccess(int shopItemID, const ServerReply& reply) {
    MainThread::GetInstance().SetGems(reply.Int("g"));
    ShopMenuItem::Credit(shopItemID);
}

}  // namespace

int ShopMenuItem::GetCost(int shopItemID) {
    const protocol::ShopItem* item = FindItem(shopItemID);
    return item ? item->cost : UNKNOWN_ITEM_COST;
}

std::optional<std::string> ShopMenuItem::GetSKU(int shopItemID) {
    const protocol::ShopItem* item = FindItem(shopItemID);
    return item ? std::optional<std::string>(item->sku) : std::nullopt;
}

void ShopMenuItem::Credit(int shopItemID) {
    NotificationData thanks{.type = NotificationData::TYPE_REWARD,
                            .title = "PURCHASE COMPLETE!",
                            .description = "Thank you! Your purchase has been added to your account!"};
    // An item without goods grants nothing, but the save and a plainer notice still follow.
    if (const ShopGoods* goods = ShopGoods::Find(shopItemID)) {
        goods->Grant();
        thanks.icon = goods->Icon();
        thanks.portait = goods->photo;
        thanks.subtitle = goods->name;
    }
    MainThread& mainThread = MainThread::GetInstance();
    mainThread.SaveData();
    mainThread.AddNotification(std::move(thanks));
}

void ShopMenuItem::Buy(int shopItemID, const Tracked* screen, bool& bSubmitting, std::function<void()> goBack,
                       std::function<void()> onBought) {
    ServerRequest(screen, "shop.php")
        .Param("si", GetSKU(shopItemID).value_or(""))
        .Guard(bSubmitting)
        .Overlay()
        .ReadErrorBody()
        .OnFailure([goBack = std::move(goBack)](const RequestFailure& failure) {
            using enum RequestFailure::Kind;
            // After an HTTP error only Unreachable goes back; without one, only Refused does.
            // Other failures leave goBack uncalled.
            if (failure.kind == (failure.bHttpError ? Unreachable : Refused)) goBack();
        })
        .Send([shopItemID](const ServerReply& reply) { OnRedeemSuccess(shopItemID, reply); },
              [onBought = std::move(onBought)] {
                  // The default is an empty function, and calling that would throw.
                  if (onBought) onBought();
              });
}

void ShopMenuItem::OnBuy() {
    MainThread& mainThread = MainThread::GetInstance();
    // Checked before anything is sent, so that no gems are spent on tokens beyond the maximum.
    if (shopItemID == SHOP_ITEM_200_BATTLE_TOKENS &&
        mainThread.GetBattleTokens() >= MainThread::MAX_BATTLE_TOKENS) {
        AssetManager::PlayClickAltSFX();
        mainThread.AddNotification({NotificationData::TYPE_ERROR, "BATTLE TOKENS FULL", "iconGem",
                                    "battleTokenPhoto", "BATTLE TOKENS MAXED OUT",
                                    "Your Battle Tokens are already full. Use tokens to attack other players "
                                    "during tournament events."});
        return;
    }
    buyGemsPanel.Redeem(shopItemID);
}

}  // namespace ember

/*
 * Takes gems for shop items and credits store receipts. A purchase looks up the price, pays and,
 * for battle tokens alone, also changes what the account holds. A receipt is matched first to a
 * special deal and then to an ordinary store item, and its order is recorded so that it is
 * credited once. Both reply with the gem balance, and the wallet reply is shared with other
 * endpoints.
 */
#include "data/protocol/Shop.h"

#include "data/protocol/Duels.h"
#include "data/store/IapDB.h"
#include "data/store/SpecialDealDB.h"
#include "data/techs/TrophyData.h"
#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

constexpr std::size_t MAX_RECEIPT = 1024;

int PriceOf(const Request& request, std::string_view sku) {
    // A speed-up has no fixed price; the request states it.
    if (sku == protocol::SKU_SPEED_UP) return request.Number("c", 1);
    if (sku == protocol::SKU_RECYCLE) return TrophyData::RECYCLE_COST;
    const auto item = std::ranges::find(protocol::SHOP_ITEMS, sku, &protocol::ShopItem::sku);
    if (item == protocol::SHOP_ITEMS.end()) throw Refusal("The shop does not sell this item.");
    return item->cost;
}

/// The dates do not matter here: a receipt may arrive long after its deal has closed.
const SpecialDealData* DealSoldAs(std::string_view productID) {
    for (const auto& [dealID, deal] : SpecialDealDB::GetInstance().DATABASE) {
        if (deal.productID == productID) return &deal;
    }
    return nullptr;
}

}  // namespace

Reply Shop(Call& call) {
    Account& account = call.account;
    const std::string& sku = call.request.Text("si");
    account.Pay(protocol::Gems(PriceOf(call.request, sku)));

    // The device grants every other item itself.
    if (sku == protocol::SKU_BATTLE_TOKENS) {
        // Tokens regained since the last update are settled first, so the refill is added to a
        // current balance.
        account.RegainBattleTokens(call.now);
        account.battleTokens = CappedSum(account.battleTokens, protocol::BATTLE_TOKEN_REFILL);
    }
    return Answer().Set("g", account.gems);
}

Reply SendReceipt(Call& call) {
    const std::string& text = call.request.Text("d");
    // A text over the limit is never parsed and counts as an empty receipt.
    const Json receipt = text.size() <= MAX_RECEIPT ? Json::ParseObject(text) : Json();
    const std::string& productID = receipt["product"].Text();
    const std::string& order = receipt["order"].Text();

    const SpecialDealData* deal = DealSoldAs(productID);
    const int gems = deal ? deal->gems : protocol::GemsOfStoreItem(IapDB::GetInstance().GetItemID(productID));
    // No gems means that the product is neither a deal with gems nor a known store item.
    if (gems == 0 || order.empty()) throw Refusal("This receipt is not valid.");

    // A repeated order inserts no row, so sending it again credits nothing but still gets the
    // normal reply with the balance.
    const bool bFirstTime =
        call.db.Run("INSERT OR IGNORE INTO orders VALUES (?, ?)", order, call.account.id) > 0;
    if (bFirstTime) {
        call.account.Receive(call.db, protocol::Gems(gems));
        // The gems of a deal are credited at once, while its hero waits in the inbox to be
        // claimed.
        if (deal) SendToInbox(call, protocol::Hero(deal->heroID), deal->title);
    }
    return Answer().Set("g", call.account.gems);
}

Answer WalletAnswer(const Account& account) {
    return Answer()
        .Set("g", account.gems)
        .Set("et", account.eliteTokens)
        .Set("st", account.superTokens)
        .Set("fp", account.friendPoints);
}

}  // namespace ember::server

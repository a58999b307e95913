#include "data/store/IapData.h"

#include "data/MathLibrary.h"
#include "data/Player.h"
#include "data/store/IapDB.h"
#include "data/store/SpecialDealDB.h"

namespace ember {

std::optional<std::string> IapData::GetLocalizedPrice(int itemID, const StorePrices& store) {
    const std::optional<std::string> productID = IapDB::GetInstance().GetProductID(itemID);
    if (!productID || !store.IsInitialized()) return std::nullopt;
    return store.GetLocalizedPriceString(*productID);
}

void IapData::Process(int itemID, const std::string& receipt) {
    Player& player = Player::Current();
    // Deals share products, so the item may name an earlier run of the deal that was bought.
    if (IsSpecialDeal(itemID)) {
        player.SetLastSpecialDealBought(SpecialDealDB::GetInstance().GetCurrentSpecialDeal().dealID);
    }
    if (IsRandomDeal(itemID)) player.SetLastRandomDealBoughtOn(MathLibrary::GetNowInSeconds());
    player.SubmitReceipt(receipt);
}

}  // namespace ember

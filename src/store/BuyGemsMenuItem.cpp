/*
 * Fills in a store card's price and passes its purchase to MainThread, with the panel's Refresh as
 * the callback.
 */
#include "store/BuyGemsMenuItem.h"

#include "core/MainThread.h"
#include "platform/widgets/Label.h"
#include "store/BuyGemsPanel.h"
#include "store/PurchaseManager.h"
#include "ui/AssetManager.h"

namespace ember {

void BuyGemsMenuItem::Init() {
    // Without a price from the store, the label keeps its text.
    if (const auto price = IapData::GetLocalizedPrice(itemID, PurchaseManager::GetInstance()))
        costText->text = *price;
}

void BuyGemsMenuItem::OnBuy() {
    MainThread::GetInstance().Purchase(itemID, buyGemsPanel.GetObject(),
                                       Bind(&buyGemsPanel, &BuyGemsPanel::Refresh));
    AssetManager::PlayClickSFX();
}

}  // namespace ember

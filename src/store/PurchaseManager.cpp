/*
 * Takes a store purchase from the request to its completion. Start hands the store the products
 * and the callbacks, and until OnInitialized sets the controller every request fails. BuyProductID
 * keeps one pair of callbacks and starts the purchase; ProcessPurchase or OnPurchaseFailed later
 * clears the busy flag and answers through that pair.
 */
#include "store/PurchaseManager.h"

#include <algorithm>

#include "data/store/IapDB.h"
#include "platform/services/Settings.h"

namespace ember {
namespace {

constexpr const char* STORE_CLOSED = "Please check your network if you have internet access.";

/// Each product once, though several deals may share it.
std::vector<StoreProduct> ListProducts() {
    std::vector<StoreProduct> products;
    for (const auto& [itemID, productID] : IapDB::GetInstance().GetProductList()) {
        if (std::ranges::count(products, productID, &StoreProduct::id) == 0)
            products.push_back({.id = productID});
    }
    return products;
}

}  // namespace

void PurchaseManager::Start() {
    Engine::Current().GetServices().store.Initialize(
        ListProducts(), {.onInitialized = Bind(this, &PurchaseManager::OnInitialized),
                         .onPurchased = Bind(this, &PurchaseManager::ProcessPurchase),
                         .onPurchaseFailed = Bind(this, &PurchaseManager::OnPurchaseFailed)});
}

void PurchaseManager::OnInitialized() {
    m_StoreController = &Engine::Current().GetServices().store;
}

std::optional<std::string> PurchaseManager::GetLocalizedPriceString(const std::string& productID) const {
    if (!IsInitialized()) return std::nullopt;
    const std::optional<StoreProduct> product = m_StoreController->FindProduct(productID);
    // An empty price counts as none, so that the caller can keep its own text.
    if (!product || product->price.empty()) return std::nullopt;
    return product->price;
}

void PurchaseManager::Purchase(int itemID, OnActionSuccess successCallback, OnActionFail failCallback) {
    BuyProductID(IapDB::GetInstance().GetProductID(itemID).value_or(""), std::move(successCallback),
                 std::move(failCallback));
}

void PurchaseManager::BuyProductID(const std::string& productID, OnActionSuccess successCallback,
                                   OnActionFail failCallback) {
    // This check has to precede the assignments, or a second request would take over the callbacks
    // of the purchase under way.
    if (bProcessingPurchase) return;
    onActionSuccess = std::move(successCallback);
    onActionFail = std::move(failCallback);
    if (!IsInitialized()) return Fail(ERROR_NOT_INITIALIZED, STORE_CLOSED);

    const std::optional<StoreProduct> product = m_StoreController->FindProduct(productID);
    if (!product || !product->bAvailable) {
        return Fail(ERROR_PRODUCT_NOT_FOUND, "This product was not found. Please contact Support.");
    }
    // Set before the store is asked, so that an answer arriving during BeginPurchase can still
    // clear it.
    bProcessingPurchase = true;
    m_StoreController->BeginPurchase(productID);
}

void PurchaseManager::RestorePurchases(OnActionFail failCallback) {
    onActionFail = std::move(failCallback);
    if (!IsInitialized()) return Fail(ERROR_NOT_INITIALIZED, STORE_CLOSED);
    Fail(ERROR_RESTORE_NOT_AVAILABLE, "Restore purchases are not available.");
}

void PurchaseManager::ProcessPurchase(const StorePurchase& purchase) {
    // Cleared before any callback runs, so that a callback may start the next purchase.
    bProcessingPurchase = false;
    // A negative ID means that no item goes with the product. The failure is reported, and the
    // purchase still goes on to the completion step below.
    if (const int itemID = IapDB::GetInstance().GetItemID(purchase.productId); itemID < 0) {
        Fail(ERROR_PRODUCT_UNRECOGNIZED, "The item you are buying no longer exists.");
    } else {
        IapData::Process(itemID, purchase.receipt);
        // Runs from a copy, since the callback may start another purchase and so replace
        // onActionSuccess while it is running. It is empty when the store delivers an earlier
        // purchase before anything was requested in this run.
        if (const OnActionSuccess callback = onActionSuccess) callback();
    }
    // Last, once the receipt is on the disk: a game that dies before this, or whose disk would not take the
    // receipt, gets the purchase again at its next start.
    if (Engine::Current().GetServices().settings.WaitUntilStored())
        Engine::Current().GetServices().store.CompletePurchase(purchase);
}

void PurchaseManager::OnPurchaseFailed(const std::string& /*productID*/, PurchaseFailure reason) {
    bProcessingPurchase = false;
    // Cancelling has its own code, so that callers can tell it from a real failure.
    if (reason == PurchaseFailure::UserCancelled)
        return Fail(ERROR_PURCHASE_CANCELLED, "Canceled the purchase.");
    Fail(ERROR_PURCHASE_FAILED, std::string("Error: ") + NameOf(reason) + ". Please contact Support.");
}

void PurchaseManager::Fail(int errorCode, const std::string& errorDesc) const {
    // Copied for the same reason as in ProcessPurchase; with no callback set, the error is
    // dropped.
    if (const OnActionFail callback = onActionFail) callback(errorCode, errorDesc);
}

}  // namespace ember

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/store/IapData.h"
#include "platform/scene/Persistent.h"
#include "platform/services/Store.h"

namespace ember {

/// The store's listener: it lists our products, starts a purchase and hands a completed one on to
/// IapData::Process. It credits nothing; the gems come from the server, for the receipt.
class PurchaseManager : public Persistent<PurchaseManager>, public StorePrices {
public:
    using OnActionSuccess = std::function<void()>;
    using OnActionFail = std::function<void(int errorCode, const std::string& errorDesc)>;

    static constexpr int ERROR_NOT_INITIALIZED = 0;
    static constexpr int ERROR_PRODUCT_NOT_FOUND = 1;
    static constexpr int ERROR_RESTORE_NOT_AVAILABLE = 2;
    static constexpr int ERROR_PRODUCT_UNRECOGNIZED = 3;
    static constexpr int ERROR_PURCHASE_FAILED = 4;
    static constexpr int ERROR_PURCHASE_CANCELLED = 5;

    /// A store that fails to start stays closed for the whole run.
    bool IsInitialized() const override { return m_StoreController != nullptr; }
    std::optional<std::string> GetLocalizedPriceString(const std::string& productID) const override;

    /// While one purchase is under way another is ignored, and gets no callback.
    void Purchase(int itemID, OnActionSuccess successCallback, OnActionFail failCallback);
    void BuyProductID(const std::string& productID, OnActionSuccess successCallback,
                      OnActionFail failCallback);
    /// Always fails: everything that we sell is used up at once.
    void RestorePurchases(OnActionFail failCallback);

private:
    void Start() override;
    void OnInitialized();
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productID, PurchaseFailure reason);
    void Fail(int errorCode, const std::string& errorDesc) const;

    Store* m_StoreController = nullptr;
    OnActionSuccess onActionSuccess;
    OnActionFail onActionFail;
    bool bProcessingPurchase = false;
};

}  // namespace ember

#pragma once

#include "platform/Handle.h"
#include "platform/services/Store.h"

namespace ember {

class Component;
class Settings;

/// Stands in for an app store: it asks in a dialog of its own, takes no money and makes up a receipt.
class StandInStore final : public Store, public Tracked {
public:
    /// Purchases wait in the ledger until they are reported complete.
    explicit StandInStore(Settings& ledger) : ledger_(ledger) {}

    void Initialize(std::vector<StoreProduct> products, StoreListener listener) override;
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    void BeginPurchase(const std::string& productId) override;
    void CompletePurchase(const StorePurchase& purchase) override;

private:
    void Sell(const std::string& productId);
    void Deliver(const std::string& receipt) const;
    void Fail(const std::string& productId, PurchaseFailure reason) const;
    std::vector<std::string> PendingReceipts() const;
    /// False when the ledger could not store them.
    bool SetPendingReceipts(const std::vector<std::string>& receipts);

    Settings& ledger_;
    std::vector<StoreProduct> products_;
    StoreListener listener_;
    Handle<Component> dialog_;
};

}  // namespace ember

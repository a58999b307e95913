#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ember {

/// A consumable product.
struct StoreProduct {
    std::string id;
    /// What the store's dialog calls it.
    std::string title;
    /// The price as the player reads it ("$4.99"). The game may suggest one; the store has the last word.
    std::string price;
    bool bAvailable = true;
};

struct StorePurchase {
    std::string productId;
    std::string receipt;

    bool operator==(const StorePurchase&) const = default;
};

enum class PurchaseFailure {
    UserCancelled,
    ProductUnavailable,
    ExistingPurchasePending,
    PaymentDeclined,
    Unknown
};

constexpr const char* NameOf(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailure::Unknown: break;
    }
    return "Unknown";
}

/// How the store answers. Any of these may be empty.
struct StoreListener {
    std::function<void()> onInitialized;
    std::function<void(const std::string& reason)> onInitializeFailed;
    std::function<void(const StorePurchase&)> onPurchased;
    std::function<void(const std::string& productId, PurchaseFailure)> onPurchaseFailed;
};

/// Sells the game's products. A purchase stays pending until it is reported complete, and those still pending
/// are delivered again right after the next start's onInitialized.
class Store {
public:
    virtual ~Store() = default;

    /// The listener may be called before this returns.
    virtual void Initialize(std::vector<StoreProduct> products, StoreListener listener) = 0;
    /// Nothing for a product that the store does not list.
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    /// Ends in one call of onPurchased or onPurchaseFailed.
    virtual void BeginPurchase(const std::string& productId) = 0;
    /// Report this only once the receipt is safely stored; it may be long after onPurchased.
    virtual void CompletePurchase(const StorePurchase& purchase) = 0;
};

}  // namespace ember

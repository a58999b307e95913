/*
 * Acts out a store without payment, while keeping the promise that a sale is not lost.
 * BeginPurchase opens a dialog, and its answer leads to Sell or Fail. Sell writes a receipt to the
 * ledger before the listener hears of it, and the receipt stays there until CompletePurchase
 * removes it. Initialize delivers whatever is still pending, so a sale cut short by the end of the
 * program reaches the listener in the next run.
 */
#include "app/standins/StandInStore.h"

#include "app/standins/SystemDialog.h"
#include "backend/system/RandomHex.h"
#include "platform/Json.h"
#include "platform/Strings.h"
#include "platform/scene/Engine.h"
#include "platform/services/Settings.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr const char* PENDING_KEY = "pending";
constexpr int ORDER_DIGITS = 32;

struct Listing {
    const char* idEnding;
    const char* title;
    const char* price;
};

// clang-format off
constexpr Listing LISTINGS[] = {
    // id ends in  title            price
    {".gems70",    "70 Gems",       "$0.99"},
    {".gems200",   "200 Gems",      "$2.99"},
    {".gems440",   "440 Gems",      "$5.99"},
    {".gems1000",  "1,000 Gems",    "$12.99"},
    {".gems2700",  "2,700 Gems",    "$29.99"},
    {".gems6000",  "6,000 Gems",    "$59.99"},
    {".sale1",     "500 Gems",      "$5.99"},
    {".sale2",     "1,000 Gems",    "$8.99"},
    {".sale3",     "2,000 Gems",    "$18.99"},
    {"",           "Special Deal",  "$9.99"},
};
// clang-format on

/// Fills in what the game has left to the store.
void List(StoreProduct& product) {
    // The first row whose ending fits is taken: an id that ends in ".gems200" is listed as "200
    // Gems" at "$2.99".
    const Listing& listing = *std::ranges::find_if(
        LISTINGS, [&](const Listing& row) { return product.id.ends_with(row.idEnding); });
    // A title or price that the game has set itself is kept.
    if (product.title.empty()) product.title = listing.title;
    if (product.price.empty()) product.price = listing.price;
}

// Takes copies of the product and the answer's function, as it stays open after BeginPurchase has
// returned. The function must not be empty, since it is called without a test.
class StoreDialog final : public SystemDialog {
public:
    StoreDialog(StoreProduct product, std::function<void(bool bBought)> onAnswer)
        : product_(std::move(product)), onAnswer_(std::move(onAnswer)) {}

private:
    void Build() override {
        using namespace theme;
        Object& card = BuildCard(520, "PRACTICE STORE", "iconGem");
        Text(card, "productTitle", {0, 130, 480, 56}, HEADING.Sized(34), product_.title);
        Text(card, "productPrice", {0, 62, 480, 64}, HEADING.Sized(48).Colored(GOLD), product_.price);
        Object& notice = Plate(card, "notice", {0, -50, 480, 110}, Surface::Well);
        Text(
            notice, "noticeText", {0, 0, 440, 94}, BODY,
            "No money is taken. This store only stands in for a real one, and the goods are yours for free.");
        TextButton(card, "cancelButton", {-125, -186, 230, 80}, Tone::Slate, "CANCEL", HANDLER(CancelOrder));
        TextButton(card, "buyButton", {125, -186, 230, 80}, Tone::Green, "BUY", HANDLER(PlaceOrder));
    }
    void PlaceOrder() {
        // The answer is given only if Close reports true; cancelling follows the same rule.
        if (Close()) onAnswer_(true);
    }
    void CancelOrder() {
        if (Close()) onAnswer_(false);
    }

    StoreProduct product_;
    std::function<void(bool bBought)> onAnswer_;
};

}  // namespace

void StandInStore::Initialize(std::vector<StoreProduct> products, StoreListener listener) {
    products_ = std::move(products);
    std::ranges::for_each(products_, List);
    listener_ = std::move(listener);
    // The listener hears that the store is ready before any old receipt reaches it.
    if (listener_.onInitialized) listener_.onInitialized();
    // The loop runs over a list of its own, so a listener may call CompletePurchase from inside
    // its callback without disturbing it.
    for (const std::string& receipt : PendingReceipts()) Deliver(receipt);
}

// Returns a copy, empty for an unknown id.
std::optional<StoreProduct> StandInStore::FindProduct(const std::string& productId) const {
    const auto found = std::ranges::find(products_, productId, &StoreProduct::id);
    return found == products_.end() ? std::nullopt : std::optional(*found);
}

void StandInStore::BeginPurchase(const std::string& productId) {
    const auto product = FindProduct(productId);
    // Each refusal goes to the listener rather than the caller. An unknown product is reported as
    // such even while a dialog is open.
    if (!product || !product->bAvailable) return Fail(productId, PurchaseFailure::ProductUnavailable);
    if (dialog_ && dialog_->IsActive()) return Fail(productId, PurchaseFailure::ExistingPurchasePending);
    // Holds the id by value, because the answer comes long after the caller's string may be gone.
    const auto onAnswer = [this, productId](bool bBought) {
        bBought ? Sell(productId) : Fail(productId, PurchaseFailure::UserCancelled);
    };
    dialog_ =
        &Engine::Current().SystemLayer().Spawn<StoreDialog>("StoreDialog", *product, Bind(this, onAnswer));
}

void StandInStore::CompletePurchase(const StorePurchase& purchase) {
    std::vector<std::string> receipts = PendingReceipts();
    // Compares the whole receipt, so completing one sale leaves another of the same product
    // pending. A receipt that is not in the list changes nothing.
    std::erase(receipts, purchase.receipt);
    SetPendingReceipts(receipts);
}

void StandInStore::Sell(const std::string& productId) {
    // The random order number tells apart two receipts for the same product.
    const std::string receipt =
        Json::Object().Set("product", productId).Set("order", RandomHex(ORDER_DIGITS)).ToString();
    const std::vector<std::string> before = PendingReceipts();
    std::vector<std::string> receipts = before;
    receipts.push_back(receipt);
    // Delivery waits until the ledger has stored the receipt; the other way round, a crash in
    // between could lose a sale already announced.
    if (SetPendingReceipts(receipts)) return Deliver(receipt);
    // A sale that the ledger would not take is not made, and must not turn up once the disk takes it.
    SetPendingReceipts(before);
    Fail(productId, PurchaseFailure::Unknown);
}

void StandInStore::Deliver(const std::string& receipt) const {
    // The product id is read back out of the receipt, so a new sale and one from an earlier run
    // take the same path. Without a callback nothing is delivered and the receipt stays pending.
    if (listener_.onPurchased) listener_.onPurchased({Json::Parse(receipt)["product"].Text(), receipt});
}

void StandInStore::Fail(const std::string& productId, PurchaseFailure reason) const {
    if (listener_.onPurchaseFailed) listener_.onPurchaseFailed(productId, reason);
}

std::vector<std::string> StandInStore::PendingReceipts() const {
    // The ledger keeps receipts one a line, so a receipt must not contain a line break.
    std::vector<std::string> receipts = Split(ledger_.Get(PENDING_KEY).value_or(""), '\n');
    // Drops blank entries, so that an empty ledger gives an empty list and not one blank receipt.
    std::erase(receipts, "");
    return receipts;
}

// Replaces the whole list, so callers read it first and pass it back changed. False means that it
// could not be stored, which Sell treats as a failed purchase.
bool StandInStore::SetPendingReceipts(const std::vector<std::string>& receipts) {
    ledger_.Set(PENDING_KEY, Join(receipts, "\n"));
    ledger_.Flush();
    // A store keeps its word only once its ledger has it.
    return ledger_.WaitUntilStored();
}

}  // namespace ember

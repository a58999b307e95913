/*
 * Takes a purchase from the store's hook to the gems credited by the server. One receipt at a time
 * sits in unsentReceipt and the others queue in WaitingReceipts; both are kept until the server
 * accepts them, and CheckUnsentReceipts sends them again. An accepted receipt makes room for the
 * next one waiting.
 */
#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "core/save/StoredKeys.h"
#include "core/save/WaitingReceipts.h"
#include "platform/Numbers.h"
#include "ui/AssetManager.h"

namespace ember {
namespace {

/// The store listener's code for a purchase that the player backed out of.
constexpr int PURCHASE_CANCELLED = 5;

NotificationData GemNotice(int type, std::string title, std::string subtitle, std::string desc) {
    return {type, std::move(title), "iconGem", "freeGemsPhoto", std::move(subtitle), std::move(desc)};
}

NotificationData FailureNotice(std::string subtitle, std::string desc) {
    return GemNotice(NotificationData::TYPE_ERROR, "PURCHASE FAILED", std::move(subtitle), std::move(desc));
}

}  // namespace

void MainThread::Purchase(int itemID, Object& container, OnPurchaseSuccessCallback onSuccess) {
    // A new purchase is refused while a receipt is unsettled, and the attempt serves as a reason
    // to send that receipt again.
    if (!unsentReceipt.empty()) {
        ShowNotificationPopup(
            FailureNotice("SERVER IS BUSY",
                          "We are still processing your last purchase. Please try again later."),
            container);
        return CheckUnsentReceipts();
    }
    if (!hooks.purchase) return;
    // The result arrives after this method has returned, so the container and callback are kept as
    // members, and the container must still exist by then.
    purchaseContainer = &container;
    purchaseSuccessCallback = std::move(onSuccess);
    ShowNowLoading();
    hooks.purchase(itemID, Bind(this, &MainThread::ShowPurchaseFailNotification));
}

void MainThread::SubmitReceipt(const std::string& receipt) {
    GameDataScript& data = GameDataScript::GetInstance();
    // SaveData stores nothing until the game is loaded, so the receipt is put with the waiting
    // ones and flushed directly.
    if (!bLoaded_) {
        WaitingReceipts::Add(receipt);
        return data.Save();
    }
    // With the slot empty, receipt A takes it. B then goes to the waiting list, while A sent again
    // keeps its slot.
    if (unsentReceipt.empty() || unsentReceipt == receipt) {
        unsentReceipt = receipt;
        WaitingReceipts::Remove(receipt);
    } else {
        WaitingReceipts::Add(receipt);
    }
    // Comes before the request, so that the receipt is on record while the answer is still
    // outstanding.
    SaveData();

    Url::Parameters parameters = data.AccountParameters();
    parameters.emplace_back("d", receipt);
    data.GET(GameDataScript::UrlOf("send_receipt.php"), parameters,
             Bind(this, [this, receipt](const std::string& text) { OnSubmitReceiptSuccess(receipt, text); }),
             Bind(this, &MainThread::OnSubmitReceiptFail));
}

void MainThread::CheckUnsentReceipts() {
    if (!unsentReceipt.empty()) SubmitReceipt(unsentReceipt);
    // If the slot was empty, the first waiting receipt moves into it and the rest go back to
    // waiting; each is sent either way.
    for (const std::string& receipt : WaitingReceipts::All()) SubmitReceipt(receipt);
}

void MainThread::OnSubmitReceiptSuccess(const std::string& receipt, const std::string& text) {
    // Done before the reply is examined, so that a refused one does not leave the overlay up.
    HideNowLoading();
    const ServerReply reply(text);
    const auto total = reply["g"].TryInt();
    // In the middle of a restore there is no game to credit; the boot sends the receipt again.
    if (!reply.IsAccepted() || !total || *total < 0 || !bLoaded_) return;

    // The server sends the new total, not an amount to add: with 50 gems, a reply of 80 gives 80,
    // and the same reply again changes nothing.
    gems = *total;
    WaitingReceipts::Remove(receipt);
    // With A in the slot and B and C waiting, an answer for A moves B up and leaves C. An answer
    // for B just takes it off the list.
    if (unsentReceipt == receipt) {
        const std::vector<std::string> waiting = WaitingReceipts::All();
        unsentReceipt = waiting.empty() ? "" : waiting.front();
        WaitingReceipts::Remove(unsentReceipt);
    }
    SaveData();
    ShowPurchaseSuccessNotification();
}

// The receipt stays where it is, ready for the next CheckUnsentReceipts.
void MainThread::OnSubmitReceiptFail(const std::string& /*text*/) {
    HideNowLoading();
}

void MainThread::ShowPurchaseSuccessNotification() {
    HideNowLoading();
    // Receipts sent again without a purchase in this session have no container to show a popup in.
    if (!purchaseContainer) return;
    if (purchaseSuccessCallback) purchaseSuccessCallback();
    AssetManager::PlayAchievementSFX();
    ShowNotificationPopup(
        GemNotice(NotificationData::TYPE_REWARD, "PURCHASE IN PROGRESS...", "THANK YOU VERY MUCH!!",
                  "Your purchase is now being verified, and will be added to your account shortly."),
        *purchaseContainer);
}

void MainThread::ShowPurchaseFailNotification(int errorCode, const std::string& errorDesc) {
    HideNowLoading();
    // Backing out is the player's own choice, so the loading screen goes but no error appears.
    if (errorCode == PURCHASE_CANCELLED || !purchaseContainer) return;
    AssetManager::PlayClickAltSFX();
    ShowNotificationPopup(FailureNotice("ENCOUNTERED ERROR #" + std::to_string(errorCode), errorDesc),
                          *purchaseContainer);
}

void MainThread::SetLastSpecialDealBought(int dealID) {
    lastSpecialDealBought = std::to_string(dealID);
    // Before loading, the member alone would not do, since LoadData still has to read the stored
    // keys; the value is therefore set again at that read.
    if (!bLoaded_) StoredKeys::SetAtNextRead(StoredKeys::SPECIAL_DEAL_KEY, lastSpecialDealBought);
}

void MainThread::SetLastRandomDealBoughtOn(double time) {
    lastRandomDealBoughtOn = time;
    if (!bLoaded_) StoredKeys::SetAtNextRead(StoredKeys::RANDOM_DEAL_KEY, NumberText(time));
}

}  // namespace ember

/*
 * Loads a friends panel on its first opening and shows it at once on later ones. A success sets
 * bInit and runs ShowUI again, while a failure goes back and leaves bInit false, so the next
 * opening asks again.
 */
#include "options/friends/FriendsPanel.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/protocol/Accounts.h"
#include "heroes/recruitment/WalletBar.h"
#include "options/MoreOptionsPanel.h"
#include "ui/AssetManager.h"

namespace ember {

void FriendsPanel::ShowUI() {
    wallet_->Refresh();
    container->SetActive(bInit);
    descriptionObj->SetActive(bInit);
    SetActive(true);
    if (!bInit) return Initialize();

    container->ScrollToTop();
    SlideListIn();
    ShowDescription();
}

void FriendsPanel::Initialize() {
    const ServerRequest::Notice offline{.text = ServerRequest::NEEDS_CONNECTION};
    ServerRequest(this, endpoint_)
        .Overlay()
        .ReadErrorBody()
        .UnreachableNotice(offline)
        .EmptyNotice(offline)
        .OnFailure([this](const RequestFailure&) { OnBack(); })
        .Send([this](const ServerReply& reply) {
            // Fills the panel while its list is still hidden; PostInitialize then reveals it.
            OnInitializeSuccess(reply);
            PostInitialize();
        });
}

void FriendsPanel::PostInitialize() {
    bInit = true;
    ShowUI();
}

void FriendsPanel::ShowTotal(const std::string& count) {
    totalFriendsText->text = count + "/" + std::to_string(protocol::MAX_FRIENDS) + " TOTAL FRIENDS";
}

void FriendsPanel::OnBack() {
    // Reads and clears the flag in one step, so the detour to the token scene happens once.
    if (!std::exchange(*MoreOptionsPanel::REDIRECT_FROM_TOKEN_SCENE, false)) return OptionsPanel::OnBack();
    AssetManager::PlayClickSFX();
    HideUI();
    MainThread::GetInstance().GoToTokens();
}

}  // namespace ember

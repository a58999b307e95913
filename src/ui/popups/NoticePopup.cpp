/*
 * Adds a two-button row to a message popup and routes each button to the callback last given to
 * Show. The handlers read the stored callbacks when tapped, so the same pair of buttons serves one
 * showing after another.
 */
#include "ui/popups/NoticePopup.h"

#include "ui/theme/Theme.h"

namespace ember {

void NoticePopup::BuildContents() {
    AddButtons(BuildCard());
}

void NoticePopup::AddButtons(Object& card) {
    using namespace theme;
    const Box box{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT};
    PushButton* confirm = TextButton(card, "confirmButton", box, Tone::Green, "", HANDLER(OnClose));
    PushButton* dontShow = TextButton(card, "dontShowButton", box, Tone::Slate, "", HANDLER(OnDontShow));
    dontShow->caption->style.size = 25;
    confirmButtonText = Named("confirmButtonText", confirm->caption);
    dontShowButtonText = Named("dontShowButtonText", dontShow->caption);
    dontShowButton = &dontShow->GetObject();
    AddRow({dontShowButton, &confirm->GetObject()});
}

void NoticePopup::ResetButtons() {
    dontShowButton->SetActive(false);
    dontShowButtonText->text = "Don't show\nagain";
    confirmButtonText->text = "OKAY";
}

void NoticePopup::Show(BasicPopupCallback onClose, DontShowCallback onDontShow) {
    onCloseCallback = std::move(onClose);
    onDontShowCallback = std::move(onDontShow);
    Open();
}

void NoticePopup::OnClose() {
    Close(onCloseCallback);
}

void NoticePopup::OnDontShow() {
    // Captures copies, wrapped as a Callback without arguments. The callback may call Show on this
    // popup, which replaces onDontShowCallback while the old one is still running.
    CloseAlt([callback = onDontShowCallback, type = notificationType] {
        if (callback) callback(type);
    });
}

}  // namespace ember

#pragma once

#include "ui/Pooled.h"
#include "ui/popups/MessagePopup.h"

namespace ember {

/// The question popup: confirm and decline, perhaps a third button, perhaps a balance beside an icon.
class BasicConfirmPopupScript : public Pooled<BasicConfirmPopupScript, MessagePopup> {
public:
    using BasicConfirmPopupCallback = Callback;

    static constexpr int POOL_SIZE = 1;

    struct Answer {
        std::string caption;
        BasicConfirmPopupCallback callback;
    };

    Label* confirmButtonText = nullptr;
    Label* declineButtonText = nullptr;
    Label* cancelButtonText = nullptr;
    Object* cancelButton = nullptr;
    Object* currencyContainer = nullptr;
    Image* currencyIcon = nullptr;
    Label* currencyText = nullptr;

    /// Takes a popup, fills it and opens it over `parent`. The third button shows only if it has a caption.
    static BasicConfirmPopupScript& Ask(Object& parent, Message message, Answer confirm, Answer decline,
                                        Answer cancel = {});

    void ShowCurrency(Sprite icon, std::string amount);
    void Show(BasicConfirmPopupCallback onConfirm, BasicConfirmPopupCallback onDecline = {},
              BasicConfirmPopupCallback onCancel = {});

    void OnConfirm() { Close(onConfirmCallback); }
    void OnDecline() { Close(onDeclineCallback); }
    void OnCancel() { CloseAlt(onCancelCallback); }

private:
    void BuildContents() override;
    void OnHandOut() override;

    BasicConfirmPopupCallback onConfirmCallback;
    BasicConfirmPopupCallback onDeclineCallback;
    BasicConfirmPopupCallback onCancelCallback;
};

}  // namespace ember

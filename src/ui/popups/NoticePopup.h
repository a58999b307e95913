#pragma once

#include "ui/popups/MessagePopup.h"

namespace ember {

/// A message with a button that closes it, and one that also asks not to be shown its kind again.
class NoticePopup : public MessagePopup {
public:
    using BasicPopupCallback = Callback;
    /// Takes the popup's notification type.
    using DontShowCallback = std::function<void(int)>;

    Object* dontShowButton = nullptr;
    Label* dontShowButtonText = nullptr;
    Label* confirmButtonText = nullptr;
    int notificationType = 0;

    void Show(BasicPopupCallback onClose = {}, DontShowCallback onDontShow = {});
    void OnClose();
    void OnDontShow();

protected:
    void BuildContents() override;
    void AddButtons(Object& card);
    void ResetButtons();

private:
    BasicPopupCallback onCloseCallback;
    DontShowCallback onDontShowCallback;
};

}  // namespace ember

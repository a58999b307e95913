#pragma once

#include "ui/popups/Popup.h"

namespace ember {

class InputField;

/// Asks for a nickname before the first join. It belongs to its title panel, not to a pool.
class NewUsernamePopupScript : public Popup {
public:
    InputField* usernameInput = nullptr;

    /// `onAccepted` runs only for a name of the right length.
    void Show(Callback onAccepted);
    void OnValidateUsername();
    void OnClose() { CloseAlt(); }

private:
    void BuildContents() override;

    Callback onAccepted_;
};

}  // namespace ember

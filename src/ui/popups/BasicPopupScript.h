#pragma once

#include "ui/Pooled.h"
#include "ui/popups/NoticePopup.h"

namespace ember {

/// The one-button popup.
class BasicPopupScript : public Pooled<BasicPopupScript, NoticePopup> {
public:
    static constexpr int POOL_SIZE = 1;

    /// Takes a popup, fills it and opens it over `parent`.
    static BasicPopupScript& Tell(Object& parent, Message message, BasicPopupCallback onClose = {});

    /// Fills it for a notice; the type decides whether it offers not to be shown again.
    void SetData(int type, std::string title, Sprite titleIcon, Sprite portrait, std::string subTitle,
                 std::string desc);

private:
    void OnHandOut() override { ResetButtons(); }
};

}  // namespace ember

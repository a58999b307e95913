/*
 * Fills the one-button popup, either for a plain message or for a typed notice. Tell also opens
 * it, while SetData leaves that to the caller.
 */
#include "ui/popups/BasicPopupScript.h"

#include "data/NotificationData.h"

namespace ember {

BasicPopupScript& BasicPopupScript::Tell(Object& parent, Message message, BasicPopupCallback onClose) {
    BasicPopupScript& popup = Take(parent);
    popup.Fill(std::move(message));
    popup.Show(std::move(onClose));
    return popup;
}

void BasicPopupScript::SetData(int type, std::string title, Sprite titleIcon, Sprite portrait,
                               std::string subTitle, std::string desc) {
    notificationType = type;
    Fill({std::move(title), std::move(titleIcon), std::move(portrait), std::move(subTitle), std::move(desc)});
    // Types outside the range from TYPE_ERROR to TYPE_HELP offer the button too; inside it, only
    // the two types named below do.
    const bool bUnknown = type < NotificationData::TYPE_ERROR || type > NotificationData::TYPE_HELP;
    dontShowButton->SetActive(bUnknown || type == NotificationData::TYPE_PERK ||
                              type == NotificationData::TYPE_NEW_UNIT_UNLOCKED);
}

}  // namespace ember

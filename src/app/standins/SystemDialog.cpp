/*
 * Hangs a full-screen shade and a popup card on the dialog's own object, so destroying that one
 * object in Close takes the whole dialog away.
 */
#include "app/standins/SystemDialog.h"

#include "ui/theme/Theme.h"

namespace ember {

Object& SystemDialog::BuildCard(float height, std::string title, Sprite icon) {
    Object& dialog = GetObject();
    dialog.bStretch = true;
    dialog.blocking = Object::Blocking::Screen;
    theme::Strip(dialog, "shade", {0, 0, SCREEN_SIZE.x, SCREEN_SIZE.y}, theme::INK.WithAlpha(0.85F));
    return *theme::PopupCard(dialog, {540, height}, std::move(title), std::move(icon)).plate;
}

bool SystemDialog::Close() {
    if (!IsActive()) return false;
    GetObject().Destroy();
    return true;
}

}  // namespace ember

/*
 * Carries out the game's requests to the computer through SDL and the link opener.
 */
#include "backend/window/DesktopDevice.h"

#include <SDL.h>

#include "backend/system/LinkOpener.h"
#include "backend/system/Owned.h"
#include "backend/system/Report.h"

namespace ember {

void DesktopDevice::OpenUrl(const std::string& url) {
    if (!OpenLink(url)) Report("cannot open the link (it takes xdg-open, from xdg-utils)");
}

void DesktopDevice::SetFrameRateCap(int framesPerSecond) {
    // Zero or less leaves the cap as it was, since GameLoop divides by it.
    if (framesPerSecond > 0) frameRateCap_ = framesPerSecond;
}

void DesktopDevice::SetVSync(bool bOn) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, bOn ? "1" : "0");
}

std::string DesktopDevice::ClipboardText() const {
    // SDL allocates the text, so SDL_free must release it.
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

}  // namespace ember

/*
 * Builds the loading screen and keeps pointers to what the scene's other methods change later: the
 * caption, the tip and the version label, whose text Start fills in.
 */
#include "core/startup/LoadingSceneScript.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {

void LoadingSceneScript::Build() {
    using namespace theme;
    Object& screen = GetObject();
    Background(screen, "loadingBackground");
    Picture(screen, "gameTitle", {0, SCREEN_TOP - 220, 590, 270}, "gameTitle");

    loadingCaption =
        Text(screen, "loadingCaption", {0, -352, 560, 40}, {.size = 28, .color = ORANGE}, "LOADING...");
    tipText = Text(screen, "tipText", {0, -438, 560, 120}, {.size = 26, .color = CREAM, .bBold = false});
    // RandomizeTip fades the tip through this handler.
    tipTweenHandler = &tipText->GetObject().Add<TweenHandler>();
    versionText = Text(screen, "versionText", {0, SCREEN_BOTTOM + 30, 300, 28}, NOTE);
}

}  // namespace ember

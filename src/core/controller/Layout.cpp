/*
 * Builds the popup layer and the loading screen, which stays hidden until it is asked for and has
 * the tween handler that its fade relies on.
 */
#include "core/MainThread.h"
#include "platform/widgets/Animator.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr float DIMMING = 0.6f;
constexpr float SECONDS_PER_TURN = 1.2f;

void BuildLoadingOverlay(Object& overlay) {
    using namespace theme;
    overlay.blocking = Object::Blocking::Screen;
    Strip(overlay, "shade", Band(SCREEN_TOP, SCREEN_BOTTOM), INK.WithAlpha(DIMMING));
    Object& plate = Plate(overlay, "plate", {0, 0, 260, 180});
    Text(plate, "caption", {0, -50, 230, 40}, HEADING, "NOW LOADING...");

    Object& spinner = Picture(plate, "spinner", {0, 24, 64, 64}, "spinner")->GetObject();
    // At 0.3 seconds the angle is -360 * 0.3 / 1.2 = -90. A full turn ends where it began, so the
    // loop has no visible jump. The animator sits on the spinner it refers to.
    const auto turn = [&spinner](float time) { spinner.rotation = -360 * time / SECONDS_PER_TURN; };
    spinner.Add<Animator>().AddState("Turn", SECONDS_PER_TURN, Animator::Repeat::Loop, turn).Play("Turn");
}

}  // namespace

void MainThread::Build() {
    popupContainer = &GetObject().AddLayer("popupContainer");
    loadingScreen = &GetObject().AddLayer("loadingScreen");
    loadingScreen->SetActive(false);
    loadingScreenTweenHandler = &loadingScreen->Add<TweenHandler>();
    BuildLoadingOverlay(*loadingScreen);
}

}  // namespace ember

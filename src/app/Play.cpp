#include "app/Play.h"

#include <csignal>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/Assets.h"
#include "backend/audio/SdlAudio.h"
#include "backend/system/SystemClock.h"
#include "backend/window/DesktopDevice.h"
#include "backend/window/GameLoop.h"
#include "backend/window/Window.h"
#include "platform/sound/SoundBook.h"

namespace ember {
namespace {

constexpr int ICON_SIDE = 128;

/// SDL quits in order on an interrupt or a termination; closing the terminal should save the game as well.
void QuitOnHangUp() {
    const auto terminate = [](int) { std::raise(SIGTERM); };
    if (std::signal(SIGHUP, terminate) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

/// Pictures and music of a megabyte or more are given pages of their own, which go back to the system as soon
/// as they are freed. Left to itself, the allocator raises that limit as such blocks come and go, and then
/// keeps what they leave behind: some ten megabytes by the time a player has seen every screen.
void GiveBackLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

/// Whatever keeps the game from starting is said on the desktop too, where a player who started it from a
/// launcher sees no standard error.
std::unique_ptr<Game> StartGame(const GameOptions& options, Clock& clock) {
    try {
        return std::make_unique<Game>(options, clock);
    } catch (const std::exception& error) {
        Window::TellWhyNot(error.what());
        throw;
    }
}

}  // namespace

void Play(const GameOptions& options, const Game::Registry& registry) {
    GiveBackLargeBlocks();
    const SystemClock wall;
    FrameClock clock(wall);
    const std::unique_ptr<Game> started = StartGame(options, clock);
    Game& game = *started;
    Window window("Ember Hollow");
    QuitOnHangUp();
    window.SetIcon(game.GetArtwork().Exact({.sprite = "windowIcon"}, ICON_SIDE, ICON_SIDE));
    SdlAudio audio(
        [book = SoundBook(FindAssets() + "/sound")](const std::string& clip) { return book.Render(clip); });
    DesktopDevice device(game.GetHome().DeviceIdentifier());

    Engine& engine = game.Start(audio, device, game.GetHttp(), registry);
    GameLoop({engine, clock, window, game.GetArtwork(), audio, device}).Run();
    game.Quit();
}

}  // namespace ember

#include "app/Play.h"

#include "app/Assets.h"
#include "backend/audio/SdlAudio.h"
#include "backend/system/SystemClock.h"
#include "backend/window/DesktopDevice.h"
#include "backend/window/GameLoop.h"
#include "backend/window/Window.h"
#include "platform/sound/SoundBook.h"

namespace ember {
namespace {

constexpr const char* ICON = "buildingMainBuilding";
constexpr int ICON_WIDTH = 96;

void ShowIcon(Window& window, Artwork& artwork) {
    const auto size = artwork.SpriteSize(ICON);
    if (size)
        window.SetIcon(artwork.Exact({.sprite = ICON}, ICON_WIDTH, ToInt(ICON_WIDTH * size->y / size->x)));
}

}  // namespace

void Play(const GameOptions& options, const Game::Registry& registry) {
    const SystemClock wall;
    FrameClock clock(wall);
    Game game(options, clock);
    Window window("Ember Hollow");
    ShowIcon(window, game.GetArtwork());
    SdlAudio audio(
        [book = SoundBook(FindAssets() + "/sound")](const std::string& clip) { return book.Render(clip); });
    DesktopDevice device(game.GetHome().DeviceIdentifier());

    Engine& engine = game.Start(audio, device, game.GetHttp(), registry);
    GameLoop({engine, clock, window, game.GetArtwork(), audio, device}).Run();
    game.Quit();
}

}  // namespace ember

#pragma once

#include <functional>
#include <memory>

#include "app/GameOptions.h"
#include "app/standins/StandInAdverts.h"
#include "app/standins/StandInStore.h"
#include "backend/render/Artwork.h"
#include "backend/storage/HomeFolder.h"
#include "backend/storage/SqliteSettings.h"
#include "platform/scene/Engine.h"
#include "platform/services/HostPage.h"
#include "platform/services/HttpClient.h"

namespace ember {

/// The game on one device: its folder, services and engine. The window and the driver both run one of these,
/// and differ only in the clock, the sound and the device that they give it.
class Game {
public:
    using Registry = std::function<void(Engine&)>;

    /// Throws, in words for the player, when the assets, the folder or the server's address will not do.
    Game(const GameOptions& options, Clock& clock);
    ~Game();

    /// Makes the engine and has `registry` fill it. `http` is GetHttp(), or something in front of it.
    Engine& Start(Audio& audio, Device& device, HttpClient& http, const Registry& registry);
    /// Ends the run in order, so that the game saves. The services given to Start may go after this.
    void Quit();

    /// None before Start and after Quit.
    Engine* GetEngine() { return engine_.get(); }
    const HomeFolder& GetHome() const { return home_; }
    Settings& GetSettings() { return settings_; }
    Artwork& GetArtwork() { return artwork_; }
    HttpClient& GetHttp() { return *http_; }

private:
    struct NoPage final : HostPage {
        void Call(const std::string&, const std::string&) override {}
    };

    GameOptions options_;
    Clock& clock_;
    Artwork artwork_;
    HomeFolder home_;
    SqliteSettings settings_{home_.File("settings.db"), home_.Gate()};
    SqliteSettings storeLedger_{home_.File("store.db"), home_.Gate()};
    StandInStore store_{storeLedger_};
    StandInAdverts adverts_;
    NoPage page_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace ember

/*
 * Puts the services of one run together, then builds the engine on them and takes it down first.
 * The constructor settles the options and picks the HTTP client; Start lends the members to a new
 * engine and lets the registry fill it; Quit ends that engine and flushes the settings.
 */
#include "app/Game.h"

#include "app/Assets.h"
#include "app/BuiltInServer.h"
#include "backend/net/CurlClient.h"
#include "data/MathLibrary.h"

namespace ember {
namespace {

GameOptions Completed(GameOptions options) {
    if (options.home.empty()) options.home = HomeFolder::DefaultPath();
    if (options.server.empty()) return options;
    if (!CurlClient::Accepts(options.server)) {
        throw std::runtime_error(
            "the server's address must begin with https://, or with http:// for this machine");
    }
    while (options.server.ends_with('/')) options.server.pop_back();
    return options;
}

}  // namespace

Game::Game(const GameOptions& options, Clock& clock)
    : options_(Completed(options)), clock_(clock), artwork_(FindAssets() + "/art"), home_(options_.home) {
    if (options_.server.empty()) {
        options_.server = BuiltInServer::HOST_URL;
        http_ = std::make_unique<BuiltInServer>(home_.File("server.db"), clock_, options_.seed, home_.Gate());
    } else {
        http_ = std::make_unique<CurlClient>();
    }
}

Game::~Game() {
    // The engine goes while the clock is still set, so nothing it does in closing finds the clock
    // gone.
    engine_.reset();
    MathLibrary::SetClock(nullptr);
}

Engine& Game::Start(Audio& audio, Device& device, HttpClient& http, const Registry& registry) {
    engine_ = std::make_unique<Engine>(Services{clock_, settings_, http, audio, store_, adverts_, device,
                                                page_, artwork_, options_.server, options_.bShowFps});
    MathLibrary::SetClock(&clock_);
    if (options_.seed) MathLibrary::Seed(*options_.seed);
    engine_->Dispatch([&] { registry(*engine_); });
    return *engine_;
}

void Game::Quit() {
    if (!engine_) return;
    engine_->Quit();
    engine_.reset();
    // Comes after the engine's end, so that what it saved on the way out is flushed too.
    settings_.Flush();
}

}  // namespace ember

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ember {

struct GameOptions {
    /// The folder of the device's files; empty for the one among the user's data.
    std::string home;
    /// A server's base address; empty for the built-in server.
    std::string server;
    /// For the game's generator and the built-in server's rolls.
    std::optional<std::uint32_t> seed;
    bool bShowFps = false;
};

}  // namespace ember

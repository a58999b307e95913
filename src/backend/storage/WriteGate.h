#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/services/Settings.h"

namespace ember {

/// Why the game may not write into its folder now.
struct WriteRefused : std::runtime_error {
    WriteRefused(SaveTrouble trouble, const std::string& why) : std::runtime_error(why), trouble(trouble) {}
    SaveTrouble trouble;
};

/// Called before each write into the game's folder: it returns when the write may go ahead, and throws
/// WriteRefused when it may not. Empty lets everything through.
using WriteGate = std::function<void()>;

/// What a failing system call's error number means for the player.
SaveTrouble TroubleOfError(int error);

}  // namespace ember

#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <csignal>
#include <cstdio>
#include <functional>

#include "app/GameOptions.h"

namespace ember {

inline constexpr int EXIT_BAD_OPTION = 2;

/// The options that the game and the driver share.
inline void AddGameOptions(CLI::App& program, GameOptions& options) {
    program.add_option("--home", options.home, "The folder that holds the saved game")
        ->type_name("DIR")
        // A script's unset variable must not lead to the player's own save.
        ->check([](const std::string& folder) { return folder.empty() ? "no folder is named" : ""; });
    program
        .add_option("--server", options.server, "A server's base address, in place of the built-in server")
        ->type_name("URL")
        ->envname("EMBER_HOLLOW_SERVER");
}

/// Reads the command line and calls `run`. Whatever goes wrong becomes one line and a failing exit status.
inline int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run) {
    const char* const name = program.get_name().c_str();
    // A limit on the size of files then fails the write, as a full disk does, instead of ending the process.
    std::signal(SIGXFSZ, [](int) {});
    try {
        program.parse(argc, argv);
        return run();
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", name, error.what());
        return EXIT_BAD_OPTION;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace ember

/*
 * Sets up a driver from the command line, feeds it commands from standard input and reports
 * through the exit status whether they all succeeded.
 */
#include <iostream>

#include "app/drive/Commands.h"
#include "app/drive/Driver.h"
#include "app/mains/CommandLine.h"
#include "backend/system/SystemClock.h"

int main(int argc, char** argv) {
    using namespace ember;
    CLI::App program(
        "Plays Ember Hollow without a window, by the commands on standard input (docs/driver.md).",
        "ember-drive");
    GameOptions options;
    std::string now;
    AddGameOptions(program, options);
    // The option must have been added by AddGameOptions first; the game itself leaves it optional.
    program.get_option("--home")->required();
    program.add_option("--now", now, "The local time at which the clock starts")
        ->type_name("2026-03-15T12:00:00")
        ->check([](const std::string& text) {
            return ParseLocalTime(text) ? "" : "not a date and time: " + text;
        });
    // The cast wraps modulo 2^32, so a seed of -1 becomes 4294967295.
    program.add_option_function<std::int64_t>(
        "--seed", [&](std::int64_t seed) { options.seed = static_cast<std::uint32_t>(seed); },
        "Makes the run repeat");
    return RunProgram(program, argc, argv, [&] {
        // Without a time from --now, the clock starts at the system's, cut to a whole second.
        Driver driver(options, ParseLocalTime(now).value_or(std::floor(SystemClock().Now())));
        const bool bAllWell = RunCommands(driver, std::cin, std::cout);
        // Runs after failed commands too, but an exception skips it.
        driver.Quit();
        return bAllWell ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

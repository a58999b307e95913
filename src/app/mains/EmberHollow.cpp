/*
 * Reads the options and plays the game in its window until Play returns.
 */
#include "app/Play.h"
#include "app/Registry.h"
#include "app/mains/CommandLine.h"

int main(int argc, char** argv) {
    using namespace ember;
    CLI::App program("Ember Hollow: an idle survival game.", "ember-hollow");
    GameOptions options;
    AddGameOptions(program, options);
    program.add_flag("--fps", options.bShowFps, "Show the frame rate");
    // The two literals are joined at compile time, so EMBER_VERSION has to be a string literal.
    program.set_version_flag("--version", "Ember Hollow " EMBER_VERSION);
    return RunProgram(program, argc, argv, [&] {
        Play(options, RegisterGame);
        return EXIT_SUCCESS;
    });
}

#include "app/Play.h"
#include "game/driver/TrialScene.h"

/// trial-window HOME: the trial scene in the game's own window.
int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    ember::Play({.home = argv[1]}, ember::RegisterTrialScene);
}

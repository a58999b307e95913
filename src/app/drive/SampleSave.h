#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ember {

/// Games in progress, for looking at screens, for tests and for the benchmarks.
enum class SampleSave {
    Early,    ///< just past the tutorial: one small camp, four survivors, one hero
    Late,     ///< eleven full camps of 50 survivors; every hero, loot piece, invention and tech
    Crowded,  ///< the late game with 100 survivors in the camp on screen, and stocks near the top suffixes
};

/// The stored settings of a sample. Building one draws nothing from the game's generator.
std::vector<std::pair<std::string, std::string>> StoredSettingsOf(SampleSave sample);

}  // namespace ember

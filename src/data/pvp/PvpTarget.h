#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// An opponent, as the season's target list describes one.
struct PvpTarget {
    double targetAP = 0;
    double targetSP = 0;
    // The first position always holds a hero; in the others 0 or less is nobody.
    int heroID1 = 0;
    int heroID1Level = 0;
    int heroID2 = 0;
    int heroID2Level = 0;
    int heroID3 = 0;
    int heroID3Level = 0;
    int heroID4 = 0;
    int heroID4Level = 0;
    std::string targetUsername;
    int points = 0;
    int winsAgainstTarget = 0;  ///< Attacks that the player has won against this opponent.
    int targetUserID = 0;

    /// Reads the fields above, joined by ":". Nothing when the record is malformed.
    static std::optional<PvpTarget> Parse(std::string_view record);

    std::array<int, 4> GetHeroIDs() const { return {heroID1, heroID2, heroID3, heroID4}; }
};

}  // namespace ember

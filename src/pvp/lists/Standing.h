#pragma once

#include <string>

namespace ember {

class Image;
class Json;
class Label;

/// A camp's name, points and tier, as the rank bar and the rows of targets and leaderboards show them.
struct Standing {
    Label* usernameText = nullptr;
    Label* pointsText = nullptr;
    Label* tierText = nullptr;
    Image* pointsFillBar = nullptr;

    void Show(const std::string& name, int points, const Json& progressRanks) const;
};

}  // namespace ember

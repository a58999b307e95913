#pragma once

#include "heroes/HeroBadge.h"
#include "platform/scene/Component.h"
#include "pvp/lists/Standing.h"

namespace ember {

struct PvpTarget;

/// A row about one camp: its lead hero and its standing.
class CampRow : public Component {
public:
    int userID = 0;
    Image* pointsIcon = nullptr;

protected:
    /// The texts end at `right`, which leaves room for a button.
    void BuildRow(float height, float right);
    void ShowCamp(const PvpTarget& camp, const std::string& name, const Json& progressRanks);

private:
    HeroBadge badge_;
    Standing standing_;
};

}  // namespace ember

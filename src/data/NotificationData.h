#pragma once

#include <optional>
#include <string>

#include "data/survivors/SurvivorData.h"
#include "platform/Sprite.h"

namespace ember {

/// One message to the player, queued on the controller or shown at once in a popup.
struct NotificationData {
    static constexpr int TYPE_ERROR = 0;
    static constexpr int TYPE_DEFAULT = 1;
    static constexpr int TYPE_REWARD = 2;
    static constexpr int TYPE_PERK = 3;
    static constexpr int TYPE_NEW_UNIT_UNLOCKED = 4;
    static constexpr int TYPE_NEW_STUFF_UNLOCKED = 5;
    static constexpr int TYPE_NEW_TECH_UNLOCKED = 6;
    static constexpr int TYPE_NEW_TROPHY_UNLOCKED = 7;
    static constexpr int TYPE_HELP = 8;

    int type = TYPE_ERROR;
    std::string title;
    Sprite icon;
    Sprite portait;
    std::string subtitle;
    std::string description;
    /// Whom a perk or a recruitment is about. A copy: the survivor may be exiled before this is shown.
    std::optional<SurvivorData> survivorData;
};

}  // namespace ember

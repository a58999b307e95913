#pragma once

namespace ember {

class Label;
class Object;

/// The time until the PvP season begins or ends; hidden when there is neither. Its screen lays it out.
struct SeasonClock {
    Object* pvpTimeContainer = nullptr;
    Label* pvpTimeLabelText = nullptr;
    Label* pvpTimeLeftText = nullptr;

    void Refresh();
};

}  // namespace ember

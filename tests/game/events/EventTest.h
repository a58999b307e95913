#pragma once

#include "../PvpTest.h"

namespace ember {

/// Plays the timed events, on days of the server's calendar.
class EventTest : public PvpTest {
protected:
    static constexpr const char* GATHER_DAY = "2026-03-15T12:00:00";  ///< and the builders' mini event
    static constexpr const char* QUEST_MAP_DAY = "2026-03-22T12:00:00";
    static constexpr const char* SCAVENGE_DAY = "2026-03-08T12:00:00";

    void StartOn(const char* day) {
        SetTime(day);
        StartEarlyGame();
        Wait(1.5);
    }

    void JoinGatherEvent() {
        Press("randomEventButton");
        Press("OnJoin");
        Tap("usernameInput");
        Type("Ember");
        Press("OnValidateUsername");
    }

    Rect RectOf(const std::string& selector) { return GetDriver().Find(selector).ScreenRect(); }
};

}  // namespace ember

#pragma once

#include "GameTest.h"
#include "camp/menus/CurrentCamp.h"

namespace ember {

/// Plays the camp's two tabs.
class CampMenusTest : public GameTest {
protected:
    static constexpr const char* GREEN = "buttonGreen";
    static constexpr const char* GOLD = "buttonGold";
    static constexpr const char* GREY = "buttonGrey";

    static MainThread& Game() { return MainThread::GetInstance(); }

    /// Taps, and lets whatever opens or closes come to rest.
    void Press(const std::string& selector) {
        Tap(selector);
        Wait(0.4);
    }

    void OpenTab(SampleSave sample, const std::string& button) {
        Sample(sample);
        StartInCamp();
        Press(button);
    }

    std::string LastSound() { return GetDriver().GetEffects().sounds.back(); }

    /// Starts the mini event that collects an item.
    void StartMiniEvent(int type) { Game().SetMiniEventDateStart(1000 + type, GetDriver().Now() - 1, 1e6); }
};

}  // namespace ember

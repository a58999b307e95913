#pragma once

#include <stdexcept>
#include <string>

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

    /// The building row that is shown with this number.
    std::string BuildingRow(int number) {
        for (int i = 0; i < Count("UpgradeBuildingMenuItem"); ++i) {
            const std::string row = "UpgradeBuildingMenuItem#" + std::to_string(i) + "/";
            if (Text(row + "buildingNameText").starts_with(std::to_string(number) + ". ")) return row;
        }
        throw std::runtime_error("there is no row " + std::to_string(number));
    }

    /// The tile of the building shown with this number: 1 is the headquarters.
    static Tile& Site(int number) {
        for (auto& [cell, tile] : CurrentCamp().GetTiles()) {
            if (tile.IsClaimed() && tile.buildingID != 0 && tile.expansionID == number - 1) return tile;
        }
        throw std::runtime_error("there is no building " + std::to_string(number));
    }

    std::string LastSound() { return GetDriver().GetEffects().sounds.back(); }

    /// Starts the mini event that collects an item.
    void StartMiniEvent(int type) { Game().SetMiniEventDateStart(1000 + type, GetDriver().Now() - 1, 1e6); }
};

}  // namespace ember

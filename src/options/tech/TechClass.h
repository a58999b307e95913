/*
 * Holds the look of the five survivor classes as one constant table, which TechClassOf reads by
 * class number. The research screen's tabs take their icons from the same rows by position, so the
 * order of the rows matters to both.
 */
#pragma once

#include "data/MathLibrary.h"
#include "data/Rows.h"

namespace ember {

/// How the research screen shows one survivor class and its plans.
struct TechClass {
    const char* planIcon;
    const char* planPhoto;
    Color tint;
    // Carries its own colour tags, which are separate from `tint`: a change to one does not reach
    // the other.
    const char* caption;
};

// Being constexpr, the colours are worked out while compiling, which lets the table below be
// constexpr as well.
inline constexpr Color TILED_BG_COLOR_LEADER = MathLibrary::HexToColor("00DDDDFF");
inline constexpr Color TILED_BG_COLOR_HARVESTER = MathLibrary::HexToColor("358532FF");
inline constexpr Color TILED_BG_COLOR_BUILDER = MathLibrary::HexToColor("81A2C8FF");
inline constexpr Color TILED_BG_COLOR_GUARDIAN = MathLibrary::HexToColor("E20000FF");
inline constexpr Color TILED_BG_COLOR_SCAVENGER = MathLibrary::HexToColor("BE81C8FF");

// clang-format off
inline constexpr TechClass TECH_CLASSES[] = {
    {"iconTealTechPlan",  "tealPlanPhoto",  TILED_BG_COLOR_LEADER,    "View <color=cyan>Camp Leader Upgrades</color>"},
    {"iconGreenTechPlan", "greenPlanPhoto", TILED_BG_COLOR_HARVESTER, "View <color=green>Harvester Upgrades</color>"},
    {"iconBlueTechPlan",  "bluePlanPhoto",  TILED_BG_COLOR_BUILDER,   "View <color=#6652FF>Builder Upgrades</color>"},
    {"iconRedTechPlan",   "redPlanPhoto",   TILED_BG_COLOR_GUARDIAN,  "View <color=red>Guardian Upgrades</color>"},
    {"iconPinkTechPlan",  "pinkPlanPhoto",  TILED_BG_COLOR_SCAVENGER, "View <color=magenta>Scavenger Upgrades</color>"},
};
// clang-format on

constexpr const TechClass& TechClassOf(int classType) {
    // The reference points into the constant table, so it stays valid for the whole run.
    return RowOrFirst(TECH_CLASSES, classType);
}

}  // namespace ember

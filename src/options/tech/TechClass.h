#pragma once

#include "data/MathLibrary.h"
#include "data/Rows.h"

namespace ember {

/// How the research screen shows one survivor class and its plans.
struct TechClass {
    const char* planIcon;
    const char* planPhoto;
    Color tint;
    const char* caption;
};

// clang-format off
inline constexpr TechClass TECH_CLASSES[] = {
    {"iconTealTechPlan",  "tealPlanPhoto",  MathLibrary::HexToColor("00DDDDFF"), "View <color=cyan>Camp Leader Upgrades</color>"},
    {"iconGreenTechPlan", "greenPlanPhoto", MathLibrary::HexToColor("358532FF"), "View <color=green>Harvester Upgrades</color>"},
    {"iconBlueTechPlan",  "bluePlanPhoto",  MathLibrary::HexToColor("81A2C8FF"), "View <color=#6652FF>Builder Upgrades</color>"},
    {"iconRedTechPlan",   "redPlanPhoto",   MathLibrary::HexToColor("E20000FF"), "View <color=red>Guardian Upgrades</color>"},
    {"iconPinkTechPlan",  "pinkPlanPhoto",  MathLibrary::HexToColor("BE81C8FF"), "View <color=magenta>Scavenger Upgrades</color>"},
};
// clang-format on

constexpr const TechClass& TechClassOf(int classType) {
    return RowOrFirst(TECH_CLASSES, classType);
}

}  // namespace ember

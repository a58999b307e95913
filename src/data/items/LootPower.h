/*
 * Turns a loot bonus into the icon, colour and text that present it. A table holds one row for
 * each kind of bonus, the lookups find the row by its kind, and the row then writes the amount.
 * LootPowerOf is the lookup that cannot come back empty, as it falls back to a fixed row.
 */
#pragma once

#include <string>

#include "data/NumberTexts.h"
#include "data/ResourceColors.h"
#include "data/Rows.h"
#include "data/items/LootData.h"

namespace ember {

/// How one kind of loot bonus is written.
struct LootPower {
    int kind;
    const char* icon;
    Color color;
    // True when the bonus is a fraction, which is multiplied by 100 before it is written.
    bool bPercent;
    // Appended as it stands, so it brings its own percent sign or leading space.
    const char* unit;

    /// "+1.5k/min each", "+5% each".
    std::string Describe(double bonus) const {
        // A percent bonus of 0.05 becomes 5 and gives "+5% each"; a flat 1500 goes unscaled to the
        // short format.
        return "+" + (bPercent ? formatTinyCurrency(bonus * 100) : formatShortCurrency(bonus)) + unit;
    }
};

// clang-format off
inline constexpr LootPower LOOT_POWERS[] = {
  // kind                                   icon            colour                                  percent unit
    {LootData::POWER_FOOD_FLAT,             "iconFood",     ResourceColors::FOOD_COLOR_NORMAL,      false, "/min each"},
    {LootData::POWER_FOOD_PERCENT,          "iconFood",     ResourceColors::FOOD_COLOR_NORMAL,      true,  "% each"},
    {LootData::POWER_MATERIALS_FLAT,        "iconMaterial", ResourceColors::MATERIALS_COLOR_NORMAL, false, "/min each"},
    {LootData::POWER_MATERIALS_PERCENT,     "iconMaterial", ResourceColors::MATERIALS_COLOR_NORMAL, true,  "% each"},
    {LootData::POWER_ATTACK_POWER_FLAT,     "iconAP",       ResourceColors::AP_COLOR_NORMAL,        false, " each"},
    {LootData::POWER_ATTACK_POWER_PERCENT,  "iconAP",       ResourceColors::AP_COLOR_NORMAL,        true,  "% each"},
    {LootData::POWER_SPY_POWER_FLAT,        "iconSpy",      ResourceColors::SP_COLOR_NORMAL,        false, " each"},
    {LootData::POWER_SPY_POWER_PERCENT,     "iconSpy",      ResourceColors::SP_COLOR_NORMAL,        true,  "% each"},
};
// clang-format on

/// Null for an unknown kind.
constexpr const LootPower* FindLootPower(int kind) {
    // Matches on the kind and not on the position, so the rows can be grouped by resource although
    // the constants are numbered otherwise.
    return FindRow(LOOT_POWERS, &LootPower::kind, kind);
}

/// An unknown kind counts as a percentage of attack power.
constexpr const LootPower& LootPowerOf(const LootData& loot) {
    const LootPower* power = FindLootPower(loot.lootPower);
    // The fallback is dereferenced without a check, so the table must keep its row for
    // POWER_ATTACK_POWER_PERCENT.
    return power ? *power : *FindLootPower(LootData::POWER_ATTACK_POWER_PERCENT);
}

}  // namespace ember

/*
 * Fills one reward row from a loot key and a quantity. SetLootID looks in a table of fixed rewards
 * first, then in the loot database, and ends in one of three looks: fixed reward, known loot or a
 * darkened unknown. All three write their name, rarity and class lines through SetRarity. A row
 * can be filled again, so leftovers of an earlier fill have to be undone.
 */
#include "missions/results/QuestLootMenuItem.h"

#include "core/MainThread.h"
#include "data/Rows.h"
#include "data/items/LootDB.h"
#include "data/items/LootPower.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

// A key listed here is settled without the loot database. `classLine` may bring its own color tag,
// because SetRarity shows it as it stands.
struct FixedReward {
    int lootID;
    const char* picture;
    const char* name;
    int rarity;
    const char* classLine;
};

// SetRarity writes the # in front of `hexColor` itself. `bGlitters` switches the shimmer on.
struct RarityLook {
    const char* caption;
    const char* hexColor;
    bool bGlitters;
};

using L = LootData;

// clang-format off
constexpr FixedReward FIXED_REWARDS[] = {
    {L::TYPE_TEAL_TECH_PLAN,            "tealPlanPhoto",               "TEAL TECH PLANS",   L::RARITY_BONUS,   "Camp Leader Upgrades"},
    {L::TYPE_RED_TECH_PLAN,             "redPlanPhoto",                "RED TECH PLANS",    L::RARITY_BONUS,   "Guardian Upgrades"},
    {L::TYPE_BLUE_TECH_PLAN,            "bluePlanPhoto",               "BLUE TECH PLANS",   L::RARITY_BONUS,   "Builder Upgrades"},
    {L::TYPE_GREEN_TECH_PLAN,           "greenPlanPhoto",              "GREEN TECH PLANS",  L::RARITY_BONUS,   "Harvester Upgrades"},
    {L::TYPE_PINK_TECH_PLAN,            "pinkPlanPhoto",               "PINK TECH PLANS",   L::RARITY_BONUS,   "Scavenger Upgrades"},
    {L::TYPE_GEM,                       "freeGemsPhoto",               "RED GEMS",          L::RARITY_BONUS,   "Premium Item"},
    {L::TYPE_RADIO_CALL_COMMON,         "basicRadioPhoto",             "BASIC RADIO CALL",  L::RARITY_BONUS,   "Recruit Survivors"},
    {L::TYPE_RADIO_CALL_UNCOMMON,       "blueRadioPhoto",              "BLUE RADIO CALL",   L::RARITY_BONUS,   "Recruit Survivors"},
    {L::TYPE_RADIO_CALL_RARE,           "goldenRadioPhoto",            "GOLDEN RADIO CALL", L::RARITY_BONUS,   "Recruit Survivors"},
    {L::TYPE_RADIO_CALL_SUPER,          "superRadioPhoto",             "SUPER RADIO CALL",  L::RARITY_BONUS,   "Recruit Survivors"},
    {L::TYPE_RESOURCE_FOOD,             "foodPhoto",                   "EXTRA Food",        L::RARITY_EXTRA,   "<color=#FF8400>Food Resources</color>"},
    {L::TYPE_RESOURCE_MATERIALS,        "materialsPhoto",              "EXTRA MATERIALS",   L::RARITY_EXTRA,   "<color=#00A0FF>Material Resources</color>"},
    {L::TYPE_EVENT_ITEM_FIREWORKS,      "eventItemFireworksPhoto",     "FIREWORKS",         L::RARITY_SPECIAL, "<color=#00A0FF>Event Item</color>"},
    {L::TYPE_EVENT_ITEM_SKULL_RINGS,    "eventItemSkullRingPhoto",     "SKULL RINGS",       L::RARITY_SPECIAL, "<color=#00A0FF>Reward Item</color>"},
    {L::TYPE_EVENT_ITEM_CANNED_CARROTS, "eventItemCannedCarrotsPhoto", "CANNED CARROTS",    L::RARITY_SPECIAL, "<color=#00A0FF>Reward Item</color>"},
};

/// By rarity.
constexpr RarityLook RARITY_LOOKS[] = {
    {"Common",   L::NAME_HEX_COLOR_COMMON,   false},
    {"Uncommon", L::NAME_HEX_COLOR_UNCOMMON, false},
    {"Rare",     L::NAME_HEX_COLOR_RARE,     true},
    {"Special",  L::NAME_HEX_COLOR_SPECIAL,  true},
    {"Bonus",    L::NAME_HEX_COLOR_BONUS,    true},
    {"Extra",    L::NAME_HEX_COLOR_COMMON,   false},
};
// clang-format on

}  // namespace

void QuestLootMenuItem::SetLootID(int lootID, double qty) {
    // ShowUnknown darkens the picture and only ShowLoot wants the power icon, so both go back to
    // the plain state before any branch is taken.
    lootIcon->color = COLOR_ENABLED;
    powerIcon->SetActive(false);
    if (const FixedReward* reward = FindRow(FIXED_REWARDS, &FixedReward::lootID, lootID)) {
        lootIcon->sprite = reward->picture;
        // Gems go through NumberText, the other fixed rewards through the short currency format.
        // The quantity is not tested, so 0 still shows the reward.
        qtyText->text = "x" + (lootID == LootData::TYPE_GEM ? NumberText(qty) : formatShortCurrency(qty));
        SetRarity(reward->name, reward->rarity, reward->classLine);
        return;
    }
    const LootData* data = MainThread::GetLootDB().GetLootData(lootID);
    // Known loot with a quantity of 0 is shown as unknown, just like a key that the database
    // lacks.
    if (data && qty != 0) return ShowLoot(*data, qty);
    // Loot from the database still shows its type through the darkened picture; a missing key
    // falls back to a trinket.
    ShowUnknown(data ? data->lootType : LootData::TYPE_TRINKET);
}

void QuestLootMenuItem::ShowLoot(const LootData& data, double qty) {
    lootIcon->sprite = LootDB::GetTypeIcon(data.lootRarity, data.lootType);
    qtyText->text = "x" + NumberText(qty);
    SetRarity(data.name, data.lootRarity,
              "<color=#" + SurvivorData::GetClassHexColor(data.classID) + ">" +
                  SurvivorData::GetClassName(data.classID) + " Tool</color>");

    const LootPower& power = LootPowerOf(data);
    // SetLootID has switched the icon off, and with it the label that hangs under it.
    powerIcon->SetActive(true);
    powerIcon->sprite = power.icon;
    powerText->style.color = power.color;
    powerText->text = power.Describe(data.baseBonus);
}

void QuestLootMenuItem::ShowUnknown(int lootType) {
    // The common picture is taken whatever the loot's real rarity, so the row does not give that
    // away.
    lootIcon->sprite = LootDB::GetTypeIcon(LootData::RARITY_COMMON, lootType);
    lootIcon->color = COLOR_DISABLED;
    // A refilled row would otherwise keep the quantity of the last reward.
    qtyText->text.clear();
    SetRarity("?????", LootData::RARITY_COMMON, "Unknown");
}

void QuestLootMenuItem::SetRarity(const std::string& name, int rarity, std::string className) {
    // The rarity picks a row by its place, so RARITY_LOOKS has to keep the order of the rarity
    // constants.
    const RarityLook& look = RowOrFirst(RARITY_LOOKS, rarity);
    shimmer->SetActive(look.bGlitters);
    lootNameText->text = ToUpper(name);
    // The caption is put in capitals before the tags go around it, which leaves the markup
    // untouched.
    rarityText->text = std::string("<color=#") + look.hexColor + ">" + ToUpper(look.caption) + "</color>";
    classNameText->text = std::move(className);
}

}  // namespace ember

/*
 * Names the items that a player can hold, and maps mini events and survivor classes to item ids.
 * The names sit in one constant table that is built once and shared through GetInstance. The two
 * mappings are static and return only an id, which GetItemData can then turn into a name.
 */
#include "data/items/ItemDB.h"

#include <array>

#include "data/Rows.h"

namespace ember {

// clang-format off
ItemDB::ItemDB() : DATABASE{
  // id                                 name                 description
    {ITEM_ID_TEAL_TECH_PLAN,            "Teal Tech Plan",    "Used to level up CAMP LEADER tech upgrades."},
    {ITEM_ID_GREEN_TECH_PLAN,           "Green Tech Plan",   "Used to level up HARVESTER tech upgrades."},
    {ITEM_ID_BLUE_TECH_PLAN,            "Blue Tech Plan",    "Used to level up BUILDER tech upgrades."},
    {ITEM_ID_RED_TECH_PLAN,             "Red Tech Plan",     "Used to level up GUARDIAN tech upgrades."},
    {ITEM_ID_PINK_TECH_PLAN,            "Pink Tech Plan",    "Used to level up SCAVENGER tech upgrades."},
    {ITEM_ID_BASIC_RADIO_CALL,          "Basic Radio Call",  "Used to recruit a COMMON or better survivor."},
    {ITEM_ID_BLUE_RADIO_CALL,           "Blue Radio Call",   "Used to recruit an UNCOMMON or better survivor."},
    {ITEM_ID_GOLDEN_RADIO_CALL,         "Golden Radio Call", "Used to recruit a RARE or better survivor."},
    {ITEM_ID_SUPER_RADIO_CALL,          "Super Radio Call",  "Used to recruit a HEROIC or better survivor."},
    {ITEM_ID_EVENT_ITEM_FIREWORKS,      "Fireworks",         "Used to fend off the Spider Queen's Invasion."},
    {ITEM_ID_EVENT_ITEM_DOG_TAGS,       "Dog Tags",          "Used as an ID in the army."},
    {ITEM_ID_EVENT_ITEM_SKULL_RINGS,    "Skull Rings",       "A novelty ring with a big skull in the middle."},
    {ITEM_ID_EVENT_ITEM_CANNED_CARROTS, "Canned Carrots",    "Vegetables in a can. Rich in Vitamin A."},
    {ITEM_ID_EVENT_ITEM_GOLD_HAMMERS,   "Gold Hammers",      "Tiny decorative hammers wrapped in gold foil."},
    {ITEM_ID_EVENT_ITEM_KEYCHAIN_DOLLS, "Keychain Dolls",    "A soft plushie doll used as a keychain."},
} {}
// clang-format on

const ItemDB& ItemDB::GetInstance() {
    // Built on the first call and kept until the program ends, so pointers from GetItemData stay
    // valid.
    static const ItemDB INSTANCE;
    return INSTANCE;
}

const ItemData* ItemDB::GetItemData(int itemID) const {
    // Searched by id, not indexed, because the ids have wide gaps: 1 to 5, 101 to 104, and from
    // 10000.
    return FindRow(DATABASE, &ItemData::itemID, itemID);
}

int ItemDB::GetEventItemID(int miniEventType) {
    // The place in the array is the event type: type 2 gives the Canned Carrots, 10003. The
    // Fireworks belong to no type here.
    constexpr std::array BY_TYPE{ITEM_ID_EVENT_ITEM_DOG_TAGS, ITEM_ID_EVENT_ITEM_SKULL_RINGS,
                                 ITEM_ID_EVENT_ITEM_CANNED_CARROTS, ITEM_ID_EVENT_ITEM_GOLD_HAMMERS,
                                 ITEM_ID_EVENT_ITEM_KEYCHAIN_DOLLS};
    return RowOrLast(BY_TYPE, miniEventType);
}

int ItemDB::GetTechPlanItemID(int classID) {
    // In the order of the class numbers, so class 3 gets the red plan, which is item 4. Reordering
    // the entries would hand classes the wrong plans.
    constexpr std::array BY_CLASS{ITEM_ID_TEAL_TECH_PLAN, ITEM_ID_GREEN_TECH_PLAN, ITEM_ID_BLUE_TECH_PLAN,
                                  ITEM_ID_RED_TECH_PLAN, ITEM_ID_PINK_TECH_PLAN};
    return RowOrFirst(BY_CLASS, classID);
}

}  // namespace ember

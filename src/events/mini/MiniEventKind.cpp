/*
 * A constant table that turns a mini event type into its texts, picture names, colour and item
 * yields. The lookup goes by the type field and not by position, and returns a reference into the
 * table, which callers can hold for the whole run. The event's scene takes a whole row to dress
 * itself, while the milestone markers read only the points icon.
 */
#include "events/mini/MiniEventKind.h"

#include <algorithm>

#include "data/items/MiniEventYields.h"

namespace ember {
namespace {

using namespace MiniEventYields;

// deeds[i] belongs with yields[i], and filled entries must come first, because the scene counts
// its cells up to the first null. The rebuild row names two deeds, so the language fills its other
// two with null pointers and their yields with 0. A row left out would still compile and leave an
// empty one at the end, which the fallback would then return.
constexpr std::array<MiniEventKind, protocol::MINI_EVENT_KINDS> KINDS = {{
    {.type = protocol::MINI_EVENT_TYPE_GET_HEROES,
     .title = "FIND HEROES MINI-EVENT",
     .itemIcon = "iconMiniEventItem1",
     .pointsIcon = "iconMiniEventPoints1",
     .photo = "eventItemDogTagPhoto",
     .color = "58FFD6FF",
     .panelName = "eventGetHeroesExchangePanel",
     .howTo = "Every hero you draw from a pack brings Dog Tags. The rarer the hero, the more you get.",
     .deeds = {"COMMON", "UNCOMMON", "RARE", "LEGENDARY"},
     .yields = DOG_TAGS_PER_HERO},
    {.type = protocol::MINI_EVENT_TYPE_MISSIONS,
     .title = "MISSIONS MINI-EVENT",
     .itemIcon = "iconMiniEventItem2",
     .pointsIcon = "iconMiniEventPoints2",
     .photo = "eventItemSkullRingPhoto",
     .color = "FFDB0FFF",
     .panelName = "eventMissionsExchangePanel",
     .howTo = "Win missions to find Skull Rings. Harder ones hold more, and event missions none.",
     .deeds = {"COMMON", "UNCOMMON", "MIDBOSS", "BOSS"},
     .yields = SKULL_RINGS_PER_MISSION},
    {.type = protocol::MINI_EVENT_TYPE_TOOLS,
     .title = "FIND TOOLS MINI-EVENT",
     .itemIcon = "iconMiniEventItem3",
     .pointsIcon = "iconMiniEventPoints3",
     .photo = "eventItemCannedCarrotsPhoto",
     .color = "FFAE00FF",
     .panelName = "eventToolsExchangePanel",
     .howTo = "Every piece of loot from a mission comes with Canned Carrots. Rarer loot brings more.",
     .deeds = {"COMMON", "UNCOMMON", "RARE", "SPECIAL"},
     .yields = CARROTS_PER_LOOT},
    {.type = protocol::MINI_EVENT_TYPE_BUILDERS,
     .title = "REBUILD MINI-EVENT",
     .itemIcon = "iconMiniEventItem4",
     .pointsIcon = "iconMiniEventPoints4",
     .photo = "eventItemGoldHammerPhoto",
     .color = "CCFF00FF",
     .panelName = "eventBuildersExchangePanel",
     .howTo = "Build and upgrade in your camps. You find Gold Hammers when you collect the finished work.",
     .deeds = {"UPGRADE", "NEW BUILDING"},
     .yields = {HAMMERS_FOR_UPGRADE, HAMMERS_FOR_NEW_BUILDING}},
    {.type = protocol::MINI_EVENT_TYPE_RADIO_CALLS,
     .title = "RADIO CALLS MINI-EVENT",
     .itemIcon = "iconMiniEventItem5",
     .pointsIcon = "iconMiniEventPoints5",
     .photo = "eventItemKeychainDollPhoto",
     .color = "FF58E6FF",
     .panelName = "eventRadioCallsExchangePanel",
     .howTo = "Every survivor you recruit by radio brings Keychain Dolls. Rarer survivors bring more.",
     .deeds = {"COMMON", "UNCOMMON", "RARE", "HEROIC"},
     .yields = DOLLS_PER_SURVIVOR},
}};

}  // namespace

const MiniEventKind& MiniEventKind::Of(int type) {
    // An unknown type, such as -1, falls through to the last row, so whatever stands at the end of
    // the table is also the default.
    const auto kind = std::ranges::find(KINDS, type, &MiniEventKind::type);
    return kind != KINDS.end() ? *kind : KINDS.back();
}

}  // namespace ember

/*
 * Holds the table of what a pack can yield in place of a hero, and names and credits those
 * resources by id. The amounts of food and materials are not stored: they are worked out from the
 * player's production at each call. A name and a credit therefore agree only while the production
 * rate stays the same between the two calls.
 */
#include "heroes/FreeResource.h"

#include <algorithm>

#include "core/MainThread.h"
#include "data/Rows.h"
#include "data/protocol/Recruitment.h"

namespace ember {
namespace {

using namespace protocol;

// clang-format off
constexpr FreeResource RESOURCES[] = {
  // id                     picture                    info picture            info subtitle, and text
    {RESOURCE_FOOD,         "resourceFoodPhoto",       "foodPhoto",            "GAIN FREE FOOD",
     "Gain additional food resources for your survivors."},
    {RESOURCE_MATERIALS,    "resourceMaterialsPhoto",  "materialsPhoto",       "GAIN FREE MATERIALS",
     "Gain additional materials and supplies for construction."},
    {RESOURCE_BLUE_RADIO,   "resourceBlueRadioPhoto",  "blueRadioPhoto",       "BLUE RADIO CALL",
     "Use it to recruit an UNCOMMON or BETTER survivor in camp."},
    {RESOURCE_GOLDEN_RADIO, "resourceGoldRadioPhoto",  "goldenRadioPhoto",     "GOLDEN RADIO CALL",
     "Use it to recruit a RARE or BETTER survivor in camp."},
    {RESOURCE_BASIC_RADIO,  "resourceBasicRadioPhoto", "basicRadioPhoto",      "BASIC RADIO CALL",
     "Use it to recruit a COMMON or BETTER survivor in camp."},
    {RESOURCE_3_GAS,        "resourceGasPhoto",        "gasPhoto",             "3 GAS REFILL",
     "You need gas in order to start a mission."},
    {RESOURCE_DOG_TAGS,     "resourceDogTagsPhoto",    "resourceDogTagsPhoto", "DOGS TAGS",
     "Exchange these items for rewards points."},
};
// clang-format on

constexpr double GAS_REFILL = 3;

// Five minutes of production, but at least 5000. At 800 a minute the product is 4000, so the floor
// applies; at 2000 a minute the result is 10,000.
double FoodAmount() {
    constexpr double LEAST = 5000;
    constexpr double MINUTES = 5;
    return std::max(LEAST, MINUTES * MainThread::GetInstance().GetFoodPerMinute());
}

// The floor gives way above 1000 a minute, where 2.5 minutes of production pass 2500.
double MaterialsAmount() {
    constexpr double LEAST = 2500;
    constexpr double MINUTES = 2.5;
    return std::max(LEAST, MINUTES * MainThread::GetInstance().GetMaterialPerMinute());
}

}  // namespace

const FreeResource* FreeResource::Find(int resourceID) {
    return FindRow(RESOURCES, &FreeResource::id, resourceID);
}

// Dog tags end in the default case although they have a table row, because no quantity reaches
// this function. NewHeroPopup words their name itself, from the quantity that was gained.
std::string FreeResource::GetName(int resourceID) {
    switch (resourceID) {
        case RESOURCE_FOOD: return formatLongCurrency(FoodAmount()) + " Food";
        case RESOURCE_MATERIALS: return formatLongCurrency(MaterialsAmount()) + " Materials";
        case RESOURCE_BLUE_RADIO: return "Blue Radio Call";
        case RESOURCE_GOLDEN_RADIO: return "Golden Radio Call";
        case RESOURCE_BASIC_RADIO: return "Basic Radio Call";
        case RESOURCE_3_GAS: return "3 Gas Refill";
        default: return "Unknown Resource";
    }
}

// An id without a case, such as a hero's, changes nothing. Food and materials are worked out
// afresh here, so a caller that shows the name should fetch it before crediting if the credit
// could affect production.
void FreeResource::Credit(int resourceID) {
    MainThread& game = MainThread::GetInstance();
    switch (resourceID) {
        case RESOURCE_FOOD: return game.AddFood(FoodAmount());
        case RESOURCE_MATERIALS: return game.AddMaterials(MaterialsAmount());
        case RESOURCE_BLUE_RADIO: return game.AddItem(ItemDB::ITEM_ID_BLUE_RADIO_CALL, 1);
        case RESOURCE_GOLDEN_RADIO: return game.AddItem(ItemDB::ITEM_ID_GOLDEN_RADIO_CALL, 1);
        case RESOURCE_BASIC_RADIO: return game.AddItem(ItemDB::ITEM_ID_BASIC_RADIO_CALL, 1);
        case RESOURCE_3_GAS: return game.AddEnergy(GAS_REFILL);
        default: return;
    }
}

}  // namespace ember

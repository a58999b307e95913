#pragma once

#include <array>
#include <string_view>

#include "data/store/IapData.h"

namespace ember::protocol {

/// Something that "shop.php" sells for a fixed number of gems.
struct ShopItem {
    int id;
    std::string_view sku;
    int cost;
};

inline constexpr std::string_view SKU_BATTLE_TOKENS = "battle_tokens";
inline constexpr std::string_view SKU_RECYCLE = "recycle";
/// The one item whose price the game works out and sends along.
inline constexpr std::string_view SKU_SPEED_UP = "speed_up";

// clang-format off
inline constexpr auto SHOP_ITEMS = std::to_array<ShopItem>({
    // id  item code            gems
    { 1, "gas_refill_30",        25},
    { 2, "coffee_booster_3",     25},
    { 3, "normal_radio_25",      25},
    { 4, "blue_radio_20",        50},
    { 5, "gold_radio_15",       100},
    { 6, "super_radio_10",      200},
    { 7, SKU_BATTLE_TOKENS,      25},
    { 8, "coffee_booster_24",    35},
    { 9, "coffee_booster_72",   100},
    {10, "coffee_booster_168",  200},
    {11, "coffee_booster_360",  350},
});
// clang-format on

/// The gems in one of the store's gem packs or sales; 0 for any other item.
constexpr int GemsOfStoreItem(int itemID) {
    switch (itemID) {
        case IapData::ITEM_GEMS_70: return 70;
        case IapData::ITEM_GEMS_200: return 200;
        case IapData::ITEM_GEMS_440: return 440;
        case IapData::ITEM_GEMS_1000: return 1000;
        case IapData::ITEM_GEMS_2700: return 2700;
        case IapData::ITEM_GEMS_6000: return 6000;
        case IapData::ITEM_GEMS_SALE_1: return 500;
        case IapData::ITEM_GEMS_SALE_2: return 1000;
        case IapData::ITEM_GEMS_SALE_3: return 2000;
        default: return 0;
    }
}

}  // namespace ember::protocol

#pragma once

#include <array>
#include <string_view>

#include "data/heroes/HeroPackData.h"
#include "data/protocol/Reward.h"

namespace ember::protocol {

/// One way to pay for one type of pack.
struct PackPayment {
    std::string_view code;
    int packType;
    Reward price;
    int draws;
};

// clang-format off
inline constexpr auto PACK_PAYMENTS = std::to_array<PackPayment>({
    // code   type of pack              price              draws
    {"fp100", HeroPackData::TYPE_FP,    FriendPoints(100), 1},
    {"fp500", HeroPackData::TYPE_FP,    FriendPoints(500), 6},
    {"et100", HeroPackData::TYPE_ELITE, EliteTokens(100),  1},
    {"ge50",  HeroPackData::TYPE_ELITE, Gems(50),          1},
    {"ge250", HeroPackData::TYPE_ELITE, Gems(250),         6},
    {"st100", HeroPackData::TYPE_SUPER, SuperTokens(100),  1},
    {"ge100", HeroPackData::TYPE_SUPER, Gems(100),         1},
    {"ge500", HeroPackData::TYPE_SUPER, Gems(500),         6},
});
// clang-format on

/// Null for an unknown code.
constexpr const PackPayment* FindPackPayment(std::string_view code) {
    for (const PackPayment& payment : PACK_PAYMENTS) {
        if (payment.code == code) return &payment;
    }
    return nullptr;
}

/// Always on sale, beside the month's limited pack.
inline constexpr std::array STANDING_PACKS = {0, 1, 2, 3, 4, 9, 10};

// Free resources stand where a hero's id would.
inline constexpr int RESOURCE_FOOD = -1;
inline constexpr int RESOURCE_MATERIALS = -2;
inline constexpr int RESOURCE_BLUE_RADIO = -3;
inline constexpr int RESOURCE_GOLDEN_RADIO = -4;
inline constexpr int RESOURCE_BASIC_RADIO = -5;
inline constexpr int RESOURCE_3_GAS = -6;
inline constexpr int RESOURCE_DOG_TAGS = -7;

/// What a friend-point pack gives when it gives no hero.
inline constexpr std::array PACK_RESOURCES = {RESOURCE_FOOD, RESOURCE_MATERIALS, RESOURCE_BLUE_RADIO,
                                              RESOURCE_3_GAS};

inline constexpr int HERO_FOR_HIRE_MAX_BUY = 7;
inline constexpr int HERO_FOR_HIRE_BASE_COST = 400;
inline constexpr int HERO_FOR_HIRE_INC_COST = 100;

constexpr int HeroForHireCost(int copiesBought) {
    return HERO_FOR_HIRE_BASE_COST + HERO_FOR_HIRE_INC_COST * copiesBought;
}

}  // namespace ember::protocol

#pragma once

#include <array>

namespace ember {

/// What the loading screen tells the player while they wait.
// clang-format off
inline constexpr std::array TIPS = {
    "RARE survivors cost more FOOD to upgrade than COMMON survivors, but they produce a lot more RESOURCES.",
    "Level up your CAMP LEADERS to gather more FOOD with every TAP.",
    "You can get FREE GAS when you redeem your FRIEND POINTS!",
    "HARVESTERS are the best at gathering FOOD.",
    "Short of MATERIALS? No survivor produces more of them than a BUILDER.",
    "GUARDIANS bring the most ATTACK POWER of all the survivors you can recruit.",
    "SCAVENGERS are the only survivors with SPY POWER.",
    "Survivors unlock PERKS as they level up. Every perk raises the RESOURCES they produce.",
    "Your survivors keep working while you are OFFLINE, for up to THREE DAYS.",
    "FOOD and MATERIALS that don't fit in your STORAGE are lost. Spend them, or make room!",
    "Use RADIO CALLS to recruit more SURVIVORS to your camp.",
    "Is your camp full? Raise its POPULATION limit to take in more SURVIVORS.",
    "EXPAND your territory to claim more BUILDINGS for your camp.",
    "A building's BONUS to production helps only the survivors of its own CAMP.",
    "Survivors in a NEW CAMP cost more to level up, but they produce far more FOOD and MATERIALS.",
    "The COFFEE BOOSTER at least DOUBLES your production, even while you are away.",
    "MISSIONS cost GAS. You get one GAS back every THREE MINUTES.",
    "The higher your ATTACK POWER, the better your CHANCE against a mission's monster.",
    "You can run up to FIVE MISSIONS at once, and they carry on while you are away.",
    "Win MISSIONS to earn the TECH PLANS that pay for your RESEARCH.",
    "Every piece of LOOT helps all the survivors of its CLASS, and every copy counts.",
    "Each survivor CLASS has its own TECH tree, paid for in plans of its own COLOR.",
    "Research LARGE GAS TANKS to hold more GAS.",
    "Have your survivors reached their LEVEL CAP? Research the HEALTH PROGRAM to raise it.",
    "Put up to FOUR HEROES in your TEAM to multiply your ATTACK POWER.",
    "Recruit a HERO again to gain EXPERIENCE. Heroes can reach LEVEL 12.",
    "Some heroes have PASSIVE powers, which work even when they are not in your TEAM.",
    "Once you have THREE CAMPS, you can start a NEW COLONY and earn CHEMICAL X.",
    "The more SURVIVORS, LEVELS and MISSIONS behind you, the more CHEMICAL X a new colony gives.",
    "Your HEROES, TECHS, LOOT and INVENTIONS all come along to a NEW COLONY.",
    "Spend CHEMICAL X to build and upgrade INVENTIONS.",
    "In PVP, use your SPY POWER to CRIPPLE a strong rival before you ATTACK.",
    "BATTLE TOKENS come back over time, until you hold 200.",
    "Come back every day for your DAILY REWARD, and look in your INBOX for prizes.",
};
// clang-format on

}  // namespace ember

/*
 * Holds the table of recruitment packs and loads it into the hero database. Each row carries a
 * pack's own data together with the ids of its heroes. The loop at the end splits the two: the
 * pack's data becomes a HeroPackData record, and the heroes go one by one to AddToPack.
 */
#include "data/heroes/HeroDB.h"

namespace ember {

void HeroDB::AddPacks() {
    // Rows are filled by position, so a new field must go into the same place in every row.
    struct PackRow {
        // The key in PACK_DATABASE. Rows need not be in id order: 9 and 10 stand before 5.
        int id;
        const char* name;
        int type;
        // Both odds are display text; nothing here checks them against the hero list.
        const char* odds1;
        const char* odds2;
        // A vector because the lengths differ: 8 heroes in pack 0, 12 in most, 24 in pack 101. The
        // ids are those of the roster, and the wide gaps in a row part one rarity from the next.
        std::vector<int> heroes;
    };
    constexpr int FP = HeroPackData::TYPE_FP;
    constexpr int ELITE = HeroPackData::TYPE_ELITE;
    constexpr int SUPER = HeroPackData::TYPE_SUPER;

    // clang-format off
    const PackRow packs[] = {
      // id   name                      type   odds1   odds2  heroes, rarest first
        {0,   "New Beginnings Pack",    FP,    "1:20", "1:6", {5, 6, 7, 8,   1, 2, 3, 4}},
        {1,   "Unlikely Allies Pack",   ELITE, "1:14", "1:4", {9, 10, 11, 12,   5, 6, 7, 8,   1, 2, 3, 4}},
        {2,   "Zombie Warlords Pack",   SUPER, "1:14", "1:4", {13, 14, 15, 16,   9, 10, 11, 12,   5, 6, 7, 8}},
        {3,   "Dead Settlers Pack",     ELITE, "1:14", "1:4", {27, 28, 29, 30,   23, 24, 25, 26,   19, 20, 21, 22}},
        {4,   "Los Peligrosos Pack",    SUPER, "1:14", "1:4", {31, 32, 33, 34,   27, 28, 29, 30,   23, 24, 25, 26}},
        {9,   "Lonely Skulls Pack",     ELITE, "1:14", "1:4", {47, 48, 49, 50,   43, 44, 45, 46,   1, 2, 19, 20}},
        {10,  "Ninja Masters Pack",     SUPER, "1:14", "1:4", {52, 53, 54, 51,   47, 48, 49, 50,   43, 44, 45, 46}},
        {5,   "Heartbreakers Pack",     SUPER, "1:10", "1:4", {67, 35, 31, 13,   36, 28, 10, 30,   7, 5, 24, 26}},
        {6,   "Anti-Z Androids Pack",   SUPER, "1:10", "1:4", {66, 37, 14, 16,   38, 58, 29, 12,   25, 23, 8, 6}},
        {7,   "Zombie Wonderland Pack", SUPER, "1:10", "1:4", {68, 39, 31, 15,   40, 64, 10, 30,   7, 5, 24, 26}},
        {8,   "Easter Hunter Pack",     SUPER, "1:10", "1:4", {41, 69, 33, 16,   42, 29, 12, 9,   25, 23, 8, 6}},
        {11,  "Mutant Freaks Pack",     SUPER, "1:10", "1:4", {73, 55, 14, 52,   56, 18, 12, 9,   25, 23, 8, 6}},
        {12,  "Freedom Eagle Pack",     SUPER, "1:10", "1:4", {72, 57, 13, 15,   58, 28, 10, 30,   7, 5, 24, 26}},
        {13,  "Mavericks Pack",         SUPER, "1:10", "1:4", {59, 70, 13, 16,   60, 18, 29, 9,   25, 23, 8, 6}},
        {14,  "Fire Dancers Pack",      SUPER, "1:10", "1:4", {61, 74, 51, 52,   62, 36, 48, 47,   25, 23, 44, 6}},
        {15,  "Monster Mash Pack",      SUPER, "1:10", "1:4", {75, 63, 53, 14,   64, 38, 49, 50,   24, 26, 45, 8}},
        {16,  "Throne of Ice Pack",     SUPER, "1:10", "1:4", {78, 65, 17, 31,   18, 62, 27, 12,   5, 7, 8, 25}},
        {17,  "Spies Unlimited Pack",   SUPER, "1:10", "1:4", {71, 13, 31, 34,   42, 36, 27, 11,   6, 24, 44, 46}},
        {18,  "Thunder Rhode Pack",     SUPER, "1:10", "1:4", {76, 77, 72, 34,   60, 10, 29, 9,   5, 43, 26, 45}},
        {100, "Rare Secret Pack",       SUPER, "1:14", "1:4", {18, 36, 38, 40, 42, 56, 58, 60, 62, 64}},
        {101, "Legendary Secret Pack",  SUPER, "1:14", "1:4", {17, 35, 37, 39, 41, 55, 57, 59, 61, 63, 65, 66,
                                                               67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78}},
    };
    // clang-format on

    for (const PackRow& pack : packs) {
        // Follows the field order of HeroPackData. The two odds are both strings, so swapping them
        // would still compile.
        PACK_DATABASE[pack.id] = {pack.id, pack.name, pack.type, pack.odds1, pack.odds2};
        // A hero may be in several packs: 13 is added to packs 2, 5, 12, 13 and 17.
        for (int heroID : pack.heroes) AddToPack(pack.id, heroID);
    }
}

}  // namespace ember

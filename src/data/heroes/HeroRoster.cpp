/*
 * Holds the fixed data of the 78 heroes and loads it into the hero database. Each row of the
 * constant table becomes one HeroData entry under its id, joined there by the background text that
 * is looked up with the same id. The rows hold only starting values and growth per level. What a
 * hero is worth to a player is worked out later by HeroData's methods from the experience earned,
 * so a change to a row reaches heroes already owned as well.
 */
#include "data/heroes/HeroBackgrounds.h"
#include "data/heroes/HeroDB.h"

namespace ember {

namespace {

// One line of the table. It has plain pointers and numbers where HeroData has strings, which lets
// the whole table be constexpr; the strings are made when AddHeroes copies a row. Rows are filled
// by position, and neighbouring fields often share a type, so two swapped columns can compile
// without a word: COMMON and GOOD, for example, are both 1.
struct HeroRow {
    // Unique and above 0, since a team position with 0 or less counts as empty. Other tables refer
    // to heroes by this number: the pack lists, the partners in HeroData::GetSynergy, and
    // TeamData::EnsureLeadHero, which falls back on hero 1. Renumbering a hero means changing
    // those too.
    int id;
    const char* name;
    // A label, not a key, as heroes can share one: 7 and 13 are both a "Cat Burglar".
    const char* job;
    // The pack table groups its heroes by this value but does not read it. A hero whose rarity
    // changes has to be moved by hand there: 18 is RARE and listed in pack 100, 17 is LEGENDARY
    // and listed in pack 101.
    int rarity;
    // TeamData counts its members by this value and knows just the three alignments; a hero with
    // another number would be in none of its totals.
    int alignment;
    // Multiplied by the whole level, the first included, unlike the power below. Hero 16 has 0.1,
    // so level 5 adds 0.5 to the team's multiplier, which is +50 %. The values run from 0.025 to
    // 0.2. They tend to rise with rarity, but the ranges of the lower three overlap: an uncommon
    // hero can have 0.06 and a rare one 0.04.
    double apPerLevel;
    // The value of the power at level 1. Its unit depends on the kind in the last column: 0.2 is
    // 20 % for hero 16, while 500 is an amount of food per minute for hero 2. A percentage written
    // as 20 would count as 2000 %.
    double basePower;
    // Added for each level after the first, in the same unit as basePower. Hero 16 gets 0.2 + 11 *
    // 0.05 = 0.75 at level 12. Where the two columns are equal, the value is simply the level
    // times that number: hero 2 gives 1500 at level 3.
    double powerPerLevel;
    // One of the HeroData::POWER_ constants. Heroes may share a kind, and TeamData::GetPowerValue
    // then adds them up: 16 and 30 together, both at level 1, give 0.2 + 0.1 = 0.3. A synergy kind
    // needs an entry in HeroData::GetSynergy as well, because the row does not say who the partner
    // is; for hero 59 it is 16.
    int power;
};

// Short names that keep each hero on one line of the table. They sit in the unnamed namespace, so
// words as common as GOOD or RARE cannot clash with those of another source file.
constexpr int COMMON = HeroData::RARITY_COMMON;
constexpr int UNCOMMON = HeroData::RARITY_UNCOMMON;
constexpr int RARE = HeroData::RARITY_RARE;
constexpr int LEGENDARY = HeroData::RARITY_LEGENDARY;
constexpr int NEUTRAL = HeroData::ALIGNMENT_NEUTRAL;
constexpr int GOOD = HeroData::ALIGNMENT_GOOD;
constexpr int EVIL = HeroData::ALIGNMENT_EVIL;

// clang-format off
constexpr HeroRow ROSTER[] = {
  // id  name            job                rarity     nature   AP/lv  power   +/lv    kind
    {1,  "Calysta",      "Video Blogger",   COMMON,    GOOD,    0.03,  0.01,   0.005,  HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {2,  "Horace",       "Farmer",          COMMON,    NEUTRAL, 0.03,  500,    500,    HeroData::POWER_PLUS_TOTAL_FOOD_PER_MIN_FLAT},
    {3,  "Gareth",       "Bouncer",         COMMON,    NEUTRAL, 0.035, 0.01,   0.005,  HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {4,  "Billy",        "Hacker",          COMMON,    EVIL,    0.025, 250,    250,    HeroData::POWER_PLUS_TOTAL_MATERIALS_PER_MIN_FLAT},
    {5,  "Alyona",       "Barista",         UNCOMMON,  GOOD,    0.04,  5,      2,      HeroData::POWER_PLUS_GAS},
    {6,  "Prof. Sly",    "Biochemist",      UNCOMMON,  EVIL,    0.035, 0.02,   0.01,   HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {7,  "Dezarare",     "Cat Burglar",     UNCOMMON,  EVIL,    0.045, 100000, 100000, HeroData::POWER_PLUS_STORAGE_FLAT},
    {8,  "Sensei Chen",  "Karate Expert",   UNCOMMON,  NEUTRAL, 0.05,  0.05,   0.01,   HeroData::POWER_PLUS_TEAM_AP_PERCENT},
    {9,  "Dale Ruth",    "Baseball Player", RARE,      NEUTRAL, 0.06,  1500,   1500,   HeroData::POWER_PLUS_TOTAL_FOOD_PER_MIN_FLAT},
    {10, "Bellatrix",    "Lawyer",          RARE,      NEUTRAL, 0.07,  0.05,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {11, "Roderick",     "Private Eye",     RARE,      NEUTRAL, 0.065, 0.05,   0.02,   HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {12, "Lily Wu",      "Researcher",      RARE,      GOOD,    0.055, 750,    750,    HeroData::POWER_PLUS_TOTAL_MATERIALS_PER_MIN_FLAT},
    {13, "Dereva Diz",   "Cat Burglar",     LEGENDARY, EVIL,    0.095, 0.25,   0.05,   HeroData::POWER_PLUS_TOTAL_SP_PERCENT},
    {14, "Dr. Brainz",   "Scientist",       LEGENDARY, EVIL,    0.09,  0.1,    0.02,   HeroData::POWER_PLUS_TEAM_AP_PERCENT},
    {15, "Lady Deana",   "Senator",         LEGENDARY, GOOD,    0.115, 0.1,    0.04,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {16, "Sgt. Pain",    "Drill Sergeant",  LEGENDARY, GOOD,    0.1,   0.2,    0.05,   HeroData::POWER_PLUS_TOTAL_AP_PERCENT},
    {17, "Idina",        "Ice Queen",       LEGENDARY, GOOD,    0.12,  12,     4,      HeroData::POWER_PLUS_GAS_ICE},
    {18, "Hannah",       "Princess",        RARE,      GOOD,    0.075, 0.07,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {19, "Norris",       "Pro Gamer",       COMMON,    NEUTRAL, 0.025, 0.01,   0.005,  HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {20, "Reznor",       "Emo Kid",         COMMON,    EVIL,    0.03,  75000,  75000,  HeroData::POWER_PLUS_STORAGE_FLAT},
    {21, "Romeo",        "Mail Carrier",    COMMON,    GOOD,    0.035, 0.01,   0.005,  HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {22, "Deduziz",      "Bar Singer",      COMMON,    GOOD,    0.03,  4,      1,      HeroData::POWER_PLUS_GAS_PASSIVE},
    {23, "Big Julio",    "Game Hunter",     UNCOMMON,  NEUTRAL, 0.04,  1000,   1000,   HeroData::POWER_PLUS_TOTAL_FOOD_PER_MIN_FLAT},
    {24, "Svetlana",     "Info Broker",     UNCOMMON,  EVIL,    0.045, 0.05,   0.01,   HeroData::POWER_PLUS_TOTAL_SP_PERCENT},
    {25, "Rev. Francis", "Pastor",          UNCOMMON,  GOOD,    0.045, 500,    500,    HeroData::POWER_PLUS_TOTAL_MATERIALS_PER_MIN_FLAT},
    {26, "Jojo Mojo",    "Covert Cop",      UNCOMMON,  GOOD,    0.05,  0.05,   0.01,   HeroData::POWER_PLUS_TOTAL_AP_PERCENT},
    {27, "Sierra",       "Army Sniper",     RARE,      GOOD,    0.06,  0.05,   0.01,   HeroData::POWER_PLUS_REDUCE_SP_PERCENT},
    {28, "Ferguson",     "Fisherman",       RARE,      NEUTRAL, 0.065, 7,      3,      HeroData::POWER_PLUS_GAS},
    {29, "Cherry Wu",    "Researcher",      RARE,      GOOD,    0.055, 0.1,    0.02,   HeroData::POWER_PLUS_TOTAL_SP_PERCENT},
    {30, "Dio Brazzo",   "Gang Leader",     RARE,      EVIL,    0.07,  0.1,    0.02,   HeroData::POWER_PLUS_TOTAL_AP_PERCENT},
    {31, "Myra Tona",    "Double Agent",    LEGENDARY, NEUTRAL, 0.095, 0.01,   0.001,  HeroData::POWER_PLUS_TOTAL_SP_PER_HERO},
    {32, "Lt. Howser",   "War Chemist",     LEGENDARY, EVIL,    0.1,   0.02,   0.005,  HeroData::POWER_PLUS_GAS_ATTACK},
    {33, "El Diablo",    "Pro Wrestler",    LEGENDARY, NEUTRAL, 0.12,  0.01,   0.001,  HeroData::POWER_PLUS_TOTAL_AP_PER_HERO},
    {34, "Lulu Belle",   "Survivalist",     LEGENDARY, GOOD,    0.09,  0.2,    0.02,   HeroData::POWER_PLUS_REDUCE_SP_PERCENT},
    {35, "Agent Venus",  "Pop Star",        LEGENDARY, GOOD,    0.12,  0.25,   0.03,   HeroData::POWER_HEARTBREAKER},
    {36, "Guy Apollo",   "Superhero",       RARE,      GOOD,    0.075, 0.07,   0.02,   HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {37, "Number 18",    "Super Android",   LEGENDARY, GOOD,    0.095, 0.12,   0.05,   HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {38, "Number 17",    "Android",         RARE,      EVIL,    0.06,  0.08,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {39, "White Rabbit", "Mall Mascot",     LEGENDARY, NEUTRAL, 0.1,   0.2,    0.05,   HeroData::POWER_PLUS_TOTAL_AP_SP_PERCENT},
    {40, "Odessa",       "Casino Dealer",   RARE,      EVIL,    0.06,  0.07,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {41, "Sister Scar",  "Catholic Nun",    LEGENDARY, GOOD,    0.1,   0.1,    0.04,   HeroData::POWER_PLUS_TOTAL_AP_SP_PASSIVE},
    {42, "Derrick",      "Custodian",       RARE,      GOOD,    0.06,  0.07,   0.02,   HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {43, "Chito",        "Ex-convict",      UNCOMMON,  EVIL,    0.045, 5,      2,      HeroData::POWER_PLUS_GAS},
    {44, "Shadow",       "Ninja",           UNCOMMON,  NEUTRAL, 0.05,  0.05,   0.01,   HeroData::POWER_PLUS_TOTAL_SP_PERCENT},
    {45, "Old Mac",      "Old Man",         UNCOMMON,  NEUTRAL, 0.05,  500,    500,    HeroData::POWER_PLUS_TOTAL_MATERIALS_PER_MIN_FLAT},
    {46, "Rudeford",     "Ex-convict",      UNCOMMON,  EVIL,    0.06,  0.05,   0.01,   HeroData::POWER_PLUS_TOTAL_AP_PERCENT},
    {47, "Blossom",      "Waitress",        RARE,      GOOD,    0.07,  0.02,   0.01,   HeroData::POWER_PLUS_TOTAL_AP_SP_PASSIVE},
    {48, "Sasori",       "Kunoichi",        RARE,      NEUTRAL, 0.075, 0.05,   0.01,   HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {49, "Krauss",       "Entrepreneur",    RARE,      EVIL,    0.06,  0.05,   0.01,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {50, "Tattoo",       "Ex-convict",      RARE,      EVIL,    0.08,  0.05,   0.01,   HeroData::POWER_PLUS_TOTAL_AP_SP_PERCENT},
    {51, "Ronin",        "Shinobi",         LEGENDARY, EVIL,    0.15,  10,     4,      HeroData::POWER_PLUS_GAS_PASSIVE},
    {52, "Senketsu",     "Clan Leader",     LEGENDARY, EVIL,    0.12,  0.1,    0.025,  HeroData::POWER_PLUS_TOTAL_AP_SP_PERCENT},
    {53, "Nobunaga",     "Yakuza Boss",     LEGENDARY, EVIL,    0.13,  0.05,   0.02,   HeroData::POWER_PLUS_REDUCE_AP_PERCENT},
    {54, "Jade Empress", "Drug Lord",       LEGENDARY, EVIL,    0.14,  0.05,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_SP_PASSIVE},
    {55, "Carny Cal",    "Carnival Clown",  LEGENDARY, EVIL,    0.14,  2,      1,      HeroData::POWER_GAS_SIPHON},
    {56, "Popcorn Pip",  "Popcorn Vendor",  RARE,      EVIL,    0.06,  0.08,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {57, "Justine",      "Ringleader",      LEGENDARY, GOOD,    0.16,  0.3,    0.06,   HeroData::POWER_SP_TO_AP_CONVERT},
    {58, "Arnold",       "Strong Man",      RARE,      GOOD,    0.06,  0.09,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {59, "Maverick",     "Air Force",       LEGENDARY, GOOD,    0.15,  0.25,   0.05,   HeroData::POWER_AP_SYNERGY_HERO_16},
    {60, "Viper",        "Air Force",       RARE,      GOOD,    0.05,  0.08,   0.02,   HeroData::POWER_PLUS_TOTAL_SP_PASSIVE},
    {61, "Recca",        "Kasai Shinobi",   LEGENDARY, NEUTRAL, 0.15,  0.25,   0.05,   HeroData::POWER_AP_SYNERGY_HERO_51},
    {62, "Kurei",        "Kasai Shinobi",   RARE,      NEUTRAL, 0.05,  0.08,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {63, "Pumpkinhead",  "Unholy Mascot",   LEGENDARY, EVIL,    0.12,  0.15,   0.035,  HeroData::POWER_PLUS_TEAM_AP_PERCENT},
    {64, "Dr. Hiss",     "Mutant Doctor",   RARE,      EVIL,    0.04,  0.08,   0.02,   HeroData::POWER_PLUS_TOTAL_AP_PASSIVE},
    {65, "Dead Moroz",   "Frost King",      LEGENDARY, EVIL,    0.14,  0.25,   0.05,   HeroData::POWER_AP_SYNERGY_HERO_17},
    {66, "Number 19",    "Android",         LEGENDARY, NEUTRAL, 0.09,  0.1,    0.1,    HeroData::POWER_SOFT_RESET_BONUS},
    {67, "Red Ryder",    "Arms Dealer",     LEGENDARY, GOOD,    0.11,  1,      1,      HeroData::POWER_RED_PLANS_BONUS},
    {68, "Zombie Alice", "Queen of Spades", LEGENDARY, NEUTRAL, 0.12,  1,      1,      HeroData::POWER_BLUE_PLANS_BONUS},
    {69, "Dr. Lazarus",  "Mutant Doctor",   LEGENDARY, EVIL,    0.15,  0.02,   0.002,  HeroData::POWER_PLUS_TOTAL_AP_PER_HERO_LV2},
    {70, "Sky Leopard",  "Air Force",       LEGENDARY, GOOD,    0.14,  0.35,   0.05,   HeroData::POWER_SP_SYNERGY_HERO_13},
    {71, "Goldenjaw",    "Supervillain",    LEGENDARY, EVIL,    0.15,  0.02,   0.002,  HeroData::POWER_PLUS_TOTAL_SP_PER_HERO},
    {72, "Lincoln",      "Freedom Eagle",   LEGENDARY, GOOD,    0.2,   0.25,   0.075,  HeroData::POWER_PLUS_TOTAL_AP_SP_PERCENT},
    {73, "Tombstone",    "Mutant Mafia",    LEGENDARY, NEUTRAL, 0.18,  0.3,    0.06,   HeroData::POWER_AP_TO_SP_CONVERT},
    {74, "Kumadori",     "Kabuki",          LEGENDARY, NEUTRAL, 0.16,  0.3,    0.05,   HeroData::POWER_AP_SYNERGY_HERO_52},
    {75, "Wadjet",       "Snake Mummy",     LEGENDARY, EVIL,    0.2,   0.25,   0.075,  HeroData::POWER_PLUS_TOTAL_AP_SP_PERCENT},
    {76, "The Mogul",    "Mafia Kingpin",   LEGENDARY, GOOD,    0.15,  0.15,   0.035,  HeroData::POWER_PLUS_TEAM_AP_PERCENT},
    {77, "Rhode Rose",   "Mafia Heiress",   LEGENDARY, GOOD,    0.18,  0.2,    0.05,   HeroData::POWER_PLUS_PLUS_AP_GOOD_HEROES},
    {78, "Ze Yeti",      "Zombie Yeti",     LEGENDARY, EVIL,    0.18,  0.2,    0.05,   HeroData::POWER_PLUS_PLUS_AP_EVIL_HEROES},
};
// clang-format on

}  // namespace

// Stores each hero under its own id, so the order of the rows has no effect on which entry a hero
// gets. If two rows had the same id, the later one would replace the earlier.
void HeroDB::AddHeroes() {
    for (const HeroRow& row : ROSTER) {
        // The fields are named because their order differs from that of the row, where the power
        // kind comes last. Designated initializers must follow the declaration order of HeroData,
        // so moving a field there means moving it here. The background is the one value that the
        // row does not hold; keeping it apart spares the table its long texts.
        DATABASE[row.id] = {.heroID = row.id,
                            .name = row.name,
                            .rarity = row.rarity,
                            .baseAPMultiplier = row.apPerLevel,
                            .powerID = row.power,
                            .basePower = row.basePower,
                            .powerPerLevel = row.powerPerLevel,
                            .alignment = row.alignment,
                            .job = row.job,
                            .flavorText = GetHeroBackground(row.id)};
    }
}

}  // namespace ember

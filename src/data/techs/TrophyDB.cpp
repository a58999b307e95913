/*
 * Holds the fixed catalogue of inventions, prices the next one and draws which one the player
 * gets. The catalogue is built once, on the first call of GetInstance, and is only read after
 * that. RollForTrophy does not look into it: it works with the ids from 1 to MAX_TROPHIES and the
 * trophies of the current player, so the table's ids must cover that range without gaps. The price
 * and the draw are only returned; charging the player and adding the trophy are left to the
 * caller.
 */
#include "data/techs/TrophyDB.h"

#include "data/MathLibrary.h"
#include "data/Player.h"
#include "data/Rows.h"

namespace ember {
namespace {

// The curve is read at the number of the trophy to be bought, counted from 1. The F is part of the
// figure: the float nearest to 1.55 is slightly smaller than 1.55.
constexpr CostCurve NEW_TROPHY_COST{.base = 10, .growthPow = 1.55F, .growthFlat = 10};

// Both ends belong to the range. In the table of first inventions the row is the number of
// trophies already owned, so the order of the rows is the order in which a new player gets them.
// Its ranges do not overlap, so these first draws cannot repeat one another.
struct IDRange {
    int first;
    int last;
};
/// A new player's first inventions are one for production, one for storage and one for attack.
constexpr IDRange FIRST_TROPHIES[] = {{1, 3}, {19, 20}, {13, 16}};

}  // namespace

// The figures marked F are single precision; as doubles they would shift the players' totals.
// clang-format off
TrophyDB::TrophyDB() : DATABASE{
  // id   name                          type  subType  power  per level
    { 1, {"Ultimate Survival Manual",      0,       0,     5,       0.5,
          "Details various techniques on how to survive an apocalypse. Includes ways to deal with "
          "zombies, ghosts, and werewolves."}},
    { 2, {"7-Hour Energy Drink",           1,       1,     2,      0.25,
          "One sip and the whole camp works straight through the night. Nobody talks about the eighth "
          "hour."}},
    { 3, {"Solar Power Generator",         1,       2,     2,      0.2F,
          "Built from mirrors, foil and four hundred pocket calculators. Runs every workbench in camp "
          "until sundown."}},
    { 4, {"Zombie Whistle",                2,       1,     3,     0.35F,
          "Plays a note that only the undead can hear, and they hate it. The fields have never been so "
          "peaceful."}},
    { 5, {"Zombait Food",                  3,       1,     3,     0.35F,
          "A cauliflower molded into a very convincing brain. Builders leave one outside and get their "
          "lunch break back."}},
    { 6, {"Anti-Zombie Pills",             4,       1,     3,     0.35F,
          "Makes you smell thoroughly unappetizing for a day. Guards can stroll through a horde to check "
          "the snares."}},
    { 7, {"Utility Belt",                  5,       1,     3,     0.35F,
          "Has thirty-two pouches, a can opener and a grappling hook. Most of the pouches end up full of "
          "snacks."}},
    { 8, {"Chemical Grenade",              2,       2,     2,      0.25,
          "Dissolves weeds, stumps and trespassers in one green puff. What's left makes excellent "
          "building material."}},
    { 9, {"Junkyard Mechsuit",             3,       2,     2,      0.25,
          "Two forklifts and a washing machine, welded into something you can wear. Lifts a bus, but "
          "avoid the spin cycle."}},
    {10, {"Tyrant Booster",                4,       2,     2,      0.25,
          "A single shot lets a guard carry girders like firewood. Side effects include torn shirts and a"
          " bossy attitude."}},
    {11, {"Lucky Zombie Teeth",            5,       2,     2,      0.25,
          "A necklace that chatters whenever good salvage is nearby. Wear it over your collar, just in "
          "case."}},
    {12, {"Ziplock Solutions",            11,      10,   1.5,      0.25,
          "An airtight bag big enough to hold a barn. It takes six people to press the seal shut."}},
    {13, {"Pet Mutant Tiger",              2,       3,     2,      0.2F,
          "Has three eyes, glowing stripes and a soft spot for farmers. Answers to Mr. Whiskers."}},
    {14, {"Undead Detector",               3,       3,     2,      0.2F,
          "Beeps faster as zombies draw near, so builders always get the first swing. Also goes off at "
          "people before their coffee."}},
    {15, {"Chemical X Bomb",               4,       3,     2,      0.2F,
          "Packs our most precious substance into our least careful device. The crater glows for weeks."}},
    {16, {"Screaming Doll",                5,       3,     2,      0.2F,
          "Pull the string, throw it far, and attack while they crowd around. Sometimes it screams "
          "without the string."}},
    {17, {"Le Grand Atlas",                0,       0,   4.5,       0.5,
          "Charts every orchard, bakery and cheese cellar in the land. If only someone in camp could read"
          " French."}},
    {18, {"Spider Queen's Crown",          0,       0,     6,      0.75,
          "Whoever wears it is obeyed at once, and dinner arrives neatly wrapped in silk. Still a little "
          "sticky."}},
    {19, {"Titanium Safehouse",           11,      10,   1.5,      0.25,
          "A vault that shrugs off claws, fire and falling satellites. The combination is written on the "
          "door."}},
    {20, {"Undead Landfill",              11,      10,   1.5,      0.25,
          "Zombies are lured into a pit, where they tirelessly stamp down the trash. It frees up acres "
          "for our supplies."}},
    {21, {"Mysterious Heart Locket",       6,       5,   0.5,      0.25,
          "Nobody knows the face in the picture, yet it gives wonderful advice. Leaders wake up full of "
          "new ideas."}},
    {22, {"Zombie Control Box",            7,       6,   0.5,      0.25,
          "A joystick that steers one zombie at a time. Harvesters learn a lot from a plow horse that "
          "never sleeps."}},
    {23, {"Hunter Wasp Hive",              8,       7,   0.5,      0.25,
          "These fist-sized wasps are brilliant architects. Builders copy their designs from a very "
          "respectful distance."}},
    {24, {"Buster of the Undead",          9,       8,   0.5,      0.25,
          "A sword so enormous that it takes three guards to swing. Working out how has advanced military"
          " science by years."}},
    {25, {"Quiet Whisperer",              10,       9,   0.5,      0.25,
          "A headset that carries the faintest murmur from a mile away. Scavengers come home with "
          "everybody's secrets."}},
    {26, {"Shrink Ray Gun",               11,      10, 1.35F,      0.3F,
          "Fits a year of supplies into a shoebox. We are still working on the reverse setting, and still"
          " looking for Gary."}},
    {27, {"Lackluster Lockbox",           11,      10,   1.5,      0.25,
          "So dull that no thief has ever bothered to look at it. A pity, since it's far bigger on the "
          "inside."}},
    {28, {"Hospital Blueprints",          12,      11,  1800,       300,
          "Complete plans for a modern medical wing. It took months to decipher the doctors' handwriting."}},
    {29, {"Training Center Blueprints",   13,      11,   900,       120,
          "Step-by-step drawings for a first-rate gym. Cleverly counts carrying the bricks as the first "
          "workout."}},
} {}
// clang-format on

const TrophyDB& TrophyDB::GetInstance() {
    // A local static is built when control first passes here, and the language makes that happen
    // once even if several threads arrive together.
    static const TrophyDB INSTANCE;
    return INSTANCE;
}

double TrophyDB::GetNextTrophyCost(int totalTrophies) {
    // Asks for the trophy after those owned: with none the curve is read at 1, with four at 5.
    // Adding 1.0 does the sum in double, so a huge count cannot overflow an int.
    return NEW_TROPHY_COST.At(totalTrophies + 1.0);
}

// Draws in three stages: from a set range for the first inventions, then among those the player
// lacks, and at last a repeat when none is lacking. The player is only read, so until the caller
// adds the trophy, another call starts from the same state.
int TrophyDB::RollForTrophy() {
    const Player& player = Player::Current();
    const auto owned = static_cast<int>(player.GetTrophies().size());
    // Guards the index: owning 0, 1 or 2 trophies draws from ids 1 to 3, 19 to 20 or 13 to 16.
    // From three trophies on there is no row, and the general draw follows.
    if (HasRow(FIRST_TROPHIES, owned)) {
        return MathLibrary::Randomize(FIRST_TROPHIES[owned].first, FIRST_TROPHIES[owned].last);
    }
    // A random start and a walk round the circle find a missing trophy in at most MAX_TROPHIES
    // steps. Drawing again and again until one is missing would have no such bound, and would
    // never end for a player who owns them all.
    const int start = MathLibrary::Randomize(0, MAX_TROPHIES - 1);
    for (int step = 0; step < MAX_TROPHIES; ++step) {
        // The remainder wraps the walk, and the 1 added after it turns a position from 0 into an
        // id from 1. With 29 trophies and a start of 27, the ids tried are 28, 29, 1, 2 and so on.
        // Adding the 1 before the remainder would yield id 0 and never 29.
        const int trophyID = (start + step) % MAX_TROPHIES + 1;
        // A level of 0 or less counts as not owned.
        if (player.GetTrophyLevel(trophyID) <= 0) return trophyID;
    }
    // Every trophy is owned, so the result is the id at the random start, one that the player
    // already has. Callers must be ready for a repeat.
    return start + 1;
}

}  // namespace ember

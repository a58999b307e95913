/*
 * Draws a new survivor's look, name and stats at random, and turns stored name ids back into text.
 * A first draw decides between man and woman, and with it which faces, which hair and which part
 * of the first names can come up; the stats then come from SurvivorData's rolls for the rarity and
 * class. MakeSurvivor does not record the outcome of that first draw, only the ids that follow
 * from it. The object holds no data of its own.
 */
#include "data/survivors/SurvivorDB.h"

#include <array>

#include "data/Rows.h"

namespace ember {
namespace {

// Saves hold positions in these lists: a list may grow at its end, but nothing may move or go.
// clang-format off
constexpr std::array firstNames{
    // men
    "Rick", "Alex", "Jerome", "Tyler", "Garrett", "Everest", "Kyle", "Allen", "Shawn", "Sean", "Lawrence",
    "Adam", "Abel", "Steve", "Mark", "Jose", "Amos", "Marc", "Darc", "Tyrone", "Pete", "George", "Jared",
    "Chris", "Emeth", "Toffee", "Richard", "Bill", "William", "Stephen", "Mack", "Jeff", "Wilbur",
    "Patrick", "Matthew", "Jorn", "Nico", "Carlos", "David", "Julius", "Hopper", "Miles", "Gerald",
    "Jeffrey", "Liam", "Skye", "Bernard", "Terry", "Jerry", "Graham", "Noel", "Billy", "Peter", "Quill",
    "Jack", "Greg", "Mortimer", "Dustin", "Blaise", "Ben",
    // women
    "Candice", "Janice", "Janis", "Alanis", "Ellen", "Shelly", "Maggie", "Liza", "Lisa", "Carrie", "Megan",
    "Foxy", "Darcie", "Lida", "Riza", "Rita", "Lily", "Nelly", "Tina", "Carol", "Suzanne", "Sasha",
    "Deborah", "Martha", "Lin", "Jessica", "Karen", "Margaret", "Jill", "Anne", "Joan", "Tara", "Nova",
    "Galaxia", "Lola", "Patricia", "Eleanor", "Winona", "Leslie", "Angela", "Angie", "Agatha", "Betty",
    "Betsy", "Maxine", "Brenda", "Coco", "Maria", "Theresa", "Leyla", "Cali", "Nora", "Jackie", "Chelsea",
    "Lana", "Lee", "Kim", "Kimberly", "Bella", "Rica",
};

constexpr std::array lastNames{
    "Morgan", "Moredock", "Luiz", "Simpson", "Cross", "Underwood", "Spears", "Brown", "McKenzie", "Woods",
    "Gordon", "Fox", "Carter", "Truman", "Greenberg", "Faust", "Minnow", "Inglebird", "Ingleside", "Mattel",
    "Turner", "Bateman", "Cohen", "Allen", "Gates", "Peters", "Nicholson", "Kilmer", "Washington", "Kleins",
    "Torres", "Keaton", "Nolan", "Ryder", "Braddock", "Myers", "Mulchrone", "Addams", "Lane",
};
// clang-format on

constexpr int FIRST_FEMALE_NAME = 60;
// Grows by itself with the list. Women's names run from position 60, Candice, to this one, now
// 119, so a name added at the end is drawn for women. The 60 above must equal the number of men's
// names.
constexpr int LAST_FIRST_NAME = std::ssize(firstNames) - 1;
constexpr int LAST_LAST_NAME = std::ssize(lastNames) - 1;

constexpr std::array facesMale{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// Faces 1 to 9 are in both lists, while 10 to 16 come up for men only and 17 to 20 for women only.
constexpr std::array facesFemale{1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 18, 19, 20};
constexpr std::array hairMale{1, 2, 3, 4, 9, 10, 11, 12};
// Shares no id with the men's hair. For hair and faces the survivor keeps the listed number itself
// and not its position, so the order within these lists does not matter.
constexpr std::array hairFemale{5, 6, 7, 8, 13, 14, 15, 16};

constexpr std::array quotes{
    "Let's show these zombies that humanity WOULD and SHOULD survive!!",
    "Do you really think we can rebuild this city? If you say so, I'll believe in you!",
    "I've been talking to a mannequin for six weeks. It is SO good to meet you!",
    "Is that REAL food I smell? Just tell me where to sign!",
    "It's only a scratch from a fence, I SWEAR. You can check!",
    "I heard your call and ran the WHOLE way here. Could somebody shut the gate? Quickly?",
    "You have walls AND a roof? This is the fanciest place I've seen all year!",
    "They took my home, but they will NEVER take this one. Put me to work!",
    "I used to sell insurance. Believe me, NOTHING covers this.",
    "Thanks for getting me off that water tower! I owe you BIG time.",
    "I'm not much of a fighter yet, but I learn FAST when something's chasing me.",
    "I thought I was the LAST one left. I've never been so happy to be wrong!",
    "Give me a blanket and one good night's sleep. Tomorrow we take this town BACK!",
};

}  // namespace

const SurvivorDB& SurvivorDB::GetInstance() {
    static const SurvivorDB INSTANCE;
    return INSTANCE;
}

SurvivorData SurvivorDB::MakeSurvivor(std::string survivorID, int rarity, int classID) const {
    // Fields that are not set in this function, the level among them, keep the defaults of
    // SurvivorData.
    SurvivorData survivor{.survivorID = std::move(survivorID), .classID = classID, .rarity = rarity};
    if (MathLibrary::Randomize(0, 100) < 50) {
        survivor.faceID = MathLibrary::Pick(facesMale);
        survivor.hairID = MathLibrary::Pick(hairMale);
        survivor.firstNameID = MathLibrary::Randomize(0, FIRST_FEMALE_NAME - 1);
    } else {
        survivor.faceID = MathLibrary::Pick(facesFemale);
        survivor.hairID = MathLibrary::Pick(hairFemale);
        survivor.firstNameID = MathLibrary::Randomize(FIRST_FEMALE_NAME, LAST_FIRST_NAME);
    }
    survivor.lastNameID = MathLibrary::Randomize(0, LAST_LAST_NAME);
    // The rolls apply the class rules themselves: a leader gets fixed food and attack stats and no
    // materials, and only a scavenger gets a statSP above 0.
    survivor.statFood = SurvivorData::GenerateFoodStat(rarity, classID);
    survivor.statMaterial = SurvivorData::GenerateMaterialStat(rarity, classID);
    survivor.statAP = SurvivorData::GenerateAPStat(rarity, classID);
    survivor.statSP = SurvivorData::GenerateSPStat(rarity, classID);
    return survivor;
}

SurvivorData SurvivorDB::MakeSurvivor(std::string survivorID, int rarity) const {
    // Counts on the classes from harvester to scavenger having consecutive numbers, with the
    // leader's outside that range.
    const int classID = MathLibrary::Randomize(SurvivorData::CLASS_HARVESTER, SurvivorData::CLASS_SCAVENGER);
    return MakeSurvivor(std::move(survivorID), rarity, classID);
}

std::string SurvivorDB::GetRandomQuote() {
    return MathLibrary::Pick(quotes);
}

std::string SurvivorDB::GetFullName(int firstNameID, int lastNameID) {
    // Ids 60 and 38 give Candice Lane. The first name is made a std::string because two character
    // pointers cannot be joined with a plus.
    return std::string(RowOrFirst(firstNames, firstNameID)) + " " + RowOrFirst(lastNames, lastNameID);
}

}  // namespace ember

/*
 * Holds the catalog of missions and draws the ones to offer. The constructor fills the table by id
 * and then indexes the ids by rarity; afterwards the shared instance is only read. A draw first
 * settles a rarity from the attack power and the player's gather event, then picks missions of
 * that rarity until one is within reach, stepping down to lower rarities when none is.
 */
#include "data/missions/QuestDB.h"

#include "data/MathLibrary.h"
#include "data/Player.h"
#include "data/survivors/SurvivorData.h"
#include "platform/Lookup.h"

namespace ember {

namespace {

constexpr int LEADER = SurvivorData::CLASS_LEADER;
constexpr int HARVESTER = SurvivorData::CLASS_HARVESTER;
constexpr int BUILDER = SurvivorData::CLASS_BUILDER;
constexpr int GUARDIAN = SurvivorData::CLASS_GUARDIAN;
constexpr int SCAVENGER = SurvivorData::CLASS_SCAVENGER;

constexpr int COMMON = QuestData::RARITY_COMMON;
constexpr int UNCOMMON = QuestData::RARITY_UNCOMMON;
constexpr int MIDBOSS = QuestData::RARITY_MIDBOSS;
constexpr int BOSS = QuestData::RARITY_BOSS;
// Numbered 10, apart from the ladder of 0 to 3, so code that steps through rarities has to treat
// it separately.
constexpr int EVENT = QuestData::RARITY_EVENT;

int RollForRarity(double attackPower) {
    constexpr int SCALE = 1000;
    constexpr int EVENT_BELOW = 300;
    struct Chance {
        int rarity;
        // An upper limit on the shared draw, not a share of its own: the midboss's 150 includes
        // the boss's 50.
        int drawBelow;
        double leastAttackPower;
    };
    // The rarest comes first, because the first match wins and a low draw satisfies the later rows
    // too. A draw of 30 with 5,000,000 attack power fails the boss's minimum and becomes a
    // midboss. With enough power the shares are about 5, 10 and 25 percent, and the rest is
    // common.
    constexpr Chance CHANCES[] = {{BOSS, 50, 100'000'000}, {MIDBOSS, 150, 3'000'000}, {UNCOMMON, 400, 0}};

    const int draw = MathLibrary::Randomize(0, SCALE);
    // A second draw, independent of the first: during a gather event about 30 percent of the
    // offers are event missions, whatever the attack power.
    if (Player::Current().HasGatherEvent() && MathLibrary::Randomize(0, SCALE) < EVENT_BELOW) return EVENT;
    for (const Chance& chance : CHANCES) {
        if (draw < chance.drawBelow && attackPower >= chance.leastAttackPower) return chance.rarity;
    }
    return COMMON;
}

}  // namespace

QuestDB::QuestDB() {
    // clang-format off
    const QuestData quests[] = {
      // id  name                    class      rarity    gas  least AP     secs  AP per level  max level
        {1,  "Rescue Survivors",     SCAVENGER, COMMON,   2,   0,           300,  1500,         20'000},
        {2,  "A Distress Call",      SCAVENGER, UNCOMMON, 4,   5000,        600,  2500,         25'000},
        {3,  "Mutated Spiders",      SCAVENGER, UNCOMMON, 6,   10'000,      960,  10'000,       25'000},
        {4,  "The Spider Queen",     SCAVENGER, MIDBOSS,  24,  2'000'000,   1800, 1'200'000,    50'000},
        {5,  "Wight the Vizezedo",   SCAVENGER, BOSS,     38,  100'000'000, 3600, 100'000'000,  200'000},
        {6,  "Scavenge For Food",    HARVESTER, COMMON,   1,   0,           180,  1500,         20'000},
        {7,  "Protect Livestock",    HARVESTER, UNCOMMON, 5,   6000,        720,  12'000,       25'000},
        {8,  "Barry the Biker",      HARVESTER, MIDBOSS,  20,  3'000'000,   2160, 1'800'000,    50'000},
        {9,  "Mr. Bigmouth",         HARVESTER, BOSS,     36,  120'000'000, 4320, 120'000'000,  200'000},
        {10, "Thin The Herd",        GUARDIAN,  COMMON,   5,   0,           360,  1500,         20'000},
        {11, "Undead Hounds",        GUARDIAN,  UNCOMMON, 6,   10'000,      720,  15'000,       25'000},
        {12, "Infected Raptor",      GUARDIAN,  MIDBOSS,  22,  2'000'000,   2400, 1'400'000,    50'000},
        {13, "Zombie Hulkster",      GUARDIAN,  BOSS,     38,  200'000'000, 4800, 200'000'000,  200'000},
        {14, "Scavenge Materials",   BUILDER,   COMMON,   2,   0,           300,  1500,         20'000},
        {15, "Get Medical Supplies", BUILDER,   UNCOMMON, 5,   5000,        600,  12'000,       25'000},
        {16, "Licker Abductor",      BUILDER,   MIDBOSS,  24,  2'800'000,   1800, 1'600'000,    50'000},
        {17, "The Plaguebearer",     BUILDER,   BOSS,     34,  140'000'000, 4320, 140'000'000,  200'000},
        {18, "Zombie Backpacker",    LEADER,    EVENT,    3,   0,           180,  25'000,       250},
        {19, "Double Backpackers",   LEADER,    EVENT,    5,   25'000,      300,  60'000,       500},
    };
    // clang-format on

    for (const QuestData& quest : quests) DATABASE[quest.questID] = quest;
    // Has to follow the filling of DATABASE, as it builds its lists from it.
    InitQuestRarities();
}

const QuestDB& QuestDB::GetInstance() {
    // Built on the first call; C++ makes that initialization happen once even when threads race
    // for it.
    static const QuestDB INSTANCE;
    return INSTANCE;
}

void QuestDB::InitQuestRarities() {
    for (const auto& [questID, quest] : DATABASE) QUEST_RARITIES[quest.rarity].push_back(questID);
}

const QuestData* QuestDB::GetQuestData(int questID) const {
    return FindIn(DATABASE, questID);
}

const QuestData* QuestDB::RollForMonster(double attackPower) const {
    return RollForMonster(attackPower, RollForRarity(attackPower));
}

// Makes a few random tries and then calls itself with a lower rarity. The descent ends at the
// common missions, which require 0, so the first pick fits any attack power from 0 up. A negative
// one runs past them to a rarity without a list and gets null.
const QuestData* QuestDB::RollForMonster(double attackPower, int rarity) const {
    constexpr int TRIES = 3;
    const std::vector<int>* ids = FindIn(QUEST_RARITIES, rarity);
    if (!ids) return nullptr;
    for (int i = 0; i < TRIES; ++i) {
        // The ids were collected from DATABASE, so the lookup finds each of them.
        const QuestData* quest = GetQuestData(MathLibrary::Pick(*ids));
        // With 110,000,000 only one of the four bosses fits. Three picks miss it with a chance of
        // 27 in 64, or about 42 percent, and the draw moves on to the midbosses.
        if (attackPower >= quest->reqAttackPower) return quest;
    }
    // One below EVENT is 9, which has no missions, so event missions step down to the uncommon
    // ones instead.
    return RollForMonster(attackPower, rarity == EVENT ? UNCOMMON : rarity - 1);
}

Sprite QuestDB::GetMonsterPhoto(int questID) {
    // An unknown id gets the picture of mission 1.
    return Sprite::Numbered("questPic", GetInstance().GetQuestData(questID) ? questID : 1);
}

}  // namespace ember

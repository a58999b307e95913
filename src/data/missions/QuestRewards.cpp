/*
 * Rolls what a won mission yields. GenerateRewards finds the mission, sets up a RewardRoll with
 * the monster's level and the chance of success, and runs the reward tables that its rarity calls
 * for. The tables go through small helpers to AddToRewardList, which credits the player at once,
 * so a later table already sees what an earlier one gave. Regular missions then count towards the
 * running events, and the player's totals are recalculated last. Event missions have tables of
 * their own and leave before that.
 */
#include "data/MathLibrary.h"
#include "data/Player.h"
#include "data/Rows.h"
#include "data/items/ItemDB.h"
#include "data/items/LootDB.h"
#include "data/items/MiniEventYields.h"
#include "data/missions/ActiveQuestData.h"
#include "data/missions/QuestDB.h"
#include "data/missions/ScavengeEventData.h"
#include "data/survivors/SurvivorData.h"

namespace ember {

namespace {

constexpr int BASIC_CALL = LootData::TYPE_RADIO_CALL_COMMON;
constexpr int BLUE_CALL = LootData::TYPE_RADIO_CALL_UNCOMMON;
constexpr int GOLDEN_CALL = LootData::TYPE_RADIO_CALL_RARE;
constexpr int SUPER_CALL = LootData::TYPE_RADIO_CALL_SUPER;
constexpr int FIREWORKS = LootData::TYPE_EVENT_ITEM_FIREWORKS;
constexpr int TEAL_PLANS = LootData::TYPE_TEAL_TECH_PLAN;

// The id in QuestDB's catalog. It shares its rarity with the other event mission, so the id has to
// tell them apart.
constexpr int DOUBLE_BACKPACKERS = 19;

/// A fresh draw of 0 to 100.
bool RollAtLeast(int least) {
    // A higher argument makes success rarer: 75 passes about one time in four, 25 about three in
    // four.
    return MathLibrary::Randomize(0, 100) >= least;
}

int OneOrTwo() {
    return MathLibrary::Randomize(1, 2);
}

double Between(double least, double most) {
    return MathLibrary::Randomize(least, most);
}

/// The reward tables of a won mission, one function a rarity.
class RewardRoll {
public:
    // Chances of 100 and above count as certain, but the extra rolls of regular missions need more
    // than 100, which takes a boost. The list is kept by reference and must outlive this object.
    RewardRoll(RewardList& rewards, double monsterLevel, int successChance, int classType)
        : rewards_(rewards),
          level_(monsterLevel),
          classType_(classType),
          bCertain_(successChance >= 100),
          bBeyondCertain_(successChance > 100),
          bFindsCalls_(classType == SurvivorData::CLASS_GUARDIAN ||
                       classType == SurvivorData::CLASS_SCAVENGER) {}

    void Boss() {
        if (bBeyondCertain_ && RollAtLeast(50)) GiveClassPlans(100000, 150000);
        // The level matters little beside the fixed part: level 50 gives a range of 100,350 to
        // 100,600 before the player's bonuses.
        GivePlans(7 * level_ + 100000, 12 * level_ + 100000);
        // A second super call on top of the certain one below, so these classes get two about half
        // the time.
        if (bFindsCalls_ && RollAtLeast(50)) Give(SUPER_CALL);
        Give(SUPER_CALL);
        Give(GOLDEN_CALL);
        Give(BASIC_CALL);
        GiveSupplies({.leastFood = 10000, .mostFood = 20000, .materials = 7500});
        if (bBeyondCertain_ && RollAtLeast(75)) GiveAnyLoot(LootData::RARITY_SPECIAL);
        if (RollAtLeast(75)) GiveAnyLoot(LootData::RARITY_SPECIAL);
        if (RollAtLeast(50)) GiveClassLoot(LootData::RARITY_RARE);
        GiveAnyLoot(LootData::RARITY_UNCOMMON);
    }

    void Midboss() {
        if (bBeyondCertain_ && RollAtLeast(50)) GiveClassPlans(25000, 50000);
        GivePlans(5 * level_ + 25000, 10 * level_ + 25000);
        Give(GOLDEN_CALL);
        Give(BLUE_CALL);
        if (bFindsCalls_) {
            if (RollAtLeast(50)) Give(GOLDEN_CALL);
            Give(BASIC_CALL);
        }
        GiveSupplies({.leastFood = 1000, .mostFood = 2000, .materials = 1200});
        if (RollAtLeast(75)) GiveClassLoot(LootData::RARITY_RARE);
        GiveAnyLoot(LootData::RARITY_UNCOMMON);
    }

    void Uncommon() {
        if (bBeyondCertain_ && RollAtLeast(50)) GiveClassPlans(1000, 5000);
        GivePlans(2 * level_ + 1000, 4 * level_ + 1000);
        GiveSupplies({.leastFood = 700, .mostFood = 1000, .materials = 750});
        if (bFindsCalls_) {
            // The kind is drawn once for the whole batch, so one or two calls of the same kind are
            // given. The next line adds basic calls in either case.
            const int call = RollAtLeast(50) ? BLUE_CALL : BASIC_CALL;
            Give(call, OneOrTwo());
            Give(BASIC_CALL, OneOrTwo());
        }
        if (RollAtLeast(60)) GiveClassLoot(LootData::RARITY_UNCOMMON);
        if (bBeyondCertain_ && RollAtLeast(70)) GiveAnyLoot(LootData::RARITY_COMMON);
        GiveClassLoot(LootData::RARITY_COMMON);
    }

    // Runs after the rarer tables. The check for a basic call reads the player's stock, which
    // already includes the calls that they credited, so the extra call goes to players who still
    // have none.
    void Common() {
        GivePlans(level_ + 50, 1.5 * level_ + 75);
        if (bFindsCalls_) {
            if (RollAtLeast(50)) Give(RollAtLeast(50) ? BLUE_CALL : BASIC_CALL);
            Give(BASIC_CALL, OneOrTwo());
        }
        // Nobody is left without a way to recruit.
        if (Player::Current().GetItemQty(ItemDB::ITEM_ID_BASIC_RADIO_CALL) < 1) Give(BASIC_CALL);
        GiveSupplies({.leastFood = 500, .mostFood = 700, .materials = 500});
        // Beyond certainty the piece is guaranteed, and the roll is skipped.
        if (bBeyondCertain_ || RollAtLeast(60)) GiveClassLoot(LootData::RARITY_COMMON);
    }

    void Backpacker() {
        // Level 40 gives 190 to 230 fireworks, and a certain win adds 100 more.
        Give(FIREWORKS, Between(level_, 2 * level_) + 150);
        if (bCertain_) Give(FIREWORKS, 100);
        // Each branch makes a fresh roll when the one before it fails. From level 100 up that
        // makes about 50 percent rare, 25 uncommon, 19 common and 6 nothing.
        if (level_ >= 100 && RollAtLeast(50)) {
            GiveLeaderLoot(LootData::RARITY_RARE);
        } else if (level_ >= 25 && RollAtLeast(50)) {
            GiveLeaderLoot(LootData::RARITY_UNCOMMON);
        } else if (RollAtLeast(25)) {
            GiveLeaderLoot(LootData::RARITY_COMMON);
        }
        GiveBackpack();
    }

    void DoubleBackpackers() {
        Give(FIREWORKS, Between(2 * level_, 4 * level_) + 300);
        if (bCertain_) Give(FIREWORKS, 200);
        // About 70 percent get a golden call and half of the others a blue one, so some 15 percent
        // get neither.
        if (RollAtLeast(30)) {
            Give(GOLDEN_CALL);
        } else if (RollAtLeast(50)) {
            Give(BLUE_CALL);
        }
        // Below level 300 the special piece is out of reach and the chain starts at the rare one.
        // The common piece after the chain is given in any case.
        if (level_ >= 300 && RollAtLeast(75)) {
            GiveLeaderLoot(LootData::RARITY_SPECIAL);
        } else if (RollAtLeast(50)) {
            GiveLeaderLoot(LootData::RARITY_RARE);
        } else if (RollAtLeast(25)) {
            GiveLeaderLoot(LootData::RARITY_UNCOMMON);
        }
        GiveLeaderLoot(LootData::RARITY_COMMON);
        GiveBackpack();
    }

private:
    /// What one load holds. Higher monsters guard more loads.
    struct Load {
        int leastFood;
        int mostFood;
        // A fixed amount, while the food of a load is drawn from a range.
        double materials;
    };

    // Credits at once instead of collecting, so the order of the calls in a table is the order in
    // which the player's stock changes.
    void Give(int key, double qty = 1) { ActiveQuestData::AddToRewardList(rewards_, key, qty); }

    void GiveLoot(int rarity, int classType) { Give(LootDB::GetInstance().RollForLoot(rarity, classType)); }
    void GiveClassLoot(int rarity) { GiveLoot(rarity, classType_); }
    void GiveAnyLoot(int rarity) { GiveLoot(rarity, LootDB::ANY_CLASS); }
    void GiveLeaderLoot(int rarity) { GiveLoot(rarity, SurvivorData::CLASS_LEADER); }

    void GiveClassPlans(double least, double most) {
        // Fetched in a statement of its own: GetClassXP may draw a class, and C++ leaves open
        // which argument of a call is evaluated first.
        const int plans = ActiveQuestData::GetClassXP(classType_);
        Give(plans, Between(least, most));
    }

    void GivePlans(double least, double most) {
        GiveClassPlans(least, most);
        // A second draw from the same range, so the two amounts differ. For the leaders' class
        // both are teal plans and add up in one entry.
        Give(TEAL_PLANS, Between(least, most));
    }

    // A fractional number from 1 up: level 50 gives between 1 and 6 loads.
    double RollLoads() const { return Between(0, level_ / 10) + 1; }

    void GiveSupplies(Load load) {
        // Scavengers get both resources, harvesters food and builders materials. The other classes
        // get none.
        const bool bScavenger = classType_ == SurvivorData::CLASS_SCAVENGER;
        if (bScavenger || classType_ == SurvivorData::CLASS_HARVESTER) {
            const double loads = RollLoads();
            // On a common mission 3 loads of 600 make 1800, which the crediting at least doubles.
            // Food and materials roll their loads separately.
            Give(LootData::TYPE_RESOURCE_FOOD, loads * MathLibrary::Randomize(load.leastFood, load.mostFood));
        }
        if (bScavenger || classType_ == SurvivorData::CLASS_BUILDER) {
            Give(LootData::TYPE_RESOURCE_MATERIALS, RollLoads() * load.materials);
        }
    }

    void GiveBackpack() {
        Give(TEAL_PLANS, Between(2 * level_ + 100, 5 * level_ + 250));
        // Starts after the leaders, whose teal plans were given just above, so the second colour
        // is a different one.
        const int classType =
            MathLibrary::Randomize(SurvivorData::CLASS_HARVESTER, SurvivorData::CLASS_SCAVENGER);
        Give(ActiveQuestData::GetClassXP(classType), Between(2 * level_ + 100, 5 * level_ + 150));
        Give(BASIC_CALL, OneOrTwo());
    }

    RewardList& rewards_;
    double level_;
    int classType_;
    bool bCertain_;
    bool bBeyondCertain_;
    bool bFindsCalls_;
};

/// What a regular mission brings to the events that are running.
void CountForEvents(RewardList& rewards, int rarity) {
    // Indexed by rarity from 0 to 3. The common missions have no task of their own, hence the
    // empty first entry.
    constexpr std::optional<int> TASK_BY_RARITY[] = {{},
                                                     ScavengeEventData::TASK_COMPLETE_QUEST_UNCOMMON,
                                                     ScavengeEventData::TASK_COMPLETE_QUEST_MIDBOSS,
                                                     ScavengeEventData::TASK_COMPLETE_QUEST_BOSS};
    // There is no bounds check, so event missions, with rarity 10, must not get here;
    // GenerateRewards returns before the call for them.
    const std::optional<int> task = TASK_BY_RARITY[rarity];

    Player& player = Player::Current();
    if (player.IsMiniEventCollecting(ItemDB::ITEM_ID_EVENT_ITEM_SKULL_RINGS)) {
        // The rings go through the reward list and are shown with the loot; a boss brings 500. The
        // items of the scavenge event below go straight to the player, unlisted.
        ActiveQuestData::AddToRewardList(rewards, LootData::TYPE_EVENT_ITEM_SKULL_RINGS,
                                         RowOrFirst(MiniEventYields::SKULL_RINGS_PER_MISSION, rarity));
    }
    if (player.HasScavengeEvent()) {
        player.AddItem(ScavengeEventData::GetItemID(ScavengeEventData::TASK_COMPLETE_QUEST_ALL), 1);
        // Comes on top of the item for completing a mission of any kind.
        if (task) player.AddItem(ScavengeEventData::GetItemID(*task), 1);
    }
}

}  // namespace

void ActiveQuestData::GenerateRewards(RewardList& rewards, double monsterPower, int classType) const {
    const QuestData* quest = QuestDB::GetInstance().GetQuestData(questID);
    // An unknown mission yields nothing and leaves the list as it was.
    if (!quest) return;
    RewardRoll roll(rewards, quest->GetMonsterLevel(monsterPower), successChance, classType);

    // Tested before the rarity, as this mission is an event mission too and would otherwise get
    // the smaller table.
    if (questID == DOUBLE_BACKPACKERS) return roll.DoubleBackpackers();
    if (quest->rarity == QuestData::RARITY_EVENT) return roll.Backpacker();

    // A mission also yields everything that the commoner ones do.
    if (quest->rarity >= QuestData::RARITY_BOSS) roll.Boss();
    // Separate ifs and not a chain, so the tables add up: a midboss gives the midboss, uncommon
    // and common rewards.
    if (quest->rarity >= QuestData::RARITY_MIDBOSS) roll.Midboss();
    if (quest->rarity >= QuestData::RARITY_UNCOMMON) roll.Uncommon();
    roll.Common();

    CountForEvents(rewards, quest->rarity);
    // Done once, after the last reward has been credited, so the totals take in the new loot.
    Player::Current().Recalculate(true);
}

}  // namespace ember

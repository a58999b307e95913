/*
 * Saves and restores a mission under way, rolls whether it succeeds, and credits its rewards. A
 * reward enters through AddToRewardList, which picks a way of crediting by the key, changes the
 * current player at once and then adds the returned quantity to the list. Tech plans and resources
 * are raised by the player's bonuses on the way. Loot can bring a second reward while a mini event
 * runs, through a nested call on the same list.
 */
#include "data/missions/ActiveQuestData.h"

#include <cmath>

#include "data/FieldImage.h"
#include "data/MathLibrary.h"
#include "data/Player.h"
#include "data/RecordFields.h"
#include "data/Rows.h"
#include "data/heroes/HeroDB.h"
#include "data/items/ItemDB.h"
#include "data/items/LootDB.h"
#include "data/items/MiniEventYields.h"
#include "data/missions/QuestDB.h"
#include "data/survivors/SurvivorData.h"
#include "data/techs/TechData.h"
#include "data/techs/TrophyData.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {

namespace {

/// A colour of tech plan, and what raises the yield of it.
struct Plan {
    int classType;
    int rewardKey;
    int trophyID;
    // Empty for a colour that no hero power raises.
    std::optional<int> heroPower;
};

// clang-format off
constexpr Plan PLANS[] = {
  // class, in their order          reward                          invention, hero power
    {SurvivorData::CLASS_LEADER,    LootData::TYPE_TEAL_TECH_PLAN,  21, {}},
    {SurvivorData::CLASS_HARVESTER, LootData::TYPE_GREEN_TECH_PLAN, 22, {}},
    {SurvivorData::CLASS_BUILDER,   LootData::TYPE_BLUE_TECH_PLAN,  23, HeroData::POWER_BLUE_PLANS_BONUS},
    {SurvivorData::CLASS_GUARDIAN,  LootData::TYPE_RED_TECH_PLAN,   24, HeroData::POWER_RED_PLANS_BONUS},
    {SurvivorData::CLASS_SCAVENGER, LootData::TYPE_PINK_TECH_PLAN,  25, {}},
};
// clang-format on

double CreditPlans(const Plan& plan, double qty) {
    const auto techBonus = [&plan](int type) {
        return TechData::GetAdditiveBonus(TechData::GetClassTechID(type, plan.classType));
    };
    const double heroBonus =
        plan.heroPower ? ActiveQuestData::GetTechPlanBonusFromHeroes(*plan.heroPower) : 0;
    // The bonuses add up before they multiply: 0.5 from techs, 0.25 from heroes and 0.25 from the
    // invention make a factor of 2, not a product of three.
    const double factor = 1 + techBonus(TechData::TECH_TYPE_TECH_PLANS_PLUS) + heroBonus +
                          TrophyData::GetAdditiveBonus(plan.trophyID);
    // The flat bonus comes after the factor and is not raised by it. With a factor of 2 and a flat
    // 50, a quantity of 100.5 gives 201 + 50 = 251.
    const double plans = techBonus(TechData::TECH_TYPE_TECH_PLANS_FLAT) + std::ceil(factor * qty);
    Player::Current().AddItem(ItemDB::GetTechPlanItemID(plan.classType), plans);
    return plans;
}

// The caller passes the Player method that takes the resource, so food and materials share one
// formula.
double CreditResource(void (Player::*add)(double), double qty) {
    constexpr double BASE_FACTOR = 2;
    const double factor = BASE_FACTOR + TechData::GetAdditiveBonus(TechData::TECH_TYPE_MISSION_RESOURCE_PLUS);
    // Without any tech the quantity is doubled. With a tech bonus of 0.5, 101 becomes 252.5 and is
    // rounded up to 253.
    const double amount = std::ceil(factor * qty);
    (Player::Current().*add)(amount);
    return amount;
}

double CreditItem(int itemID, double qty) {
    // A fraction counts as a whole item: 150.3 adds 151.
    Player::Current().AddItem(itemID, std::ceil(qty));
    return qty;
}

double CreditLoot(RewardList& rewards, int lootID, double qty) {
    Player& player = Player::Current();
    player.AddLoot(lootID, qty, false);
    // The quantity is read after the addition, so for a single piece 1 means that the player held
    // none before.
    if (player.GetLootQuantity(lootID) == 1) player.MarkHasNewLoot(true);

    if (player.IsMiniEventCollecting(ItemDB::ITEM_ID_EVENT_ITEM_CANNED_CARROTS)) {
        const LootData* loot = LootDB::GetInstance().GetLootData(lootID);
        // An id without loot data counts as common. A rare piece has rarity 2 and brings 100
        // carrots.
        const double carrots = RowOrFirst(MiniEventYields::CARROTS_PER_LOOT, loot ? loot->lootRarity : 0);
        // This goes back through Credit, where the carrots' key leads to CreditItem, so the
        // nesting ends after one step.
        ActiveQuestData::AddToRewardList(rewards, LootData::TYPE_EVENT_ITEM_CANNED_CARROTS, carrots * qty);
    }
    return qty;
}

/// Returns the quantity to list.
double Credit(RewardList& rewards, int key, double qty) {
    // The plan colours are looked up first, as their bonuses differ by row; the switch handles the
    // other fixed keys.
    if (const Plan* plan = FindRow(PLANS, &Plan::rewardKey, key)) return CreditPlans(*plan, qty);
    switch (key) {
        case LootData::TYPE_RADIO_CALL_COMMON: return CreditItem(ItemDB::ITEM_ID_BASIC_RADIO_CALL, qty);
        case LootData::TYPE_RADIO_CALL_UNCOMMON: return CreditItem(ItemDB::ITEM_ID_BLUE_RADIO_CALL, qty);
        case LootData::TYPE_RADIO_CALL_RARE: return CreditItem(ItemDB::ITEM_ID_GOLDEN_RADIO_CALL, qty);
        case LootData::TYPE_RADIO_CALL_SUPER: return CreditItem(ItemDB::ITEM_ID_SUPER_RADIO_CALL, qty);
        case LootData::TYPE_EVENT_ITEM_FIREWORKS:
            return CreditItem(ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS, qty);
        case LootData::TYPE_EVENT_ITEM_SKULL_RINGS:
            return CreditItem(ItemDB::ITEM_ID_EVENT_ITEM_SKULL_RINGS, qty);
        case LootData::TYPE_EVENT_ITEM_CANNED_CARROTS:
            return CreditItem(ItemDB::ITEM_ID_EVENT_ITEM_CANNED_CARROTS, qty);
        case LootData::TYPE_RESOURCE_FOOD: return CreditResource(&Player::AddFood, qty);
        case LootData::TYPE_RESOURCE_MATERIALS: return CreditResource(&Player::AddMaterials, qty);
        case LootData::TYPE_GEM: Player::Current().AddGems(qty); return qty;
        // Whatever key is left is taken for a loot id, so a new kind of reward needs its own case
        // above.
        default: return CreditLoot(rewards, key, qty);
    }
}

}  // namespace

std::optional<ActiveQuestData> ActiveQuestData::Parse(std::string_view serialData) {
    RecordFields fields(serialData, ';');
    // Initializers in braces run from left to right, so the fields are read in the order in which
    // Serialize writes them.
    const ActiveQuestData quest = {.questID = fields.Int(),
                                   .attackPower = fields.Number(),
                                   .successChance = fields.Int(),
                                   .timeEnd = fields.Number()};
    // Checked once, after the reads. A mission that the catalog does not know is dropped here,
    // before anyone can look it up.
    if (fields.IsBroken() || !QuestDB::GetInstance().GetQuestData(quest.questID)) return std::nullopt;
    return quest;
}

std::string ActiveQuestData::Serialize() const {
    // The order is the record's format: Parse reads by position, so a new field has to be added to
    // both and to AddSavedFields.
    return Join({std::to_string(questID), NumberText(attackPower), std::to_string(successChance),
                 NumberText(timeEnd)},
                ";");
}

void ActiveQuestData::AddSavedFields(FieldImage& image) const {
    image << questID << attackPower << successChance << timeEnd;
}

bool ActiveQuestData::RollForSuccess() const {
    // From 100 up no draw is made. Below that, a chance of 37 wins on draws up to 3700, and 0
    // cannot win because the draws start at 1.
    return successChance >= 100 || MathLibrary::Randomize(1, 10000) <= successChance * 100.0;
}

void ActiveQuestData::AddToRewardList(RewardList& rewards, int lootID, double qty) {
    const double credited = Credit(rewards, lootID, qty);
    // A key's first reward starts from 0, and later ones add to it, so repeated rewards share one
    // entry.
    rewards[lootID] += credited;
}

int ActiveQuestData::GetClassXP(int classType) {
    if (classType == LootDB::ANY_CLASS) {
        // Unlike RollForLoot, which leaves the scavengers out for this value, the range here ends
        // with their class.
        classType = MathLibrary::Randomize(SurvivorData::CLASS_LEADER, SurvivorData::CLASS_SCAVENGER);
    }
    // The class number serves as the row number, so PLANS must stay in the order of the classes. A
    // class without a row gets the first one, the teal plans.
    return RowOrFirst(PLANS, classType).rewardKey;
}

double ActiveQuestData::GetTechPlanBonusFromHeroes(int heroPowerID) {
    return HeroDB::GetInstance().GetPassivePowerValue(heroPowerID);
}

}  // namespace ember

/*
 * Declares a pooled row that shows one reward and its quantity. SetLootID takes any key, and the
 * named setters hand it a fixed one. It fills the row itself or passes on to ShowLoot or
 * ShowUnknown, and each way ends in SetRarity. Build has to run first, because the setters write
 * straight into the widgets that it creates.
 */
#pragma once

#include <string>

#include "data/items/LootData.h"
#include "ui/Pooled.h"

namespace ember {

class Image;
class Label;

/// One reward of a won mission: a piece of loot, or one of the things that LootData has a reward key for.
class QuestLootMenuItem : public Pooled<QuestLootMenuItem> {
public:
    static constexpr int POOL_SIZE = 1;
    // Tints the picture of an unknown reward: 0.2 in each color channel leaves a dark shape at
    // full opacity.
    static constexpr Color COLOR_DISABLED{0.2f, 0.2f, 0.2f, 1};
    static constexpr Color COLOR_ENABLED{1, 1, 1, 1};

    void SetLootID(int lootID, double qty);
    // Sets the three text lines and the shimmer; picture, quantity and power stay as they were.
    void SetRarity(const std::string& name, int rarity, std::string className);

    // These shorthands do not test `qty`. Their keys are all fixed rewards, so 0 still shows the
    // reward, unlike loot from the database.
    void SetTealPlans(double qty) { SetLootID(LootData::TYPE_TEAL_TECH_PLAN, qty); }
    void SetRedPlans(double qty) { SetLootID(LootData::TYPE_RED_TECH_PLAN, qty); }
    void SetBluePlans(double qty) { SetLootID(LootData::TYPE_BLUE_TECH_PLAN, qty); }
    void SetGreenPlans(double qty) { SetLootID(LootData::TYPE_GREEN_TECH_PLAN, qty); }
    void SetPinkPlans(double qty) { SetLootID(LootData::TYPE_PINK_TECH_PLAN, qty); }
    void SetGems(double qty) { SetLootID(LootData::TYPE_GEM, qty); }
    void SetBasicRadio(double qty) { SetLootID(LootData::TYPE_RADIO_CALL_COMMON, qty); }
    void SetBlueRadio(double qty) { SetLootID(LootData::TYPE_RADIO_CALL_UNCOMMON, qty); }
    void SetGoldenRadio(double qty) { SetLootID(LootData::TYPE_RADIO_CALL_RARE, qty); }
    void SetSuperRadio(double qty) { SetLootID(LootData::TYPE_RADIO_CALL_SUPER, qty); }
    void SetFood(double qty) { SetLootID(LootData::TYPE_RESOURCE_FOOD, qty); }
    void SetMaterials(double qty) { SetLootID(LootData::TYPE_RESOURCE_MATERIALS, qty); }
    void SetEventItemFireworks(double qty) { SetLootID(LootData::TYPE_EVENT_ITEM_FIREWORKS, qty); }
    void SetEventItemSkullRings(double qty) { SetLootID(LootData::TYPE_EVENT_ITEM_SKULL_RINGS, qty); }
    void SetEventItemCannedCarrots(double qty) { SetLootID(LootData::TYPE_EVENT_ITEM_CANNED_CARROTS, qty); }

private:
    void Build() override;
    void ShowLoot(const LootData& data, double qty);
    void ShowUnknown(int lootType);

    Image* lootIcon = nullptr;
    Image* powerIcon = nullptr;
    Label* lootNameText = nullptr;
    Label* rarityText = nullptr;
    Label* classNameText = nullptr;
    Label* powerText = nullptr;  ///< a child of the icon, and hidden with it
    Label* qtyText = nullptr;
    Object* shimmer = nullptr;
};

}  // namespace ember

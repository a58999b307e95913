/*
 * Shows one piece of loot, either in full or as a locked silhouette, depending on the quantity
 * held. SetLootID stores the piece and picks the look, and Check repeats it with the current
 * quantity. A tap on a found piece sends its details to the panel's description box.
 */
#include "options/loot/LootMenuItem.h"

#include "core/MainThread.h"
#include "data/items/LootDB.h"
#include "data/items/LootPower.h"
#include "options/loot/LootPanel.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {
namespace {

constexpr Color COLOR_DISABLED{0.2f, 0.2f, 0.2f};
constexpr Color COLOR_ENABLED{1, 1, 1};
// Indexed by lootRarity, so the order must follow the rarity values. RowOrFirst falls back to the
// common colour.
constexpr Color NAME_COLORS[] = {LootData::NAME_COLOR_COMMON, LootData::NAME_COLOR_UNCOMMON,
                                 LootData::NAME_COLOR_RARE, LootData::NAME_COLOR_SPECIAL};

}  // namespace

void LootMenuItem::SetLootID(int id, double quantity) {
    lootID = id;
    qty = quantity;
    data = LootDB::GetInstance().GetLootData(id);

    const bool bFound = qty != 0;
    lootIcon->color = lootBg->color = bFound ? COLOR_ENABLED : COLOR_DISABLED;
    powerIcon->SetActive(bFound);
    powerText->SetActive(bFound);
    unfoundMark_->SetActive(!bFound);
    // Marks a piece held exactly once; a second copy removes the badge.
    noticeBadge->SetActive(qty == 1);
    bFound ? ShowFound() : ShowUnfound();
}

void LootMenuItem::ShowUnfound() {
    // Uses the common icon whatever the real rarity, so that a locked tile gives away only the
    // type.
    lootIcon->sprite = LootDB::GetTypeIcon(LootData::RARITY_COMMON, data->lootType);
    lootNameText->text = "?????";
    // Tiles are refilled, so the colour has to be reset along with the name.
    SetRarity(LootData::NAME_COLOR_COMMON);
    qtyText->text.clear();
    classNameText->text.clear();
}

void LootMenuItem::ShowFound() {
    lootIcon->sprite = LootDB::GetTypeIcon(data->lootRarity, data->lootType);
    lootNameText->text = ToUpper(data->name);
    SetRarity(RowOrFirst(NAME_COLORS, data->lootRarity));
    qtyText->text = "x" + NumberText(qty);
    classNameText->text = SurvivorData::GetClassName(data->classID) + " Tool";
    classNameText->style.color = SurvivorData::GetClassColor(data->classID);

    const LootPower& power = LootPowerOf(*data);
    powerIcon->sprite = power.icon;
    powerText->style.color = power.color;
    powerText->text = power.Describe(data->baseBonus);
}

void LootMenuItem::Check() {
    SetLootID(lootID, MainThread::GetInstance().GetLootQuantity(lootID));
}

void LootMenuItem::SetRarity(Color nameColor) {
    lootNameText->style.color = nameColor;
}

void LootMenuItem::OnTap() {
    AssetManager::PlayClickAltSFX();
    // Locked tiles still click, but stop here so their name and description stay hidden. The texts
    // copied below were written by ShowFound.
    if (qty < 1) return;
    lootPanel->SetLootDetail({.icon = lootIcon->sprite,
                              .classID = data->classID,
                              .name = data->name,
                              .description = data->description,
                              .qtyText = qtyText->text,
                              .lootTypeText = ToUpper(LootDB::GetLootRarityName(data->lootRarity)) + " " +
                                              LootDB::GetLootTypeName(data->lootType),
                              .powerType = data->lootPower,
                              .powerText = powerText->text});
}

}  // namespace ember

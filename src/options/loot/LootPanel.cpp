/*
 * Shows the loot collection as a two-column grid under a description box. The tiles are made once
 * and kept; each later opening only refreshes their quantities through Check. The box starts with
 * a general text, and a tapped tile replaces it through SetLootDetail.
 */
#include "options/loot/LootPanel.h"

#include <algorithm>

#include "core/MainThread.h"
#include "data/items/LootDB.h"
#include "data/items/LootPower.h"
#include "options/loot/LootMenuItem.h"
#include "platform/Strings.h"

namespace ember {

void LootPanel::ShowUI() {
    Init();
    // Class and power are left at NONE, so the box shows no class line for this general text.
    SetLootDetail({.icon = LootDB::GetGearIcon(LootData::RARITY_COMMON),
                   .name = "TOOLS & TRINKETS FOUND",
                   .description = "You can find loot after successfully completing missions. They will "
                                  "increase your survivors' productivity!"});
    Entrance slowFade = LIST_ENTRANCE;
    // Stretches the fade over the whole entrance. LIST_ENTRANCE itself stays unchanged, as this is
    // a copy.
    slowFade.fadeSeconds = slowFade.seconds;
    container->ScrollToTop();
    SlideListIn(slowFade);
}

void LootPanel::Init() {
    if (lootItems.empty()) AddTiles();
    for (const Handle<LootMenuItem>& tile : lootItems) tile->Check();
    const auto found = std::ranges::count_if(LootDB::GetInstance().ALL_LOOT_IDS, [](int lootID) {
        return MainThread::GetInstance().GetLootQuantity(lootID) > 0;
    });
    lootFoundText->text = std::to_string(found) + "/" + std::to_string(lootItems.size());
}

void LootPanel::AddTiles() {
    LootMenuItem::InitPool();
    Vec2 place{-POSITION_X, START_Y};
    for (const int lootID : LootDB::GetInstance().ALL_LOOT_IDS) {
        LootMenuItem& tile = LootMenuItem::Take(*scrollCanvas, place);
        tile.lootPanel = this;
        // Zero is only a placeholder: Init calls Check on every tile right after this.
        tile.SetLootID(lootID, 0);
        lootItems.emplace_back(&tile);
        // The side flips each time and y moves only after the right column: (-155, -250), (155,
        // -250), then (-155, -365).
        if (place.x > 0) place.y += INTERVAL_Y;
        place.x = -place.x;
    }
    // Two tiles share a row, hence the half. Ten pieces give 400 + 115 * 5 = 975.
    SetListHeight(SCROLL_PADDING - INTERVAL_Y * static_cast<float>(lootItems.size()) / 2);
}

void LootPanel::SetLootDetail(const Detail& detail) {
    lootIcon->sprite = detail.icon;
    lootName->text = ToUpper(detail.name);
    lootDescription->text = detail.description;
    descriptionQtyText->text = detail.qtyText;
    descriptionLootType->text = detail.lootTypeText;
    powerText->text = detail.powerText;

    // Also runs for NONE, to hide what an earlier piece left on show.
    classIcon->SetActive(detail.classID != NONE);
    classFilterText->SetActive(detail.classID != NONE);
    if (detail.classID != NONE) {
        classIcon->sprite = SurvivorData::GetClassIcon(detail.classID);
        classFilterText->text = ToUpper(SurvivorData::GetClassName(detail.classID)) + "S ONLY";
        classFilterText->style.color = SurvivorData::GetClassColor(detail.classID);
    }

    const LootPower* power = FindLootPower(detail.powerType);
    powerIcon->SetActive(power != nullptr);
    if (power) {
        powerIcon->sprite = power->icon;
        powerText->style.color = power->color;
    }
    ShowDescription();
}

}  // namespace ember

/*
 * Holds what slot rows and offer rows have in common: the look for each rarity and the fields that
 * both show. The SetData of either row stores its mission and power, calls ShowMission, and then
 * uses FindLook for the background.
 */
#include "missions/rows/QuestRow.h"

#include "data/NumberTexts.h"
#include "data/Rows.h"
#include "data/items/LootData.h"
#include "data/missions/QuestDB.h"
#include "data/survivors/SurvivorData.h"
#include "platform/Numbers.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {

// The table is static, so the pointer stays valid after the return. Offers use all of a look,
// slots just its background.
const QuestRow::RarityLook* QuestRow::FindLook(int rarity) {
    // clang-format off
    static constexpr RarityLook LOOKS[] = {
        // rarity                    background         caption             its colour
        {QuestData::RARITY_COMMON,   "questBgCommon",   "COMMON MISSION",   LootData::RARITY_COLOR_COMMON},
        {QuestData::RARITY_UNCOMMON, "questBgUncommon", "UNCOMMON MISSION", LootData::RARITY_COLOR_UNCOMMON},
        {QuestData::RARITY_MIDBOSS,  "questBgMidboss",  "MIDBOSS MISSION",  LootData::RARITY_COLOR_RARE},
        {QuestData::RARITY_BOSS,     "questBgBoss",     "BOSS MISSION",     LootData::RARITY_COLOR_SPECIAL},
        {QuestData::RARITY_EVENT,    "questBgEvent",    "EVENT MISSION",    LootData::RARITY_COLOR_BONUS},
    };
    // clang-format on
    return FindRow(LOOKS, &RarityLook::rarity, rarity);
}

// Reads `questData` and `attackPower`, so both must be set first. The level is derived from the
// power.
void QuestRow::ShowMission() {
    nameText->text = questData->name + " Lv." + NumberText(questData->GetMonsterLevel(attackPower));
    classIcon->sprite = SurvivorData::GetClassIcon(questData->classType);
    attackPowerText->text = formatLongCurrency(attackPower);
    monsterPic->sprite = QuestDB::GetMonsterPhoto(questData->questID);
}

}  // namespace ember

/*
 * Shows a mission on offer and works out its chance of success. SetData caps the monster's power,
 * fills the shared fields through ShowMission, and adds the research bonus to the base chance.
 * OnTap passes the stored power and chance on to the board, so SetData has to run and
 * `exploreScript` has to be set before a tap.
 */
#include "missions/rows/AvailableQuestMenuItem.h"

#include <algorithm>

#include "core/MainThread.h"
#include "data/missions/QuestDB.h"
#include "data/techs/TechData.h"
#include "missions/ExploreScript.h"
#include "platform/Numbers.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/theme/PushButton.h"

namespace ember {
namespace {

constexpr int CERTAIN = 100;

/// The percentage points that research adds to a mission of this class.
int TechBonus(int classType) {
    // Each bonus becomes an integer on its own, before the sum.
    const auto points = [](int techID) { return ToInt(TechData::GetAdditiveBonus(techID)); };
    const int forAll = points(TechData::TECH_TYPE_MISSION_SUCCESS_ALL);
    switch (classType) {
        case SurvivorData::CLASS_HARVESTER: return forAll + points(TechData::TECH_TYPE_MISSION_SUCCESS_1);
        case SurvivorData::CLASS_BUILDER: return forAll + points(TechData::TECH_TYPE_MISSION_SUCCESS_2);
        case SurvivorData::CLASS_GUARDIAN: return forAll + points(TechData::TECH_TYPE_MISSION_SUCCESS_3);
        case SurvivorData::CLASS_SCAVENGER: return forAll + points(TechData::TECH_TYPE_MISSION_SUCCESS_4);
        // A class without a tech of its own still gets the bonus for all.
        default: return forAll;
    }
}

}  // namespace

const QuestData* AvailableQuestMenuItem::RollForMonster(double estimatedAttackPower) {
    return MainThread::GetQuestDB().RollForMonster(estimatedAttackPower);
}

void AvailableQuestMenuItem::SetData(const QuestData& quest, double attackPow, double playerAttackPower) {
    questData = &quest;
    // If the level comes out as 10 and levelIndex is 50, the cap is 500: a power of 800 becomes
    // 500, while 450 stays. What follows uses the capped value.
    attackPower = std::min(attackPow, quest.GetMonsterLevel(attackPow) * quest.levelIndex);
    ShowMission();
    timeText->text = formatTime(quest.duration);
    energyCostText->text = NumberText(quest.energyCost);
    if (const RarityLook* look = FindLook(quest.rarity)) {
        buttonBg->sprite = look->background;
        rarityText->text = look->caption;
        rarityText->style.color = look->color;
    }

    const bool bTutorial = MainThread::GetInstance().IsTutorialMode();
    // The tutorial ignores both powers, but the research bonus still comes on top.
    const int base = bTutorial ? CERTAIN : QuestData::GetSuccessChance(playerAttackPower, attackPower);
    const int bonus = TechBonus(quest.classType);
    successChance = base + bonus;
    // Base and bonus are written apart: 70 and 5 read "70% (+5%) Success", while successChance
    // holds 75.
    successChanceText->text =
        NumberText(base) + (bonus > 0 ? "% (+" + NumberText(bonus) + "%) Success" : "% Success");

    const bool bCanStart = successChance >= ExploreScript::LEAST_SUCCESS_CHANCE &&
                           quest.energyCost <= MainThread::GetInstance().GetEnergy();
    // The result only colors the button. OnTap does not ask for it and opens the popup in both
    // cases.
    startFace_->sprite = PushButton::FaceOf(bCanStart ? Tone::Green : Tone::Grey);
}

void AvailableQuestMenuItem::OnTap() {
    exploreScript->OnShowBoostSuccessPopup(questData->questID, attackPower, successChance,
                                           questData->energyCost, questData->name,
                                           questData->GetMonsterLevel(attackPower));
}

}  // namespace ember

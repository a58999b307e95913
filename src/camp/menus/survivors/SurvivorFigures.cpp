#include "camp/menus/survivors/SurvivorFigures.h"

#include "core/MainThread.h"
#include "data/ResourceColors.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {

void SurvivorFigures::ShowSurvivor(const SurvivorData& survivor, std::optional<double> boost) {
    portraitFrame->sprite = survivor.GetFrameSprite();
    portraitFace->sprite = survivor.GetFaceSprite();
    portraitHair->sprite = survivor.GetHairSprite();
    survivorNameText->text = ToUpper(survivor.GetName());
    survivorNameText->style.color =
        survivor.IsLeader() ? SurvivorData::NAME_COLOR_LEADER : survivor.GetNameColor();
    classIcon->sprite = survivor.GetClassIcon();
    classText->text = survivor.GetClassName();
    classText->style.color = survivor.GetClassColor();
    levelText->text = "Lv." + std::to_string(survivor.level);
    ShowYields(survivor, boost);
    ShowPerkProgress(survivor);
}

void SurvivorFigures::ShowYields(const SurvivorData& survivor, std::optional<double> boost) {
    const MainThread& mainThread = MainThread::GetInstance();
    const std::string& id = survivor.survivorID;
    const auto rate = [&](double amount, const char* unit) {
        return "+" + formatTinyCurrency(amount * boost.value_or(1)) + unit;
    };

    foodText->style.color = boost ? ResourceColors::FOOD_COLOR_BOOSTED : ResourceColors::FOOD_COLOR_NORMAL;
    materialText->style.color =
        boost ? ResourceColors::MATERIALS_COLOR_BOOSTED : ResourceColors::MATERIALS_COLOR_NORMAL;
    materialIcon->SetActive(!survivor.IsLeader());
    if (survivor.IsLeader()) {
        foodText->text = rate(mainThread.GetLeaderFoodPerTap(id), "/tap");
    } else {
        foodText->text = rate(mainThread.GetSurvivorFoodPerMinute(id), "/min");
        materialText->text = rate(mainThread.GetSurvivorMaterialPerMinute(id), "/min");
    }

    attackPowerText->text = formatTinyCurrency(mainThread.GetSurvivorAttackPower(id));
    const bool bSpies = survivor.classID == SurvivorData::CLASS_SCAVENGER;
    spyPowerIcon->SetActive(bSpies);
    if (bSpies) spyPowerText->text = formatTinyCurrency(mainThread.GetSurvivorSpyPower(id));
}

void SurvivorFigures::ShowPerkProgress(const SurvivorData& survivor) {
    const int last = survivor.GetLastPerkLevelReq();
    const int next = survivor.GetNextPerkLevelReq();
    perkBar->SetActive(next != SurvivorData::NO_PERK);
    perkProgressBar->fillAmount =
        std::clamp(static_cast<float>(survivor.level - last) / static_cast<float>(next - last), 0.0f, 1.0f);
}

}  // namespace ember

/*
 * Turns the hire offer stored in MainThread into texts, a price and button states.
 * InitHeroForHire() lays out the offer and works out the price; Refresh() compares that price with
 * the player's gems and updates the countdown. A changed offer therefore needs InitHeroForHire()
 * before Refresh().
 */
#include "heroes/recruitment/HeroForHirePanel.h"

#include "core/MainThread.h"
#include "data/MathLibrary.h"
#include "data/heroes/HeroDB.h"
#include "data/protocol/Recruitment.h"
#include "heroes/recruitment/HeroDetailsItem.h"
#include "heroes/recruitment/TokenSceneScript.h"
#include "platform/Strings.h"
#include "platform/widgets/Label.h"
#include "ui/theme/PushButton.h"

namespace ember {
namespace {

/// Pictured while there is no offer.
constexpr int STAND_BY_HERO = 12;

}  // namespace

void HeroForHirePanel::InitHeroForHire() {
    using protocol::HERO_FOR_HIRE_MAX_BUY;
    const MainThread& game = MainThread::GetInstance();
    const bool bOffered = game.GetHeroForHireID() != 0;
    const int heroID = bOffered ? game.GetHeroForHireID() : STAND_BY_HERO;
    // The clamp keeps the copies left between 0 and the maximum, whatever count is stored. Without
    // an offer none are left, so the sold-out sign takes the place of the buy button.
    const int bought = std::clamp(game.GetHeroForHireCopiesBought(), 0, HERO_FOR_HIRE_MAX_BUY);
    const int left = bOffered ? HERO_FOR_HIRE_MAX_BUY - bought : 0;

    const HeroData& hero = HeroDB::GetInstance().GetHeroData(heroID);
    heroForHirePortrait->parentStage = &tokenScene.GetObject();
    heroForHirePortrait->SetHeroID(heroID);
    heroName_->text = ToUpper(hero.name);
    heroName_->style.color = RarityLook::Of(hero.rarity).color;
    heroKind_->text = HeroDB::GetRarityName(hero.rarity) + " " + hero.job;

    // Kept in a member because Refresh() and, through GetCost(), the check before a purchase both
    // use it.
    heroForHireCost = protocol::HeroForHireCost(bought);
    heroForHireCostText->text = std::to_string(heroForHireCost);
    copiesLeftText->text =
        std::to_string(left) + "/" + std::to_string(HERO_FOR_HIRE_MAX_BUY) + " COPIES LEFT";
    heroForHireNotice->SetActive(bought == 0);
    heroForHireBuyButton->SetActive(left > 0);
    heroForHireSoldOut->SetActive(left == 0);
}

void HeroForHirePanel::Refresh() {
    const MainThread& game = MainThread::GetInstance();
    const double endTime = game.GetHeroForHireEndTime();
    // An end time below 1 counts as none and hides the countdown.
    heroForHireTimeLeftText->SetActive(endTime >= 1);
    heroForHireTimeLeftText->text =
        "Ends in " + formatBigTime(std::max(0.0, endTime - MathLibrary::GetNowInSeconds()));
    heroForHireBuyButton->SetAffordable(game.GetGems() >= heroForHireCost);
}

}  // namespace ember

/*
 * Shows one camp and animates it. SetCamp fills in the name and heroes, SetHitsTaken sets the
 * health bar at once, and Update drains the bar behind it and keeps the lead hero breathing.
 */
#include "pvp/duel/DuelSide.h"

#include <numbers>

#include "data/heroes/HeroDB.h"
#include "data/protocol/Duels.h"
#include "platform/Strings.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

constexpr float DRAIN_PER_SECOND = 0.25f;
constexpr float BREATH_SECONDS = 1.8f;
constexpr float BREATH_HEIGHT = 3;
constexpr Color VACANT = Color::Rgb(0x4A4F5E).WithAlpha(0.8f);

}  // namespace

void DuelSide::SetCamp(const std::string& username, int tier,
                       const std::array<int, TeamData::POSITIONS>& heroIDs) {
    usernameText->text = ToUpper(username);
    tierText->text = TeamData::GetPvpTierTitle(tier);
    hero1->sprite = HeroDB::GetHeroPortraitInvade(heroIDs[0]);
    for (std::size_t i = 0; i < reserves_.size(); ++i) {
        // Position 0 is the lead, so reserve i takes hero i + 1.
        if (heroIDs[i + 1] > 0) {
            reserves_[i].ShowHero(heroIDs[i + 1]);
        } else {
            reserves_[i].portrait->color = reserves_[i].frame->color = VACANT;
        }
    }
}

void DuelSide::SetHitsTaken(int hits) {
    constexpr float FULL = protocol::WINS_FOR_VICTORY;
    healthBar->fillAmount = std::clamp((FULL - static_cast<float>(hits)) / FULL, 0.0f, 1.0f);
    // What was lost in an earlier duel does not drain.
    if (healthLost_->fillAmount == 0) healthLost_->fillAmount = healthBar->fillAmount;
}

void DuelSide::Update(float deltaTime) {
    // The maximum stops the drain at the current health. A drop from 1 to 0.5 takes two seconds at
    // 0.25 per second.
    healthLost_->fillAmount =
        std::max(healthBar->fillAmount, healthLost_->fillAmount - DRAIN_PER_SECOND * deltaTime);
    // The phase wraps at 1. Facing flips the sign, so at equal phases one hero rises while the
    // other sinks.
    breath_ = std::fmod(breath_ + deltaTime / BREATH_SECONDS, 1.0f);
    hero1->GetObject().position.y =
        facing * BREATH_HEIGHT * std::sin(2 * std::numbers::pi_v<float> * breath_);
}

}  // namespace ember

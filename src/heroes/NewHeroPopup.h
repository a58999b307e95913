#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/heroes/HeroData.h"
#include "heroes/HeroBadge.h"
#include "heroes/HeroProgress.h"
#include "ui/Pooled.h"

namespace ember {

class Animator;
class ParticleSystem;

/// One gain to reveal: a hero, a free resource or dog tags.
struct NewHeroData {
    int heroID = 0;
    double heroXp = 0;        ///< before the gain
    double heroXpGained = 0;  ///< for dog tags, how many

    /// Gives the player copies of a hero, without saving.
    static NewHeroData Grant(int heroID, double copies);
};

/// Reveals one gain. To reveal several, keep a queue and pass the step that takes from it as `onNext`.
class NewHeroPopup : public Pooled<NewHeroPopup> {
public:
    using OnNextCallback = std::function<void()>;

    static constexpr int POOL_SIZE = 1;

    /// Takes the popup, fills it and plays it over `parent`.
    static void Reveal(Object& parent, const NewHeroData& gain, OnNextCallback onNext = {});

    void SetHeroID(int heroID, double xp, double xpGained);
    void SetResourceID(int resourceID);
    void SetResourceDogTags(double qty);
    /// Starts the show; the caller activates the popup.
    void Show(OnNextCallback onNext);
    void OnNext();

private:
    static constexpr const char* SHOW_ANIMATION = "TokenRollShow";
    static constexpr float SHOW_SECONDS = 1.6f;

    void SetResource(int resourceID, std::string name, std::string kind);
    void SetRarity(int rarity);

    void Build() override;
    void BuildCard();
    void BuildTexts();
    void Update(float deltaTime) override;
    void Pose(float time);
    void PoseCard(float time);
    void PoseTexts(float time);

    Image* halo = nullptr;
    Image* starBg = nullptr;
    Label* rarityText = nullptr;
    Label* heroNameText = nullptr;
    Label* heroLevelText = nullptr;
    Label* levelUpTextLabel = nullptr;
    Object* levelUpBar = nullptr;
    Animator* animator = nullptr;
    OnNextCallback onNextCallback;

    HeroBadge badge_;
    XpGauge gauge_;
    Object* face_ = nullptr;
    Object* names_ = nullptr;
    Object* flash_ = nullptr;
    std::array<Object*, HeroData::RARITY_LEGENDARY> stars_{};
    ParticleSystem* glitter_ = nullptr;
    ParticleSystem* burst_ = nullptr;
    int rarity_ = HeroData::RARITY_RESOURCE;
    bool bBurst_ = false;
};

}  // namespace ember

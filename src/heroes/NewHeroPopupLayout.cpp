/*
 * Builds the reveal popup and poses it for each moment of its show. The animator calls Pose with
 * the time, and nearly everything is computed from that time and the rarity, so replaying needs no
 * reset of positions or scales. The card spins in until LANDING; then come the flash, the
 * portrait, the names, the stars and the level bar, partly overlapping. Particles are the
 * exception, as they live on between poses and have to be cleared and started explicitly. The halo
 * turns separately, in Update.
 */
#include <numbers>

#include "heroes/NewHeroPopup.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/ParticleSystem.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

constexpr float CARD_Y = 150;
constexpr float NAMES_Y = -160;
constexpr float STAR_SPACING = 68;
constexpr float HALO_DEGREES_PER_SECOND = 14;

// The show, in seconds. The card spins in while the summoning sound swells, and lands on its chord.
constexpr float LANDING = 0.5f;
// Star number n, counted from 0, starts at 0.7 + 0.12 * n seconds, so the third begins at 0.94.
constexpr float FIRST_STAR = 0.7f;
constexpr float NEXT_STAR = 0.12f;
// Must be a whole number, so that the card lands facing the viewer at full width.
constexpr float CARD_HALF_TURNS = 3;

// The rarer the hero, the more there is of both.
constexpr int SPARKS_PER_RARITY = 16;
constexpr float GLITTER_PER_RARITY = 5;

const ParticleSystem::Recipe SPARKS{.sprite = "glitter",
                                    .lifetime = 1.1f,
                                    .spread = {520, 620},
                                    .gravity = {0, -420},
                                    .startSize = 64,
                                    .endSize = 20};
const ParticleSystem::Recipe GLITTER{.sprite = "glitter",
                                     .lifetime = 1.6f,
                                     .velocity = {0, 36},
                                     .spread = {16, 16},
                                     .startSize = 16,
                                     .endSize = 48};

/// From 0 to 1 between two moments, slowing down.
float Glide(float time, float start, float end) {
    return TweenHandler::EaseOut(Animator::Progress(time, start, end), 0, 1, 1);
}

/// Stamps an object down: it appears too large, and settles.
void Stamp(Object& object, float time, float start, float firstScale) {
    constexpr float SECONDS = 0.22f;
    const float scale = std::lerp(firstScale, 1.0f, Glide(time, start, start + SECONDS));
    object.scale = {scale, scale};
    // Opacity is complete after a third of the time, about 0.07 seconds, while the object is still
    // visibly too large.
    object.alpha = Animator::Progress(time, start, start + SECONDS / 3);
}

}  // namespace

void NewHeroPopup::Build() {
    Object& popup = GetObject();
    popup.bStretch = true;
    popup.blocking = Object::Blocking::Screen;
    Strip(popup, "night", Band(SCREEN_TOP, SCREEN_BOTTOM), INK);
    BuildCard();
    BuildTexts();
    burst_ = &popup.AddChild("sparks", {0, CARD_Y, 160, 160}).Add<ParticleSystem>(SPARKS);
    TextButton(popup, "nextButton", {0, -462, 320, 92}, Tone::Green, "NEXT", HANDLER(OnNext));
    flash_ = &Strip(popup, "flash", Band(SCREEN_TOP, SCREEN_BOTTOM), WHITE)->GetObject();

    animator = &popup.Add<Animator>();
    // Pose uses the card, the texts, the flash and both particle systems without null checks, so
    // all of them must exist before this state plays.
    animator->AddState(SHOW_ANIMATION, SHOW_SECONDS, Animator::Repeat::Once, Bind(this, &NewHeroPopup::Pose));
}

void NewHeroPopup::BuildCard() {
    Object& popup = GetObject();
    halo = Picture(popup, "halo", {0, CARD_Y, 880, 880}, "halo");
    starBg = Picture(popup, "starBg", {0, CARD_Y, 400, 400});
    // The rim is a child of starBg and so spins and grows with it. The face is a separate object,
    // because it is stamped on only at the landing.
    Plate(starBg->GetObject(), "rim", {0, 0, 368, 368}, Surface::Ring);
    face_ = &popup.AddChild("face", {0, CARD_Y});
    badge_ = HeroBadge(*face_, {}, 310, "heroPortrait", "heroFrame");
    // All stars start at the same spot; PoseCard spreads them out and hides those beyond the
    // rarity.
    for (Object*& star : stars_)
        star = &Picture(popup, "star", {0, CARD_Y - 200, 72, 72}, "iconStar")->GetObject();
    glitter_ = &popup.AddChild("glitter", {0, CARD_Y, 580, 560}).Add<ParticleSystem>(GLITTER);
}

void NewHeroPopup::BuildTexts() {
    names_ = &GetObject().AddChild("names", {0, NAMES_Y});
    heroNameText = Text(*names_, "heroNameText", {0, 20, 600, 70}, TITLE.Sized(54).Outlined());
    rarityText = Text(*names_, "rarityText", {0, -38, 600, 44}, TITLE.Outlined());

    // One layer holds the bar and the headline, so a single SetActive hides both for resources.
    // The headline can still be hidden alone, for a gain without a level-up.
    levelUpBar = &GetObject().AddLayer("levelUpBar");
    Object& plate = Plate(*levelUpBar, "plate", {0, -312, 500, 108});
    Text(plate, "levelCaption", {-184, 28, 100, 24}, NOTE.Sized(20), "LEVEL");
    heroLevelText = Text(plate, "heroLevelText", {-184, -14, 100, 60}, TITLE.Sized(50));
    gauge_ = XpGauge(plate, {50, 0, 350, 42});
    levelUpTextLabel =
        Text(*levelUpBar, "levelUpTextLabel", {0, 446, 600, 80}, TITLE.Sized(56).Colored(GOLD).Outlined());
}

void NewHeroPopup::Update(float deltaTime) {
    float& angle = halo->GetObject().rotation;
    // The remainder keeps the angle from growing without limit and losing precision. A full turn
    // takes about 26 seconds.
    angle = std::fmod(angle - HALO_DEGREES_PER_SECOND * deltaTime, 360.0f);
}

void NewHeroPopup::Pose(float time) {
    PoseCard(time);
    PoseTexts(time);

    const bool bLanded = time >= LANDING;
    // The flash jumps to 0.85 at the landing and fades out within 0.35 seconds.
    flash_->alpha = bLanded ? 0.85f * (1 - Glide(time, LANDING, LANDING + 0.35f)) : 0;
    // At rarity 3 this gives 5 * 4 = 20 specks a second, and the burst below 16 * 4 = 64 sparks.
    glitter_->recipe.perSecond = bLanded ? GLITTER_PER_RARITY * static_cast<float>(rarity_ + 1) : 0;
    // Poses before the landing remove particles left from the previous gain.
    if (!bLanded) {
        glitter_->Clear();
        burst_->Clear();
    } else if (!bBurst_) {
        burst_->Burst(SPARKS_PER_RARITY * (rarity_ + 1));
    }
    // Remembers the landing so that the sparks burst once and not at every later pose. An early
    // pose of the next show sets it back to false, which arms the burst again.
    bBurst_ = bLanded;
}

void NewHeroPopup::PoseCard(float time) {
    const float approach = Animator::Progress(time, 0, LANDING);
    // The square makes the growth speed up: halfway to the landing the size is 0.2 + 0.8 * 0.25 =
    // 0.4.
    const float size = std::lerp(0.2f, 1.0f, approach * approach);
    // The cosine's magnitude narrows the card's width as if it turned. It is edge-on at 1/6, 1/2
    // and 5/6 of the approach, and back to 1 at the end.
    const float turn = std::abs(std::cos(approach * CARD_HALF_TURNS * std::numbers::pi_v<float>));
    starBg->GetObject().scale = {size * turn, size};

    // The halo reaches 0.45 by the landing and gains the remaining 0.55 in the 0.4 seconds after
    // it.
    const float bloom = 0.45f * approach + 0.55f * Glide(time, LANDING, LANDING + 0.4f);
    halo->GetObject().scale = {bloom, bloom};
    halo->GetObject().alpha = bloom;
    Stamp(*face_, time, LANDING, 1.7f);

    // Centres the row on 0 for the visible stars: three of them stand at -68, 0 and 68, and a
    // single one at 0.
    float x = -STAR_SPACING * static_cast<float>(rarity_ - 1) / 2;
    float start = FIRST_STAR;
    for (int count = 0; Object * star : stars_) {
        // Visibility is set for every star each time, because the popup may have shown another
        // rarity before.
        star->SetActive(count++ < rarity_);
        star->position.x = x;
        Stamp(*star, time, start, 2.6f);
        x += STAR_SPACING;
        start += NEXT_STAR;
    }
}

void NewHeroPopup::PoseTexts(float time) {
    const float risen = Glide(time, LANDING + 0.1f, LANDING + 0.45f);
    names_->alpha = risen;
    // The names rise 50 units while fading in, from -210 to their resting place at -160.
    names_->position.y = NAMES_Y - 50 * (1 - risen);
    levelUpBar->alpha = Glide(time, LANDING + 0.3f, LANDING + 0.6f);
    // Runs from 1.15 to 1.37 seconds, after the level bar has faded in at 1.1 and inside the 1.6
    // seconds of the show.
    Stamp(levelUpTextLabel->GetObject(), time, LANDING + 0.65f, 1.8f);
}

}  // namespace ember

/*
 * Plays the outcome of an attack or a cripple as an animation over the two sides of the duel. Show
 * stores the result, fills in the texts and starts one of three animator states, whose callbacks
 * pass the time to the Pose methods. PoseClash is the root of these: it names a winner and a
 * loser, sets both fighters, then calls the poses for the weapon, the knockout and the verdict.
 * Poses are worked out from the time and the stored result, not from the frame before.
 */
#include "pvp/duel/DuelResultsPanel.h"

#include <numbers>

#include "platform/widgets/Animator.h"
#include "platform/widgets/ParticleSystem.h"
#include "pvp/duel/DuelSide.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr const char* SUCCESS = "DuelActionResultsSuccess";
constexpr const char* FAIL = "DuelActionResultsFail";
constexpr const char* VICTORY = "DuelActionResultsVictory";

constexpr Color PLAIN_GREEN = Color::Rgb(0x00FF00);
constexpr Color PLAIN_RED = Color::Rgb(0xFF0000);

// The moments of every animation, in seconds. The loading overlay is still fading at first.
constexpr float CLASH_BEGINS = 0.2f;
constexpr float CLASH_ENDS = 1.1f;
constexpr float VERDICT_LANDS = 1.15f;
// Success and failure last this long, and Hide poses the clash at this moment, so movements meant
// to end at home must be over by then.
constexpr float SETTLED = 1.85f;
/// The trophy's halo goes on turning for longer than anyone will watch.
constexpr float CELEBRATION_SECONDS = 3600;

constexpr float SHOTS_PER_SECOND = 8;
constexpr float CHEST_Y = DuelSide::STANCE.y + 160;
constexpr float LUNGE = 45;
constexpr int SPARKS = 36;
constexpr float PI = std::numbers::pi_v<float>;

constexpr auto Progress = Animator::Progress;

/// Rises from 0 to 1 and falls back, between two moments.
float Swell(float time, float start, float end) {
    // Half a sine wave: between 0.2 and 1.1 it peaks at 0.65. The float PI is a hair above the
    // true value, so the sine at the end is slightly negative; max keeps that out of alphas and
    // colours.
    return std::max(0.0f, std::sin(PI * Progress(time, start, end)));
}

Vec2 Uniform(float scale) {
    return {scale, scale};
}

Vec2 ChestOf(const DuelSide& side) {
    // This is the chest of a fighter at home; lunges and recoils are not counted, so PoseGunfire
    // adds the lunge itself.
    return {-side.facing * DuelSide::STANCE.x, CHEST_Y};
}

const char* VerdictOf(const DuelResult& result) {
    // The end of the duel is tested first, so an attack that wins it reads VICTORY! and not DIRECT
    // HIT!.
    if (result.bEndsDuel) return result.bSuccess ? "VICTORY!" : "DEFEAT!";
    if (result.bAttack) return result.bSuccess ? "DIRECT HIT!" : "REPELLED!";
    return result.bSuccess ? "SABOTAGED!" : "THWARTED!";
}

}  // namespace

void DuelResultsPanel::AddAnimations() {
    using enum Animator::Repeat;
    animator_ = &GetObject().Add<Animator>();
    // The first side passed is the winner, so failure swaps the two. A lost duel also plays FAIL;
    // its knockout comes from PoseClash, which looks at bEndsDuel.
    animator_->AddState(SUCCESS, SETTLED, Once, [this](float time) { PoseClash(player_, target_, time); })
        .AddState(FAIL, SETTLED, Once, [this](float time) { PoseClash(target_, player_, time); })
        .AddState(VICTORY, CELEBRATION_SECONDS, Once, [this](float time) {
            PoseClash(player_, target_, time);
            PoseTrophy(time);
        });
}

void DuelResultsPanel::Show(const DuelResult& result) {
    // Stored before Play, because the poses read bAttack and bEndsDuel from it.
    result_ = result;
    const bool bVictory = result.bSuccess && result.bEndsDuel;
    actionLabel->text = result.bAttack ? "ATTACK" : "CRIPPLE";
    actionLabel->style.color = result.bSuccess ? PLAIN_GREEN : PLAIN_RED;
    actionBattlePointsEarnedText->text = "+" + std::to_string(result.pointsEarned);
    verdict_->text = VerdictOf(result);
    verdict_->style.color = result.bSuccess ? theme::GOLD : theme::WHITE;
    flash_->color = result.bSuccess ? theme::CREAM : theme::RED;
    celebration_->SetActive(bVictory);
    SetActive(true);

    // The sparks fly from the loser's chest.
    sparks_->GetObject().position = ChestOf(result.bSuccess ? target_ : player_);
    // Clearing has to come before the burst, or it would take the new sparks away with the old.
    sparks_->Clear();
    sparks_->Burst(SPARKS);
    animator_->Play(bVictory ? VICTORY : result.bSuccess ? SUCCESS : FAIL);
}

void DuelResultsPanel::Hide() {
    // When the duel goes on, every swell is over at SETTLED, so this puts both fighters back home
    // and untinted even if the panel closes in mid-clash.
    PoseClash(player_, target_, SETTLED);
    SetActive(false);
}

void DuelResultsPanel::PoseClash(DuelSide& winner, DuelSide& loser, float time) {
    const float heat = Swell(time, CLASH_BEGINS, CLASH_ENDS);
    const float tremor = heat * std::sin(time * 70);
    // Doubling and capping the swell holds the lunge at full from one sixth to five sixths of the
    // way, about 0.19 to 0.96 seconds, so it is complete when firing begins at 0.2. A cripple has
    // no lunge.
    const float charge = result_.bAttack ? std::min(1.0f, 2 * Swell(time, 0, VERDICT_LANDS)) : 0;

    winner.fighter->position = {winner.facing * LUNGE * charge, 0};
    winner.fighter->rotation = -winner.facing * 5 * charge;
    winner.hero1->color = theme::WHITE;
    // An attack knocks the loser back, while a cripple also lifts it, by 60 at the peak.
    loser.fighter->position = {-loser.facing * 30 * heat + 6 * tremor, result_.bAttack ? 0 : 60 * heat};
    loser.fighter->rotation = loser.facing * 12 * heat;
    loser.hero1->color = {1, 1 - 0.7f * heat, 1 - 0.7f * heat};
    for (const DuelSide* side : {&winner, &loser}) side->GetObject().position = {4 * tremor, 2 * tremor};
    flash_->GetObject().alpha = 0.3f * Swell(time, CLASH_BEGINS, CLASH_ENDS / 2);

    if (result_.bAttack) {
        PoseGunfire(winner, loser, time);
    } else {
        PoseBlast(loser, time);
    }
    // Comes after the positions are set above, since it adds to them. Without that fresh start the
    // loser would drift further with each frame.
    if (result_.bEndsDuel) PoseKnockout(winner, loser, time);
    PoseVerdict(time);
}

void DuelResultsPanel::PoseGunfire(const DuelSide& winner, const DuelSide& loser, float time) {
    const bool bFiring = time > CLASH_BEGINS && time < CLASH_ENDS;
    // The whole part numbers the shot and the rest is how far it has flown: at 0.65 seconds, 5.2
    // means shot 5, a fifth of the way.
    const float shot = std::floor(time * SHOTS_PER_SECOND);
    const float flight = time * SHOTS_PER_SECOND - shot;
    const Vec2 muzzle = ChestOf(winner) + Vec2{winner.facing * (LUNGE + 125), 0};
    // The offset depends on the shot's number alone, so the target point jumps between shots but
    // holds still during one.
    const Vec2 hit = ChestOf(loser) + Vec2{20 * std::cos(shot * 5), 60 * std::sin(shot * 2)};

    muzzleFlash_->position = muzzle;
    muzzleFlash_->scale = {winner.facing, 1};
    muzzleFlash_->alpha = bFiring && flight < 0.6f ? 1 : 0;
    tracer_->position = muzzle + (hit - muzzle) * flight;
    tracer_->alpha = bFiring ? 1 : 0;
    blast_->position = hit;
    blast_->scale = Uniform(0.25f + 0.3f * flight);
    blast_->alpha = bFiring ? 1 : 0;
}

void DuelResultsPanel::PoseBlast(const DuelSide& loser, float time) {
    // A cripple fires no gun, and PoseGunfire, which otherwise sets these two, does not run for
    // it.
    muzzleFlash_->alpha = 0;
    tracer_->alpha = 0;
    blast_->position = ChestOf(loser) - Vec2{0, 40};
    // The root makes the blast burst open and then slow down: a quarter of the way through it
    // already has half its full size, 0.75 of 1.5.
    blast_->scale = Uniform(1.5f * std::sqrt(Progress(time, 0, CLASH_ENDS)));
    blast_->alpha = 1 - Progress(time, CLASH_ENDS - 0.2f, VERDICT_LANDS);
}

void DuelResultsPanel::PoseKnockout(DuelSide& winner, DuelSide& loser, float time) {
    const float flight = Progress(time, CLASH_ENDS - 0.2f, SETTLED - 0.3f);
    loser.fighter->position = loser.fighter->position + Vec2{-loser.facing * 420, 220} * flight;
    loser.fighter->rotation += loser.facing * 100 * flight;
    // The absolute sine gives two hops of 30, at their highest at about 1.33 and 1.68 seconds.
    winner.fighter->position.y = 30 * std::abs(std::sin(2 * PI * Progress(time, VERDICT_LANDS, SETTLED)));
}

void DuelResultsPanel::PoseVerdict(float time) {
    const float landing = Progress(time, VERDICT_LANDS - 0.2f, VERDICT_LANDS);
    verdict_->GetObject().alpha = landing;
    // Shrinks from double size to normal while fading in, from 0.95 to 1.15 seconds, as if dropped
    // onto the screen.
    verdict_->GetObject().scale = Uniform(2 - landing);
    card_->alpha = landing;
    actionBattlePointsEarnedText->GetObject().scale =
        Uniform(1 + 0.4f * Swell(time, VERDICT_LANDS, SETTLED - 0.3f));
}

void DuelResultsPanel::PoseTrophy(float time) {
    const float rise = Progress(time, VERDICT_LANDS, VERDICT_LANDS + 0.3f);
    celebration_->alpha = rise;
    // Uses the bare time, not Progress, so the halo turns on after everything else has settled.
    halo_->rotation = -25 * time;
    // Grows in by 1.45 seconds and overshoots to 1.3 at 1.5 before easing back to 1.
    trophy_->scale = Uniform(rise + 0.3f * Swell(time, VERDICT_LANDS + 0.1f, SETTLED - 0.1f));
}

}  // namespace ember

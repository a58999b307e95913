#pragma once

#include "platform/widgets/Button.h"

namespace ember {

class Animator;
class DuelSide;
class Image;
class Label;
class ParticleSystem;

/// How an attack or a cripple went.
struct DuelResult {
    bool bAttack = false;
    bool bSuccess = false;
    bool bEndsDuel = false;
    int pointsEarned = 0;
};

/// Acts a result out over the two fighters, and then shows its points. It covers neither the reports nor the
/// duel's buttons.
class DuelResultsPanel : public Component {
public:
    DuelResultsPanel(DuelSide& player, DuelSide& target, Action onContinue)
        : player_(player), target_(target), onContinue_(std::move(onContinue)) {}

    void Show(const DuelResult& result);
    void Hide();

private:
    void Build() override;
    void BuildEffects();
    void BuildCard();
    void AddAnimations();

    void PoseClash(DuelSide& winner, DuelSide& loser, float time);
    void PoseGunfire(const DuelSide& winner, const DuelSide& loser, float time);
    void PoseBlast(const DuelSide& loser, float time);
    void PoseKnockout(DuelSide& winner, DuelSide& loser, float time);
    void PoseVerdict(float time);
    void PoseTrophy(float time);

    DuelSide& player_;
    DuelSide& target_;
    Action onContinue_;
    DuelResult result_;

    Animator* animator_ = nullptr;
    Image* flash_ = nullptr;
    Object* muzzleFlash_ = nullptr;
    Object* tracer_ = nullptr;
    Object* blast_ = nullptr;
    ParticleSystem* sparks_ = nullptr;
    Object* celebration_ = nullptr;
    Object* halo_ = nullptr;
    Object* trophy_ = nullptr;
    Label* verdict_ = nullptr;
    Object* card_ = nullptr;
    Label* actionLabel = nullptr;
    Label* actionBattlePointsEarnedText = nullptr;
};

}  // namespace ember

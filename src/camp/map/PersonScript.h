#pragma once

#include <string_view>

#include "data/camp/Tile.h"
#include "ui/Pooled.h"

namespace ember {

class Animator;
class Image;
class TweenHandler;

/// A survivor or a zombie that idles and wanders on its tile. It is only there to make the map look alive.
class PersonScript : public Pooled<PersonScript>, public AiPatterns {
public:
    static constexpr int POOL_SIZE = 48;

    /// Puts the figure somewhere on its tile and has it make its first move.
    void SetAiPattern(int pattern);
    void SetLight(Color light);
    /// Has it move again in a moment.
    void Reset();
    void Move();

private:
    void Build() override;
    void Update(float deltaTime) override;
    /// These return the seconds until the next move.
    int Idle();
    int Wander();
    int Shamble();
    int Travel(std::string_view animation, int leastSeconds, int mostSeconds);
    void Pose(std::string_view animation);
    void Squat();
    void ShowSquatting(bool bSquatting);
    void Face(bool bLeft);
    Vec2 RandomSpot() const;

    Animator* animator = nullptr;
    Image* frame_ = nullptr;
    Image* squattingSprite = nullptr;
    Object* body = nullptr;
    int aiPattern = AI_PATTERN_IDLE_1;
    float moveCounter = 0;
    TweenHandler* tweenHandler = nullptr;
};

}  // namespace ember

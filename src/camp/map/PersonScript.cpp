/*
 * Drives a figure on a tile by a timer: Update counts moveCounter down, and Move picks an action
 * by aiPattern and takes the seconds it returns as the new count. The actions draw lots between
 * travelling and the various poses, and show the outcome through the animator or the squatting
 * picture. Build has to make these widgets first; SetAiPattern then places the figure and starts
 * the cycle.
 */
#include "camp/map/PersonScript.h"

#include "platform/widgets/Animator.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

/// Where a figure may stand on its tile.
struct Area {
    int left, right, bottom, top;
};
constexpr Area BESIDE_BUILDING{-38, 3, -6, 10};
constexpr Area OPEN_GROUND{-20, 18, -8, 40};

constexpr std::array SURVIVOR_LOOKS{"survivor", "survivor2", "survivor3", "survivor4"};
constexpr std::array ZOMBIE_LOOKS{"zombie", "zombie2"};
/// The feet are at the figure's position.
constexpr Box FIGURE{0, 14, 16, 28};

PerRun<std::size_t> figuresMade;

bool Chance(int percent) {
    return MathLibrary::Randomize(0, 100) < percent;
}

std::vector<Sprite> Frames(const std::string& family, int count) {
    std::vector<Sprite> frames;
    for (int number = 1; number <= count; ++number) frames.push_back(Sprite::Numbered(family, number));
    return frames;
}

}  // namespace

void PersonScript::Build() {
    // The running count deals out the looks in turn: number 5 gets survivor2 and zombie2. Both
    // sets of frames are added because the pattern, given later, decides which is played.
    const std::size_t number = (*figuresMade)++;
    const std::string survivor = SURVIVOR_LOOKS[number % SURVIVOR_LOOKS.size()];
    const std::string zombie = ZOMBIE_LOOKS[number % ZOMBIE_LOOKS.size()];

    body = &GetObject().AddChild("body");
    squattingSprite = theme::Picture(*body, "squattingSprite", FIGURE, Sprite(survivor + "Squat"));
    frame_ = theme::Picture(*body, "animator", FIGURE);
    animator = &frame_->GetObject().Add<Animator>();
    animator->AddFrames("PersonStanding", *frame_, Frames(survivor + "Stand", 2), 1.5f)
        .AddFrames("PersonRunning", *frame_, Frames(survivor + "Run", 4), 9)
        .AddFrames("PersonJumping", *frame_, Frames(survivor + "Jump", 2), 4)
        .AddFrames("ZombieStanding", *frame_, Frames(zombie + "Stand", 2), 1.2f)
        .AddFrames("ZombieWalking", *frame_, Frames(zombie + "Walk", 4), 4);
    tweenHandler = &GetObject().Add<TweenHandler>();
}

void PersonScript::SetAiPattern(int pattern) {
    aiPattern = pattern;
    // RandomSpot chooses its area by aiPattern, so the pattern has to be stored first.
    const Vec2 spot = RandomSpot();
    tweenHandler->SetPos(spot.x, spot.y);
    Move();
}

void PersonScript::SetLight(Color light) {
    // Both pictures are tinted, so the light holds when the figure squats.
    frame_->color = squattingSprite->color = light;
}

void PersonScript::Reset() {
    constexpr float A_MOMENT = 0.05f;
    // Replaces whatever wait is left; the move itself still comes through Update.
    moveCounter = A_MOMENT;
}

void PersonScript::Update(float deltaTime) {
    moveCounter -= deltaTime;
    if (moveCounter < 0) Move();
}

void PersonScript::Move() {
    const bool bWanders = aiPattern == AI_PATTERN_WANDER_1 || aiPattern == AI_PATTERN_WANDER_2;
    const int seconds = aiPattern == AI_PATTERN_ZOMBIE_WANDER ? Shamble() : bWanders ? Wander() : Idle();
    moveCounter = static_cast<float>(seconds);
}

int PersonScript::Idle() {
    if (Chance(50)) {
        Squat();
    } else {
        Pose("PersonStanding");
    }
    return MathLibrary::Randomize(8, 12);
}

int PersonScript::Wander() {
    // Each draw applies only to what the ones before let through: about 30% run, 7% jump, and the
    // remaining 63% split evenly between squatting and standing.
    if (Chance(30)) return Travel("PersonRunning", 1, 2);
    if (Chance(10)) {
        Pose("PersonJumping");
        return MathLibrary::Randomize(2, 3);
    }
    if (Chance(50)) {
        Squat();
        return MathLibrary::Randomize(4, 8);
    }
    Pose("PersonStanding");
    return MathLibrary::Randomize(6, 12);
}

int PersonScript::Shamble() {
    if (Chance(30)) return Travel("ZombieWalking", 3, 4);
    Pose("ZombieStanding");
    return MathLibrary::Randomize(6, 12);
}

int PersonScript::Travel(std::string_view animation, int leastSeconds, int mostSeconds) {
    const Vec2 target = RandomSpot();
    const int seconds = MathLibrary::Randomize(leastSeconds, mostSeconds);
    ShowSquatting(false);
    animator->Play(animation);
    Face(target.x <= GetObject().position.x);
    // The walk is given the same length as the wait returned, so the figure arrives about when its
    // next move is due.
    tweenHandler->moveDuration = static_cast<float>(seconds);
    tweenHandler->SetTargetPos(target.x, target.y);
    return seconds;
}

void PersonScript::Pose(std::string_view animation) {
    ShowSquatting(false);
    animator->Play(animation);
    Face(!Chance(50));
}

void PersonScript::Squat() {
    ShowSquatting(true);
    Face(!Chance(50));
}

void PersonScript::ShowSquatting(bool bSquatting) {
    animator->SetActive(!bSquatting);
    squattingSprite->SetActive(bSquatting);
}

void PersonScript::Face(bool bLeft) {
    // The pictures face right as they are, and a scale of -1 mirrors them.
    body->scale.x = bLeft ? -1 : 1;
}

Vec2 PersonScript::RandomSpot() const {
    // Only the two patterns named here get the wider open ground; zombies share the strip beside a
    // building with the rest.
    const bool bOpen = aiPattern == AI_PATTERN_IDLE_2 || aiPattern == AI_PATTERN_WANDER_2;
    const Area& area = bOpen ? OPEN_GROUND : BESIDE_BUILDING;
    return {static_cast<float>(MathLibrary::Randomize(area.left, area.right)),
            static_cast<float>(MathLibrary::Randomize(area.bottom, area.top))};
}

}  // namespace ember

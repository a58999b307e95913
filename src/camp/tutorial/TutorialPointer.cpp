/*
 * Keeps a bobbing hand on the first of its targets that a tap would reach. Each Update resolves
 * the targets in order to live buttons, tests them against the input system, and lets PointAt
 * place and turn the object that carries the hand. When no target qualifies, only the hand is
 * hidden, so Update goes on and can bring it back.
 */
#include "camp/tutorial/TutorialPointer.h"

#include "platform/scene/Engine.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

constexpr Vec2 HAND_SIZE{72, 96};
// As a fraction of the picture this is about (0.36, 0.03); used as the pivot, it puts the
// fingertip on the spot and makes the hand turn about it.
constexpr Vec2 FINGERTIP{26 / HAND_SIZE.x, 3 / HAND_SIZE.y};
constexpr float HOVER = 3;
constexpr float BOB_HEIGHT = 16;
constexpr float BOB_SPEED = 4.5f;
/// A button is pointed at from its edge; anything taller than this, from a little above its middle.
constexpr float TALLEST_BUTTON = 130;

template <class Test>
Object* FirstUnder(Object& root, Test test) {
    Object* found = nullptr;
    root.ForEachActive([&](Object& object) {
        // The walk goes on after a match, so found is tested first to keep the earliest.
        if (!found && test(object)) found = &object;
    });
    return found;
}

const Object* Resolve(const TutorialPointer::Target& target) {
    Object* const row = FirstUnder(*target.within, [&](const Object& object) {
        return target.row.empty() || object.name == target.row;
    });
    if (!row) return nullptr;
    // Only the first matching row is searched: if it lacks the button, later rows are not tried.
    return FirstUnder(*row, [&](const Object& object) {
        const Button* button = object.GetComponent<Button>();
        return button && (target.action.empty() || button->action.name == target.action);
    });
}

bool CanBeTapped(const Object& control) {
    const Control* taker = Engine::Current().GetInput().TapTarget(control.ScreenRect().Centre());
    return taker && &taker->GetObject() == &control;
}

}  // namespace

void TutorialPointer::Build() {
    hand_ = &theme::Picture(GetObject(), "hand", {0, 0, HAND_SIZE.x, HAND_SIZE.y}, "tutorialPointer")
                 ->GetObject();
    hand_->pivot = FINGERTIP;
    hand_->SetActive(false);
    SetActive(false);
}

void TutorialPointer::Update(float deltaTime) {
    time_ += deltaTime;
    // Swings between 3 and 19 within the object, so the bob follows the rotation set in PointAt.
    hand_->position.y = HOVER + BOB_HEIGHT * std::abs(std::sin(time_ * BOB_SPEED));
    for (const Target& target : targets_) {
        const Object* control = Resolve(target);
        if (!control || !CanBeTapped(*control)) continue;
        PointAt(control->ScreenRect(), target.side);
        return;
    }
    hand_->SetActive(false);
}

void TutorialPointer::PointAt(const Rect& area, Side side) {
    // A button 80 tall gives 40, its edge; a panel 400 tall gives 65, not 200.
    const float toEdge = std::min(area.height, TALLEST_BUTTON) / 2;
    const auto place = [&](Vec2 offset, float degrees) {
        GetObject().position = GetObject().Parent()->ScreenToLocal(area.Centre() + offset);
        GetObject().rotation = degrees;
    };
    switch (side) {
        case Side::Above: place({0, -toEdge}, 0); break;
        case Side::Below: place({0, toEdge}, 180); break;
        case Side::Right: place({area.width / 2, 0}, 270); break;
        case Side::Within: place({0, -area.height / 4}, 180); break;
    }
    hand_->SetActive(true);
}

}  // namespace ember

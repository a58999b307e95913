/*
 * Builds the hand from two objects: an outer one that sits at the tip and carries the rotation,
 * and an inner picture that bobs along the outer one's turned axis, so one animation serves each
 * direction.
 */
#include "ui/theme/HandPointer.h"

#include <numbers>

#include "platform/widgets/Animator.h"
#include "ui/theme/Theme.h"

namespace ember::theme {

Object* HandPointer(Object& parent, std::string_view name, Vec2 tip, Pointing direction) {
    static constexpr Box AT_THE_TIP{10, 45, 72, 96};
    static constexpr float BOB_SECONDS = 0.7f;
    static constexpr float BOB_DISTANCE = 20;

    Object& pointer = parent.AddChild(name, {tip.x, tip.y});
    pointer.rotation = static_cast<float>(direction);
    Object& hand = Picture(pointer, "hand", AT_THE_TIP, "tutorialPointer")->GetObject();
    const auto bob = [&hand](float time) {
        // Half a sine wave per loop: y goes from 45 up to 65 at 0.35 and back to 45 at 0.7, so the
        // loop joins without a jump.
        hand.position.y =
            AT_THE_TIP.y + BOB_DISTANCE * std::sin(std::numbers::pi_v<float> * time / BOB_SECONDS);
    };
    hand.Add<Animator>().AddState("Bob", BOB_SECONDS, Animator::Repeat::Loop, bob).Play("Bob");
    return &pointer;
}

}  // namespace ember::theme

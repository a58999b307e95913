/*
 * Keeps named states and runs one at a time: Play picks a state and sets the clock to zero, then
 * each Update moves the clock on and hands the time to that state's pose.
 */
#include "platform/widgets/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/Image.h"

namespace ember {

Animator& Animator::AddState(std::string name, float duration, Repeat repeat, Pose pose) {
    states_.push_back({std::move(name), duration, repeat, std::move(pose)});
    return *this;
}

Animator& Animator::AddFrames(std::string name, Image& image, std::vector<Sprite> frames,
                              float framesPerSecond) {
    const float duration = static_cast<float>(frames.size()) / framesPerSecond;
    return AddState(std::move(name), duration, Repeat::Loop,
                    [&image, frames = std::move(frames), framesPerSecond](float time) {
                        // With 4 frames at 10 a second, 0.25 seconds shows frame 2. The remainder
                        // brings an index that rounding has pushed to the end back to the first.
                        image.sprite =
                            frames[static_cast<std::size_t>(time * framesPerSecond) % frames.size()];
                    });
}

void Animator::Play(std::string_view name) {
    const auto state = std::ranges::find(states_, name, &State::name);
    if (state == states_.end()) throw std::logic_error("there is no animation " + std::string(name));
    current_ = static_cast<std::size_t>(state - states_.begin());
    time_ = 0;
    bPlaying_ = true;
    state->pose(0);
}

std::string_view Animator::CurrentState() const {
    return current_ < states_.size() ? std::string_view(states_[current_].name) : std::string_view();
}

float Animator::Progress(float time, float start, float end) {
    return std::clamp((time - start) / (end - start), 0.0f, 1.0f);
}

void Animator::Update(float deltaTime) {
    if (!bPlaying_) return;
    const State& state = states_[current_];
    time_ += deltaTime;
    if (time_ >= state.duration) {
        bPlaying_ = state.repeat == Repeat::Loop;
        // A loop keeps its overshoot: 1.1 seconds in a round of 1 go on at 0.1. A single run is
        // held at its duration, so its last pose is still struck.
        time_ = bPlaying_ ? std::fmod(time_, state.duration) : state.duration;
    }
    state.pose(time_);
}

}  // namespace ember

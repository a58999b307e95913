#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sprite.h"
#include "platform/scene/Component.h"

namespace ember {

class Image;

/// Plays one of several named animations. Each is a function that poses the objects for a moment in time.
class Animator : public Component {
public:
    /// Takes the seconds since the animation (or its current round) began.
    using Pose = std::function<void(float time)>;

    enum class Repeat { Once, Loop };

    Animator& AddState(std::string name, float duration, Repeat repeat, Pose pose);
    /// A looping state that flips through pictures. The image must live as long as the animator.
    Animator& AddFrames(std::string name, Image& image, std::vector<Sprite> frames, float framesPerSecond);

    /// Starts the state from its beginning and poses its first moment at once.
    void Play(std::string_view name);
    /// The state that was last started, or the empty text.
    std::string_view CurrentState() const;

    /// For poses: 0 before `start`, 1 after `end`, and evenly between.
    static float Progress(float time, float start, float end);

private:
    struct State {
        std::string name;
        float duration = 0;
        Repeat repeat = Repeat::Once;
        Pose pose;
    };

    void Update(float deltaTime) override;

    std::vector<State> states_;
    std::size_t current_ = std::string::npos;
    float time_ = 0;
    bool bPlaying_ = false;
};

}  // namespace ember

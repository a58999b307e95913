/*
 * Drives a tween on a single scene object and checks its curves, its timing and the state it
 * leaves behind. Tests that need exact step counts call Step themselves, while the others let
 * stage time pass through Wait. GoogleTest builds a new fixture for each test, so no tween state
 * carries over between them.
 */
#include "support/StageTest.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

class TweenTest : public StageTest {
protected:
    // The cap keeps a tween that never completes from hanging the test; the count is then 1000.
    int StepsToComplete() {
        int steps = 0;
        for (; !tween.IsComplete() && steps < 1000; ++steps) tween.Step();
        return steps;
    }

    Object& object = Scene().AddChild("moved", {10, 20});
    TweenHandler& tween = object.Add<TweenHandler>();
};

TEST_F(TweenTest, EachCurveHasItsShapeAndEndsExactlyOnTheTarget) {
    const struct {
        TweenHandler::Transition transition;
        float atQuarter;
        float atThreeQuarters;
    } curves[] = {
        {TweenHandler::TRANSITION_LINEAR, 25, 75},
        {TweenHandler::TRANSITION_EASE_IN_OUT, 12.5f, 87.5f},
        {TweenHandler::TRANSITION_EASE_IN, 6.25f, 56.25f},
        {TweenHandler::TRANSITION_EASE_OUT, 43.75f, 93.75f},
        {TweenHandler::TRANSITION_ELASTIC_OUT, 50, 112.5f},
    };
    for (const auto& [transition, atQuarter, atThreeQuarters] : curves) {
        tween.transition = transition;
        tween.moveDuration = 0.4f;
        // The previous curve left the object at 100, so each one has to start from 0 again.
        tween.SetPos(0, 7);
        tween.SetTargetPos(100, 7);
        // Five steps make a quarter of 0.4 seconds, so one step is 0.02 seconds.
        for (int step = 0; step < 5; ++step) tween.Step();
        EXPECT_NEAR(object.position.x, atQuarter, 0.01) << transition;
        for (int step = 0; step < 10; ++step) tween.Step();
        EXPECT_NEAR(object.position.x, atThreeQuarters, 0.01) << transition;
        StepsToComplete();
        EXPECT_EQ(object.position, (Vec2{100, 7}));
    }
}

TEST_F(TweenTest, TheCallbackWaitsForTheDelayAndTheSlowestTweenAndRunsOnce) {
    int calls = 0;
    tween.SetTargetScale({2, 2}, 0.1f);
    tween.SetTargetAlpha(0, 0.25f);
    tween.SetDelay(0.11f);
    tween.onCompleteCallback = [&] { ++calls; };

    object.SetActive(false);
    Wait(1);
    EXPECT_EQ(object.alpha, 1) << "no time passes while it is hidden";
    object.SetActive(true);
    // The 0.25 second fade needs 12.5 steps, so 13, and outlasts the 5 steps of the scale.
    EXPECT_EQ(StepsToComplete(), 5 + 13 + 1);
    tween.SetTargetRotationZ(90);
    Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object.rotation, 90);
}

TEST_F(TweenTest, AnEntranceThatIsStartedOverStillEndsAtHome) {
    const Entrance entrance{.offset = {100, 0}, .seconds = 0.5f, .fadeSeconds = 0.25f, .delay = 0.15f};
    SlideIn(tween, entrance);
    Wait(0.3f);
    SlideIn(tween, entrance);
    // The restart comes mid-slide, yet the start is again home plus offset, 10 + 100, not the
    // current x plus 100.
    EXPECT_EQ(object.position, (Vec2{110, 20}));
    Wait(1);
    EXPECT_EQ(object.position, (Vec2{10, 20}));
    EXPECT_EQ(object.alpha, 1);
}

}  // namespace
}  // namespace ember

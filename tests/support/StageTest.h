/*
 * Gives UI tests an engine whose time moves only when Wait steps it, with fakes that record what
 * the engine asks for.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "support/FakeServices.h"

namespace ember {

/// An engine on fake services, with an empty scene.
class StageTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 30;

    StageTest() {
        engine.RegisterScene("Empty", [](Object&) {});
    }

    Object& Scene() { return engine.SceneRoot(); }
    Input& Pointer() { return engine.GetInput(); }

    void Wait(float seconds) {
        // Stopping at half a frame absorbs float error and rounds to the nearest frame: 0.1
        // seconds is 3 frames.
        for (float left = seconds; left > FRAME / 2; left -= FRAME) {
            fakes.clock.Advance(FRAME);
            engine.Step(FRAME);
        }
    }
    void Touch(Vec2 point) {
        Pointer().PointerDown(point);
        Pointer().PointerUp(point);
    }
    void Tap(const Object& object) { Touch(object.ScreenRect().Centre()); }
    void LeaveScene() {
        engine.Dispatch([&] { engine.LoadScene("Empty"); });
    }

    FakeServices fakes;
    // Declared after the fakes it uses, so it is built after them and destroyed first.
    Engine engine{fakes.Get()};
};

}  // namespace ember

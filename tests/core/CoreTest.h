#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/MainThread.h"
#include "core/SceneNames.h"
#include "core/startup/LoadAutosaveScript.h"
#include "core/startup/LoadingSceneScript.h"
#include "data/MathLibrary.h"
#include "platform/Numbers.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "support/FakeServices.h"

namespace ember {

using Stored = FakeSettings::Values;

/// The controller and the start-up scenes on fake services. Every other scene is empty.
class CoreTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 32;
    static constexpr double START = FakeServices::START_TIME;

    CoreTest() { MathLibrary::SetClock(&fakes.clock); }
    ~CoreTest() override {
        Kill();
        MathLibrary::SetClock(nullptr);
    }

    static MainThread& Game() { return MainThread::GetInstance(); }

    /// A game past its tutorial, with an account, a fresh backup, and a leader and a harvester at work.
    static Stored Settled(Stored changes = {}) {
        changes.insert({
            {"tm", "0"},
            {"lf", "1"},
            {"lo", NumberText(START)},
            {"rd0", "0:1:1:2:2:"},
            {"sd0", R"({"0:0":"0:0|1|1|0|0|1|1|1|1|0|100|0", "0:1":"0:1|2|2|1|0|1|1|1|60|200|50|0"})"},
            {"_id", "7"},
            {"_token", "secret"},
            {"_lastUpdatedAutosave", NumberText(START)},
        });
        return changes;
    }

    void Store(const Stored& values) { fakes.settings.values = fakes.settings.flushed = values; }
    /// What a restart would find under a key.
    std::string Flushed(const std::string& key) const {
        const auto found = fakes.settings.flushed.find(key);
        return found == fakes.settings.flushed.end() ? "" : found->second;
    }

    /// Ends the run without warning.
    void Kill() {
        if (engine) {
            EXPECT_EQ(engine->ErrorCount(), 0) << engine->LastError();
        }
        engine.reset();
        fakes.settings.Crash();
        fakes.http = {};
    }
    /// A new run, up to where the controllers are awake.
    void Wake() {
        Kill();
        engine.emplace(fakes.Get());
        engine->RegisterScene<LoadingSceneScript>(SceneNames::LOADING);
        engine->RegisterScene<LoadAutosaveScript>(SceneNames::LOAD_AUTOSAVE);
        for (const char* name : {SceneNames::ROOM, SceneNames::SHOP})
            engine->RegisterScene(name, [](Object&) {});
        Do([] { Game(); });
    }
    /// A new run that boots at once, past the loading scene.
    void Boot() {
        Wake();
        Do([] { Game().Initialize(); });
    }
    void Boot(const Stored& values) {
        Store(values);
        Boot();
    }

    void Do(const std::function<void()>& action) { engine->Dispatch(action); }
    void Step(float seconds = FRAME) {
        fakes.clock.Advance(seconds);
        engine->Step(seconds);
    }
    void Wait(float seconds) {
        for (float left = seconds; left > FRAME / 2; left -= FRAME) Step();
    }
    void Away(double seconds) {
        engine->Pause();
        fakes.clock.Advance(seconds);
        engine->Resume();
    }

    template <class Response>
    void Reply(const std::string& endpoint, const Response& response) {
        EXPECT_TRUE(fakes.http.Reply(endpoint, response)) << "nothing waits for " << endpoint;
        Step();
    }
    std::size_t Sent(const std::string& endpoint) const { return fakes.http.SentTo(endpoint).size(); }

    /// The topmost label of that name; empty when none is on the screen.
    std::string Shown(const std::string& name) {
        std::string text;
        engine->Stage().ForEachActive([&](Object& object) {
            if (const auto* label = object.GetComponent<Label>(); label && object.name == name)
                text = label->text;
        });
        return text;
    }
    /// Lets a popup open, taps the button with that action, and lets the popup close.
    void Press(const std::string& action) {
        Wait(0.5f);
        std::optional<Vec2> point;
        engine->Stage().ForEachActive([&](Object& object) {
            const auto* button = object.GetComponent<Button>();
            if (button && button->action.name == action) point = object.ScreenRect().Centre();
        });
        ASSERT_TRUE(point) << "no button does " << action;
        engine->GetInput().PointerDown(*point);
        engine->GetInput().PointerUp(*point);
        Wait(0.5f);
    }

    FakeServices fakes;
    std::optional<Engine> engine;
};

/// A camp screen that notes what it is told.
struct FakeCamp final : Component, CampView {
    std::vector<double> foodDrops;
    std::vector<double> materialDrops;
    float elapsed = 0;
    int refreshes = 0;

    static FakeCamp& Open() {
        FakeCamp& camp = Engine::Current().SceneRoot().Spawn<FakeCamp>();
        MainThread::GetInstance().SetCurrentRoom(&camp);
        return camp;
    }

    void UpdateFillBarLength(float seconds, int) override { elapsed = seconds; }
    void AddFoodTextDrop(double food) override { foodDrops.push_back(food); }
    void AddMaterialTextDrop(double materials) override { materialDrops.push_back(materials); }
    void Refresh() override { ++refreshes; }
    void RefreshFood() override { ++refreshes; }
    void RefreshUpgradeSurvivorPanel() override {}
    void GoToQuests() override {}
    void GoToShop() override {}
    void GoToPvpList() override {}
    void GoToGatherEvent() override {}
    void GoToQuestMapEvent() override {}
    void GoToScavengeEvent() override {}
    void GoToMiniEvent() override {}
};

}  // namespace ember

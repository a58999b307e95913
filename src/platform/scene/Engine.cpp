#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/PerRun.h"
#include "platform/Prefetch.h"
#include "platform/scene/Painter.h"
#include "platform/services/HttpClient.h"

namespace ember {
namespace {

Engine* current = nullptr;

/// After a stall the animations skip ahead instead of replaying every step.
constexpr double MAX_FIXED_BACKLOG = 0.34;
/// Sums of frame times fall a hair short of the round delays that they should reach.
constexpr double TIME_SLACK = 1e-5;
/// A round asks for each component this many calls before its own, which it then need not wait for; the
/// first lines of one hold what most of them read.
constexpr std::size_t COMPONENTS_AHEAD = 8;
constexpr std::size_t COMPONENT_BYTES = 2 * CACHE_LINE;

void FindSurvivors(Object& object, std::vector<Object*>& survivors) {
    for (const auto& child : object.Children()) {
        if (child->bSurvivesLoads) {
            survivors.push_back(child.get());
        } else {
            FindSurvivors(*child, survivors);
        }
    }
}

}  // namespace

Engine::Engine(Services services) : services_(std::move(services)) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    Run::StartNext();
    stage_.bStage_ = stage_.bStretch = true;
    stage_.SetActive(true);
    scene_ = &stage_.AddLayer("");
    persistent_ = &stage_.AddLayer("Persistent");
    system_ = &stage_.AddLayer("System");
}

Engine::~Engine() {
    stage_.children_.clear();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::RegisterScene(std::string name, SceneBuilder build) {
    scenes_.emplace_back(std::move(name), std::move(build));
}

void Engine::LoadScene(std::string_view name) {
    if (std::ranges::none_of(scenes_, [&](const auto& scene) { return scene.first == name; })) {
        throw std::logic_error("there is no scene " + std::string(name));
    }
    nextScene_ = name;
}

void Engine::Step(float deltaTime) {
    Settle();
    time_ += deltaTime;
    Dispatch([&] { services_.http.Poll(); });
    Dispatch([&] { RunDelayedCalls(); });
    fixedTime_ = std::max(fixedTime_, time_ - MAX_FIXED_BACKLOG);
    while (fixedTime_ + FIXED_STEP <= time_ + TIME_SLACK) {
        fixedTime_ += FIXED_STEP;
        Broadcast(Round::Fixed, [](Component& component) { component.FixedUpdate(); });
    }
    Broadcast(Round::Update, [deltaTime](Component& component) { component.Update(deltaTime); });
}

void Engine::Pause() {
    if (std::exchange(bPaused_, true)) return;
    input_.PointerCancel();
    Broadcast(Round::Other, [](Component& component) { component.OnApplicationPause(true); });
}

void Engine::Resume() {
    if (!std::exchange(bPaused_, false)) return;
    Broadcast(Round::Other, [](Component& component) { component.OnApplicationPause(false); });
}

void Engine::Quit() {
    Broadcast(Round::Other, [](Component& component) { component.OnApplicationQuit(); });
}

void Engine::Draw(DrawList& list) {
    Guard([&] { Painter::Paint(stage_, list, overlays_); });
}

void Engine::Guard(const std::function<void()>& handler) {
    ++depth_;
    try {
        handler();
    } catch (const std::exception& error) {
        ++errorCount_;
        lastError_ = error.what();
    } catch (...) {
        ++errorCount_;
        lastError_ = "something that is not an exception was thrown";
    }
    --depth_;
}

void Engine::Dispatch(const std::function<void()>& handler) {
    Guard(handler);
    Settle();
}

void Engine::Broadcast(Round round, const std::function<void(Component&)>& call) {
    // Whatever is deleted leaves the tree first, so the gathered pointers hold until it reshapes.
    if (!gathered_.Holds()) {
        fixed_.clear();
        updated_.clear();
        running_.clear();
        const auto gather = [&](Object& object) {
            for (const auto& component : object.components_) {
                if (!component->bStarted_) continue;
                if (!component->bSkipsFixedUpdate_) fixed_.push_back(component.get());
                if (!component->bSkipsUpdate_) updated_.push_back(component.get());
                running_.push_back(component.get());
            }
        };
        // The controllers go first, so that a screen shows this frame's state.
        for (Object* layer : {persistent_, scene_, system_}) layer->ForEachActive(gather);
        gathered_.Mark();
    }
    // A round may reshape the tree, or even broadcast again, but nothing is deleted before Settle.
    std::vector<Component*> components;
    if (!roundLists_.empty()) {
        components = std::move(roundLists_.back());
        roundLists_.pop_back();
    }
    const std::vector<Component*>& gatheredForRound =
        round == Round::Fixed ? fixed_ : (round == Round::Update ? updated_ : running_);
    components.assign(gatheredForRound.begin(), gatheredForRound.end());
    const TreeShape gathered = gathered_;
    bool bSkipped = false;
    for (std::size_t at = 0; at < components.size(); ++at) {
        if (at + COMPONENTS_AHEAD < components.size())
            Prefetch(components[at + COMPONENTS_AHEAD], COMPONENT_BYTES);
        Component* const component = components[at];
        // Until something reshapes, all that was gathered is active.
        if (!gathered.Holds() && !component->IsActive()) continue;
        Guard([&] { call(*component); });
        bSkipped |= round == Round::Fixed ? component->bSkipsFixedUpdate_
                                          : round == Round::Update && component->bSkipsUpdate_;
    }
    // Those that turned out to have no use for the round are left out of the next.
    if (bSkipped) Object::Reshaped();
    roundLists_.push_back(std::move(components));
    Settle();
}

void Engine::Wake(Component& component) {
    if (component.bPassive) return;
    starting_.emplace_back(&component);
    if (!std::exchange(component.bAwake_, true)) Guard([&] { component.Awake(); });
}

void Engine::RunStarts() {
    for (const auto& component : std::exchange(starting_, {})) {
        if (component && component->IsActive() && !std::exchange(component->bStarted_, true)) {
            Object::Reshaped();
            Guard([&] { component->Start(); });
        }
    }
}

void Engine::Schedule(Component& owner, float delay, std::function<void()> callback, std::string_view name) {
    // Even a call without delay waits for the next frame, so that one which repeats itself cannot spin.
    const double due = time_ + std::max<double>(delay, 2 * TIME_SLACK);
    delayedCalls_.insert(std::ranges::upper_bound(delayedCalls_, due, {}, &DelayedCall::due),
                         {&owner, due, std::string(name), std::move(callback)});
}

void Engine::Unschedule(const Component& owner, std::string_view name) {
    std::erase_if(delayedCalls_, [&](const DelayedCall& call) {
        return call.owner == &owner && (name.empty() || call.name == name);
    });
}

void Engine::RunDelayedCalls() {
    while (!delayedCalls_.empty() && delayedCalls_.front().due <= time_ + TIME_SLACK) {
        const DelayedCall call = std::move(delayedCalls_.front());
        delayedCalls_.erase(delayedCalls_.begin());
        if (call.owner) Guard(call.callback);
    }
}

void Engine::Doom(Object& object) {
    doomed_.emplace_back(&object);
}

void Engine::Settle() {
    if (depth_ > 0) return;
    while (!starting_.empty() || !doomed_.empty() || !nextScene_.empty()) {
        RunStarts();
        for (const auto& object : std::exchange(doomed_, {})) {
            if (object && object->Parent()) Delete(*object);
        }
        if (!nextScene_.empty()) ReplaceScene(std::exchange(nextScene_, {}));
    }
}

void Engine::ReplaceScene(const std::string& name) {
    input_.PointerCancel();
    Delete(*scene_);

    // The scene is built asleep, so that whatever wakes finds all of it there.
    scene_ = &stage_.AddLayer(name);
    scene_->SetSiblingIndex(0);
    scene_->SetActive(false);
    const auto scene = std::ranges::find(scenes_, name, [](const auto& entry) { return entry.first; });
    Guard([&] { scene->second(*scene_); });
    scene_->SetActive(true);
}

void Engine::Delete(Object& object) {
    Rescue(object);
    object.Detach().reset();
    std::erase_if(delayedCalls_, [](const DelayedCall& call) { return !call.owner; });
}

void Engine::Rescue(Object& doomed) {
    std::vector<Object*> survivors;
    FindSurvivors(doomed, survivors);
    for (Object* survivor : survivors) {
        survivor->SetActive(false);
        survivor->SetParent(*persistent_);
        for (std::size_t i = 0; i < survivor->components_.size(); ++i) {
            Guard([&] { survivor->components_[i]->OnParentGone(); });
        }
    }
}

}  // namespace ember

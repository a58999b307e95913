#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/DrawList.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Painter.h"
#include "platform/services/Services.h"

namespace ember {

/// The stage and the frame loop. There is one at a time, and making one starts a new run (see PerRun).
/// Destruction and scene loads wait until the running handler or step is over.
class Engine {
public:
    static constexpr float FIXED_STEP = 0.02f;

    using SceneBuilder = std::function<void(Object& root)>;

    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    const Services& GetServices() const { return services_; }
    Input& GetInput() { return input_; }

    void RegisterScene(std::string name, SceneBuilder build);
    /// Registers a scene that is one script, covering the screen.
    template <class Script>
    void RegisterScene(std::string name) {
        RegisterScene(std::move(name),
                      [](Object& root) { root.AddLayer(ClassName<Script>()).template Add<Script>(); });
    }
    /// Replaces the scene once the running handler is over. Of several requests, the last holds.
    void LoadScene(std::string_view name);
    const std::string& SceneName() const { return scene_->name; }

    /// The stage holds three layers, each covering the screen. From the bottom: the scene; what lives for
    /// the whole run; and the device's own dialogs (the store, an advert).
    Object& Stage() { return stage_; }
    Object& SceneRoot() { return *scene_; }
    Object& PersistentLayer() { return *persistent_; }
    Object& SystemLayer() { return *system_; }

    /// One frame: replies, delayed calls, fixed steps, then every component's update.
    void Step(float deltaTime);
    void Pause();
    void Resume();
    bool IsPaused() const { return bPaused_; }
    /// Tells the components that the game is ending in order.
    void Quit();

    void Draw(DrawList& list);

    /// Runs game code from outside the frame loop (a tap, a store's answer) and settles what it asked for.
    void Dispatch(const std::function<void()>& handler);
    /// Runs `handler`, dropping and counting what it throws.
    void Guard(const std::function<void()>& handler);

    std::size_t ObjectCount() const { return stage_.Count(); }
    int ErrorCount() const { return errorCount_; }
    const std::string& LastError() const { return lastError_; }

private:
    friend class Component;
    friend class Object;

    struct DelayedCall {
        Handle<Component> owner;
        double due = 0;
        std::string name;
        std::function<void()> callback;
    };

    void Wake(Component& component);
    void Doom(Object& object);
    void Schedule(Component& owner, float delay, std::function<void()> callback, std::string_view name);
    void Unschedule(const Component& owner, std::string_view name);

    /// The rounds of a frame, to which only the components that have a use for them are called.
    enum class Round { Fixed, Update, Other };
    void Broadcast(Round round, const std::function<void(Component&)>& call);
    void RunDelayedCalls();
    void RunStarts();
    void Settle();
    void ReplaceScene(const std::string& name);
    void Delete(Object& object);
    void Rescue(Object& doomed);

    Services services_;
    Object stage_{"Stage"};
    Object* scene_;
    Object* persistent_;
    Object* system_;
    Input input_{*this};

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::string nextScene_;
    std::vector<Handle<Object>> doomed_;
    std::vector<Handle<Component>> starting_;
    std::vector<DelayedCall> delayedCalls_;
    /// The started components of the active objects, in the order that they are broadcast to: those of each
    /// round, and all.
    std::vector<Component*> fixed_;
    std::vector<Component*> updated_;
    std::vector<Component*> running_;
    /// What a round walks is a copy, as a call may gather them anew; the copies' room is kept for the next.
    std::vector<std::vector<Component*>> roundLists_;
    TreeShape gathered_;
    Painter::Overlays overlays_;

    double time_ = 0;
    double fixedTime_ = 0;
    int depth_ = 0;
    int errorCount_ = 0;
    std::string lastError_;
    bool bPaused_ = false;
};

}  // namespace ember

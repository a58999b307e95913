/*
 * Exercises the scene tree: when components wake, start, update and draw, and how long objects
 * live. Probes write to a log owned by the test, so the order of calls can be compared as a list.
 * Time moves only through Wait, which runs 30 frames and 50 fixed steps a second. Much of it
 * concerns handlers that destroy their own object or leave their scene while still running.
 */
#include <gmock/gmock.h>

#include "platform/PerRun.h"
#include "platform/scene/Painter.h"
#include "platform/widgets/Button.h"
#include "support/StageTest.h"

namespace ember {
namespace {

using ::testing::ElementsAre;
using SceneTest = StageTest;
using Log = std::vector<std::string>;

// Notes its calls under its object's name. The log is held by reference and must outlive the
// probe, which is why tests declare it first.
struct Probe : Component {
    explicit Probe(Log& probeLog) : log(probeLog) {}

    void Note(const std::string& what) { log.push_back(GetObject().name + " " + what); }
    void Awake() override { Note("wakes"); }
    void Start() override { Note("starts"); }
    void OnParentGone() override { Note("is rescued"); }
    void FixedUpdate() override { ++fixedSteps; }
    void Update(float) override {
        ++frames;
        if (onUpdate) onUpdate();
    }

    Log& log;
    std::function<void()> onUpdate;
    int frames = 0;
    int fixedSteps = 0;
};

TEST_F(SceneTest, ComponentsWakeOnceWhenFirstShownAndAllWakeBeforeAnyStarts) {
    Log log;
    Probe* hidden = nullptr;
    engine.RegisterScene("Camp", [&](Object& root) {
        Object& parent = root.Spawn<Probe>("parent", log).GetObject();
        parent.Spawn<Probe>("child", log);
        hidden = &parent.Spawn<Probe>("hidden", log);
        hidden->SetActive(false);
    });
    engine.LoadScene("Camp");
    Wait(1);
    // Children come before their parent in both rounds, and the hidden probe is absent because it
    // has not been shown yet.
    EXPECT_THAT(log, ElementsAre("child wakes", "parent wakes", "child starts", "parent starts"));
    EXPECT_EQ(hidden->GetObject().Path(), "Camp/parent/hidden");

    log.clear();
    // Shown, hidden and shown again before any time passes, yet it wakes and starts once.
    for (const bool bActive : {true, false, true}) hidden->SetActive(bActive);
    Wait(2);
    EXPECT_THAT(log, ElementsAre("hidden wakes", "hidden starts"));
    // Two seconds make 2 x 30 frames and 2 x 50 fixed steps.
    EXPECT_EQ(hidden->frames, 60);
    EXPECT_EQ(hidden->fixedSteps, 100);
}

TEST_F(SceneTest, EachFrameUpdatesWhatIsActiveThenInTheOrderOfTheTree) {
    Log log;
    Log updated;
    const auto spawn = [&](Object& parent, const std::string& name) -> Probe& {
        Probe& probe = parent.Spawn<Probe>(name, log);
        // The name is captured by copy, since the callback runs long after this lambda has
        // returned.
        probe.onUpdate = [&updated, name] { updated.push_back(name); };
        return probe;
    };
    const auto frame = [&] {
        updated.clear();
        Wait(FRAME);
        return updated;
    };
    Probe& a = spawn(Scene(), "a");
    Probe& b = spawn(Scene(), "b");
    Probe& c = spawn(Scene(), "c");
    Object& hidden = Scene().AddChild("hidden");
    hidden.SetActive(false);
    Wait(FRAME);
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));

    b.GetObject().SetSiblingIndex(0);
    EXPECT_THAT(frame(), ElementsAre("b", "a", "c"));
    // Active itself but under a hidden parent, c gets no updates until that parent is shown.
    c.SetParent(hidden);
    EXPECT_THAT(frame(), ElementsAre("b", "a"));
    hidden.SetActive(true);
    EXPECT_THAT(frame(), ElementsAre("b", "a", "c"));

    // Switched off by one that comes before it, a component misses the rest of that frame.
    b.onUpdate = [&] {
        updated.push_back("b");
        a.SetActive(false);
    };
    EXPECT_THAT(frame(), ElementsAre("b", "c"));
    b.onUpdate = [&] { updated.push_back("b"); };
    a.SetActive(true);
    spawn(a.GetObject(), "d");
    // A child follows its parent directly, so d comes before c although it was added last.
    // Destroying a takes d along.
    EXPECT_THAT(frame(), ElementsAre("b", "a", "d", "c"));
    a.GetObject().Destroy();
    EXPECT_THAT(frame(), ElementsAre("b", "c"));

    // One that has a use for only one of the rounds keeps being called to it.
    struct Stepper : Component {
        void FixedUpdate() override { ++steps; }
        int steps = 0;
    };
    const Stepper& stepper = Scene().Spawn<Stepper>();
    Wait(1);
    EXPECT_EQ(stepper.steps, 50);
}

/// A mark drawn in place, and over the whole screen: `x` tells them apart, and `y` the overlay.
struct Mark : Component {
    explicit Mark(float markX) : x(markX) {}
    void Draw(Painter& painter) override { painter.AddOnScreen(At(0)); }
    void DrawOverlay(Painter& painter) override { painter.AddOnScreen(At(OVERLAY)); }
    DrawItem At(float y) const { return {.rect = {x, y, 10, 10}, .color = {1, 1, 1, 1}}; }

    static constexpr float OVERLAY = 100;
    float x;
};

TEST_F(SceneTest, OverlaysAreDrawnOverEverythingByWhatIsActiveInTheOrderOfTheTree) {
    const auto marks = [&] {
        DrawList list;
        engine.Draw(list);
        std::vector<std::pair<float, float>> drawn;
        for (const DrawItem& item : list) drawn.emplace_back(item.rect.x, item.rect.y);
        return drawn;
    };
    using At = std::pair<float, float>;
    constexpr float OVER = Mark::OVERLAY;
    Mark& a = Scene().Spawn<Mark>("a", 1.F);
    Mark& b = Scene().Spawn<Mark>("b", 2.F);
    Scene().AddChild("plain");
    Wait(FRAME);
    EXPECT_THAT(marks(), ElementsAre(At{1, 0}, At{2, 0}, At{1, OVER}, At{2, OVER}));
    // Drawing twice must give the same list, so no overlay is left over from the draw before.
    EXPECT_THAT(marks(), ElementsAre(At{1, 0}, At{2, 0}, At{1, OVER}, At{2, OVER}));

    b.GetObject().SetSiblingIndex(0);
    EXPECT_THAT(marks(), ElementsAre(At{2, 0}, At{1, 0}, At{2, OVER}, At{1, OVER}));
    a.SetActive(false);
    EXPECT_THAT(marks(), ElementsAre(At{2, 0}, At{2, OVER}));
    a.SetActive(true);
    b.GetObject().Spawn<Mark>("c", 3.F);
    // The overlay round walks the same tree order as the first: c belongs to b and precedes a in
    // both.
    EXPECT_THAT(marks(), ElementsAre(At{2, 0}, At{3, 0}, At{1, 0}, At{2, OVER}, At{3, OVER}, At{1, OVER}));
    b.GetObject().Destroy();
    Wait(FRAME);
    EXPECT_THAT(marks(), ElementsAre(At{1, 0}, At{1, OVER}));
}

TEST_F(SceneTest, ASceneOutlivesTheHandlerThatLeavesItAndThenNothingReachesIt) {
    Log log;
    Probe& probe = Scene().Spawn<Probe>("screen", log);
    const Handle<Probe> handle = &probe;
    const auto reply = Bind(&probe, &Probe::Note);
    // The handle, the bound reply and the action all point at the probe but must not keep it
    // alive, nor call it once it is gone.
    const Action action = HANDLER_OF(&probe, Note, "is tapped");
    probe.Invoke(1, [&] { probe.Note("is called late"); });
    probe.onUpdate = [&] {
        // Leaves the scene from inside an update. The probe must stay whole until that handler
        // returns, so the next line can still use it.
        engine.LoadScene("Empty");
        reply("is still there");
    };
    Wait(2);

    reply("gets a reply");
    action.run();
    // The delayed call, the reply and the tap are all missing: they came after the scene had gone
    // and were dropped without an error.
    EXPECT_THAT(log, ElementsAre("screen wakes", "screen starts", "screen is still there"));
    EXPECT_FALSE(handle);
    // Direct use through a dead handle throws, where a bound call is merely ignored.
    EXPECT_THROW(handle->Note("is used"), std::logic_error);
}

TEST_F(SceneTest, WhatAHandlerDestroysVanishesAtOnceAndGoesWhenTheHandlerIsOver) {
    Log log;
    Probe& first = Scene().Spawn<Probe>("first", log);
    Probe& second = Scene().Spawn<Probe>("second", log);
    const Handle<Probe> firstHandle = &first;
    const Handle<Probe> secondHandle = &second;
    Wait(FRAME);
    second.Invoke(1, [&] { log.push_back("late call"); });
    second.onUpdate = [&] { second.Note("runs after its end"); };
    first.onUpdate = [&] {
        // second is next in line for this very frame, so its update must be skipped as well as its
        // delayed call.
        second.GetObject().Destroy();
        first.GetObject().Destroy();
        EXPECT_TRUE(firstHandle && secondHandle) << "nothing is freed under a running handler";
        first.Note("is still whole");
    };
    Wait(FRAME);
    EXPECT_FALSE(firstHandle);
    EXPECT_FALSE(secondHandle);
    Wait(2);
    // Two seconds later the log still ends with first's own note, so neither of the calls waiting
    // on second was made.
    EXPECT_EQ(log.back(), "first is still whole");
    EXPECT_EQ(Scene().Count(), 1u);
}

TEST_F(SceneTest, ASurvivorIsRescuedWithItsChildren) {
    Log log;
    Object& survivor = Scene().AddChild("list").Spawn<Probe>("row", log).GetObject();
    // The list around the row does not survive the load, so the row is taken out and told through
    // OnParentGone. Its label stays alive with it, but inactive.
    survivor.bSurvivesLoads = true;
    const Handle<Object> child = &survivor.AddChild("label");
    LeaveScene();
    ASSERT_TRUE(child);
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ(log.back(), "row is rescued");
}

TEST_F(SceneTest, AnExceptionIsCountedAndCostsNoOtherComponentItsFrame) {
    Log log;
    // Throws an int, which is no std::exception, so catching only the standard type would let it
    // escape.
    Scene().Spawn<Probe>("odd", log).onUpdate = [] { throw 5; };
    Scene().Spawn<Probe>("bad", log).onUpdate = [] { throw std::runtime_error("broken"); };
    const Probe& good = Scene().Spawn<Probe>("good", log);
    Wait(0.1f);
    EXPECT_EQ(good.frames, 3);
    // 0.1 seconds are 3 frames, and two components throw in each: 2 x 3 = 6.
    EXPECT_EQ(engine.ErrorCount(), 6);
    EXPECT_EQ(engine.LastError(), "broken");
}

TEST_F(SceneTest, DelayedCallsRunInOrderOfTimeUnlessCancelled) {
    Log log;
    Probe& probe = Scene().Spawn<Probe>("", log);
    Log calls;
    // Added before the earlier call, so the result shows order by time and not by addition.
    probe.Invoke(2, [&] { calls.push_back("second"); });
    probe.Invoke(1, [&] { calls.push_back("first"); });
    probe.Invoke(
        1, [&] { calls.push_back("cancelled"); }, "Tip");
    probe.CancelInvoke("Tip");
    Wait(1);
    EXPECT_THAT(calls, ElementsAre("first"));
    Wait(1);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(SceneTest, RectanglesFollowPivotAnchorAndScale) {
    Object& parent = Scene().AddChild("parent", {100, 200, 200, 100});
    parent.scale = {2, 2};
    Object& child = parent.AddChild("child", {0, -10, 40, 20});
    child.anchor = child.pivot = {0.5f, 1};
    EXPECT_EQ(parent.ScreenRect(), (Rect{220, 268, 400, 200}));
    // Anchor and pivot are the middle of the top edge. Across: 220 + 2 x (100 - 20) = 380. Down:
    // local y points up, so -10 doubled moves the child 20 below 268, to 288.
    EXPECT_EQ(child.ScreenRect(), (Rect{380, 288, 80, 40}));
    EXPECT_EQ(parent.AddLayer("cover").ScreenRect(), parent.ScreenRect());
    // Local points count from the parent's centre: (440 - 220) / 2 - 100 = 10 across, and 50 -
    // (348 - 268) / 2 = 10 up.
    EXPECT_EQ(parent.ScreenToLocal({440, 348}), (Vec2{10, 10}));
}

TEST(PerRunTest, ANewRunFindsTheFirstValue) {
    PerRun<int> counter{5};
    counter = 9;
    EXPECT_EQ(*counter, 9);
    // A new run discards the 9, so state from one run cannot leak into the next.
    ember::Run::StartNext();
    EXPECT_EQ(*counter, 5);
}

}  // namespace
}  // namespace ember

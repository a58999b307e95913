/*
 * Plays the game by standing in for the player and the machine: it feeds pointer and text input to
 * the engine, steps it frame by frame and notes what it asks of audio and device. A selector leads
 * to an object, which Tap turns into a point for Touch. State holds the clock, the recorder and
 * the optional HTTP wrapper that the game runs on. Whatever needs the engine goes through
 * GetEngine, which throws until Start has made one.
 */
#include "app/drive/Driver.h"

#include "app/Game.h"
#include "app/drive/Aim.h"
#include "app/drive/Selector.h"
#include "backend/render/Renderer.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"

namespace ember {
namespace {

/// How long a tap waits for something that is still sliding or fading to get out of its way.
constexpr int TAP_PATIENCE_FRAMES = 15;
constexpr int DRAG_FRAMES = 6;

/// Counts whole frames, since a sum of thirtieths would fall short of the seconds that it should reach.
struct DriverClock final : Clock {
    double start = 0;
    std::int64_t frames = 0;

    // With a start of 100 and 45 frames counted, this reads 101.5.
    double Now() const override { return start + static_cast<double>(frames) / Driver::FRAMES_PER_SECOND; }
};

// One object serves as both services, so Start passes it twice. Pausing leaves the track's name in
// the effects; stopping clears it.
struct Recorder final : Audio, Device {
    Driver::Effects effects;
    std::string identifier;

    void PlayOneShot(const std::string& clip) override { effects.sounds.push_back(clip); }
    void PlayMusic(const std::string& clip) override { effects.music = clip; }
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopMusic() override { effects.music.clear(); }
    bool IsMusicPlaying() const override { return !effects.music.empty(); }

    std::string Identifier() const override { return identifier; }
    void OpenUrl(const std::string& url) override { effects.openedUrls.push_back(url); }
    void SetFrameRateCap(int) override {}
    void SetVSync(bool) override {}
    std::string ClipboardText() const override { return ""; }
};

}  // namespace

// The game is declared last because it is built on the clock, and so that it is destroyed first,
// while the clock, recorder and wrapper it uses still exist.
struct Driver::State {
    explicit State(const GameOptions& options) : game(options, clock) {}

    // Start and the waits for replies both ask here, so they agree on the client as long as the
    // wrapper is set before Start.
    HttpClient& Http() { return wrapper ? *wrapper : game.GetHttp(); }
    Renderer Render(Engine& engine, Renderer::Quality quality) {
        DrawList list;
        engine.Draw(list);
        Renderer renderer(game.GetArtwork(), quality);
        renderer.Draw(list, ToInt(SCREEN_SIZE.x), ToInt(SCREEN_SIZE.y));
        return renderer;
    }

    DriverClock clock;
    Recorder recorder;
    std::unique_ptr<HttpClient> wrapper;
    Game game;
};

Driver::Driver(const GameOptions& options, double now) : state_(std::make_unique<State>(options)) {
    // The game has been constructed by now, with the clock still at 0; time counts from here on.
    state_->clock.start = now;
    state_->recorder.identifier = state_->game.GetHome().DeviceIdentifier();
}

Driver::~Driver() = default;

void Driver::Set(const std::string& key, const std::optional<std::string>& value) {
    state_->game.GetSettings().Set(key, value);
    state_->game.GetSettings().Flush();
    state_->game.GetSettings().WaitUntilStored();
}

void Driver::Sample(SampleSave sample) {
    Settings& settings = state_->game.GetSettings();
    for (const auto& [key, value] : StoredSettingsOf(sample)) settings.Set(key, value);
    settings.Flush();
    settings.WaitUntilStored();
}

void Driver::WaitUntilStored() {
    state_->game.GetSettings().WaitUntilStored();
}

std::optional<std::string> Driver::Get(const std::string& key) const {
    return state_->game.GetSettings().Get(key);
}

void Driver::WrapHttp(const HttpWrapper& wrap) {
    state_->wrapper = wrap(state_->game.GetHttp());
}

void Driver::Start(const std::function<void(Engine&)>& registry) {
    if (state_->game.GetEngine()) throw std::runtime_error("the game is already running");
    state_->game.Start(state_->recorder, state_->recorder, state_->Http(), registry);
}

void Driver::Quit() {
    state_->game.Quit();
    state_->Http().WaitForReplies();
}

// Rounds up to whole frames: 1.01 seconds is 30.3 frames and runs 31. The slack keeps a product
// just above a whole number, such as 0.1 * 30 in doubles, from costing an extra frame, so that
// gives 3.
void Driver::Wait(double seconds) {
    constexpr double ROUNDING_SLACK = 1e-3;
    // Called for its exception alone, so that even a wait of 0 seconds fails before Start.
    GetEngine();
    for (std::int64_t left = ToInt64(std::ceil(seconds * FRAMES_PER_SECOND - ROUNDING_SLACK)); left > 0;
         --left) {
        // The clock moves first, so the step already sees the time of its own frame.
        ++state_->clock.frames;
        RunFrame();
    }
}

void Driver::Away(double seconds) {
    GetEngine().Pause();
    // The time passes between Pause and Resume without a single frame, so the game meets it as one
    // jump. It goes into the start and leaves the frame count alone.
    state_->clock.start += seconds;
    GetEngine().Resume();
}

double Driver::Now() const {
    return state_->clock.Now();
}

void Driver::Tap(const std::string& selector) {
    const Input& input = GetEngine().GetInput();
    // The object is looked up afresh on each try, since a frame may move or replace it. Something
    // in the way gets 15 frames, half a second of game time, to clear; a selector that matches
    // nothing throws from Find at once.
    for (int waited = 0; waited < TAP_PATIENCE_FRAMES; ++waited) {
        if (const auto point = AimAt(Find(selector), input)) return Touch(*point);
        RunFrame();
    }
    throw std::runtime_error("cannot tap " + selector + ": " + DescribeObstacle(Find(selector), input));
}

void Driver::Touch(Vec2 point) {
    // Press and release reach the input before the same frame runs.
    GetEngine().GetInput().PointerDown(point);
    GetEngine().GetInput().PointerUp(point);
    RunFrame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Input& input = GetEngine().GetInput();
    input.PointerDown(from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // A drag from x = 0 to x = 60 moves through 10, 20 and so on to 60, one step a frame. The
        // last step lands on the target, so the release happens where the pointer already is.
        input.PointerMove(from + (to - from) * (static_cast<float>(frame) / DRAG_FRAMES));
        RunFrame();
    }
    input.PointerUp(to);
    RunFrame();
}

void Driver::Type(const std::string& text) {
    Input& input = GetEngine().GetInput();
    if (!input.Focused()) throw std::runtime_error("no input field has the focus");
    input.Type(text);
    RunFrame();
}

void Driver::Draw() {
    state_->Render(GetEngine(), Renderer::Quality::Quick);
}

void Driver::Shot(const std::string& file) {
    state_->Render(GetEngine(), Renderer::Quality::Exact).Frame().SavePng(file);
}

void Driver::Picture(const std::string& name, const std::string& file) {
    Artwork& artwork = GetArtwork();
    // Asking for a name that has no picture is the caller's mistake, not a sprite that the game lacks.
    if (!artwork.Knows(name)) throw std::runtime_error("there is no picture " + name);
    // The picture is drawn at its own size, which Knows has shown to be there.
    const auto size = artwork.SpriteSize(Sprite(name));
    const Bitmap& picture =
        artwork.Exact({.sprite = Sprite(name)}, Viewport::Nearest(size->x), Viewport::Nearest(size->y));
    if (picture.pixels.empty()) throw std::runtime_error("cannot draw " + name);
    picture.SavePng(file);
    // Comes after saving, because the picture is held by reference.
    artwork.EndFrame(0);
}

Engine& Driver::GetEngine() const {
    if (!state_->game.GetEngine()) throw std::runtime_error("the game has not been started");
    return *state_->game.GetEngine();
}

std::vector<Object*> Driver::FindAll(const std::string& selector) const {
    return Select(GetEngine().Stage(), selector);
}

Object& Driver::Find(const std::string& selector) const {
    const std::vector<Object*> matches = FindAll(selector);
    if (matches.empty()) throw std::runtime_error("nothing matches " + selector);
    return *matches.front();
}

Driver::Effects& Driver::GetEffects() {
    return state_->recorder.effects;
}

Artwork& Driver::GetArtwork() {
    return state_->game.GetArtwork();
}

std::vector<std::string> Driver::UnknownSprites() {
    Artwork& artwork = GetArtwork();
    GetEngine().Stage().ForEachActive([&](const Object& object) {
        // The size is not wanted here: asking for it makes the artwork note a sprite that it
        // lacks, for Unknown to list below.
        if (const auto sprite = SpriteOf(object)) artwork.SpriteSize(Sprite(*sprite));
    });
    return {artwork.Unknown().begin(), artwork.Unknown().end()};
}

// Replies are awaited before the step, so a run does not depend on how fast they come. This leaves
// the clock alone: Wait counts its own frames, and the frames of a tap, drag or typed text do not
// move Now.
void Driver::RunFrame() {
    state_->Http().WaitForReplies();
    GetEngine().Step(1.F / FRAMES_PER_SECOND);
}

}  // namespace ember

/*
 * Plays the game through a driver that is made on first use and thrown away at the end of each
 * run. Between the game and its server sits a client that logs each request, takes the answer from
 * a script or the real server, and delivers it at a later poll. The clock, the home folder, the
 * scripts, the holds and the log live outside the driver, so they carry over from run to run.
 * Options and the time count only for a driver made after they are set.
 */
#include "game/GameTest.h"

#include <map>
#include <set>

#include "app/drive/Commands.h"
#include "app/drive/Selector.h"
#include "backend/net/ReplyQueue.h"
#include "platform/Strings.h"
#include "platform/scene/Engine.h"
#include "support/TempFolder.h"

namespace ember {

struct GameTest::State {
    /// Stands between the game and the server: logs, scripts and holds back.
    class Network final : public HttpClient {
    public:
        Network(State& state, HttpClient& real) : state_(state), real_(real) {}

        // The answer is settled here, at sending; only its delivery waits for Poll. A held request
        // has therefore already reached the server, unless a script kept it away.
        void Send(HttpRequest request, Callback onDone) override {
            // A copy, because a reference into the log would dangle once the vector grows.
            const SentRequest sent = state_.requests.emplace_back(request);
            auto responder = state_.responders.find(sent.endpoint);
            if (responder == state_.responders.end()) responder = state_.responders.find("*");
            // Runs only when called, so a script that never calls it keeps the server out, and one
            // that calls it twice sends the request twice.
            const auto real = [&] { return AskServer(request); };
            const bool bScripted = responder != state_.responders.end();
            onTheWay_.push_back(
                {sent.endpoint, std::move(onDone), bScripted ? responder->second(sent, real) : real()});
        }
        void Poll() override {
            real_.Poll();  // for what the server does between requests
            // Replies are first moved out and only then delivered: a callback that sends a request
            // appends to onTheWay_, which must not happen while erase_if walks it.
            std::erase_if(onTheWay_, [&](const Pending& reply) {
                if (state_.held.contains(reply.endpoint)) return false;
                arrived_.Add(reply.onDone, reply.response);
                return true;
            });
            arrived_.Deliver();
        }
        int InFlight() const override { return static_cast<int>(onTheWay_.size()) + arrived_.Size(); }

    private:
        struct Pending {
            std::string endpoint;
            Callback onDone;
            HttpResponse response;
        };

        // Makes one blocking call of the real client's three steps. The callback writes to a
        // local, so it has to run before the return.
        HttpResponse AskServer(const HttpRequest& request) {
            HttpResponse answer;
            real_.Send(request, [&](const HttpResponse& response) { answer = response; });
            real_.WaitForReplies();
            real_.Poll();
            return answer;
        }

        State& state_;
        HttpClient& real_;
        std::vector<Pending> onTheWay_;
        ReplyQueue arrived_;
    };

    TempFolder home;
    double now = ParseLocalTime("2026-03-15T12:00:00").value();
    std::map<std::string, Responder> responders;
    std::set<std::string> held;
    std::vector<SentRequest> requests;
    // Declared after the scripts, the holds and the log, and so destroyed before them; the network
    // made for it refers to this State.
    std::unique_ptr<Driver> driver;
    // Set by Start, so that a driver made merely to change settings is not checked like a run.
    bool bRunning = false;
};

GameTest::GameTest() : state_(std::make_unique<State>()) {}

GameTest::~GameTest() = default;

void GameTest::TearDown() {
    Quit();
}

Driver& GameTest::GetDriver() {
    if (!state_->driver) {
        // Fixes the folder for later drivers too, which is how stored settings outlast a restart.
        if (options.home.empty()) options.home = state_->home.Path();
        state_->driver = std::make_unique<Driver>(options, state_->now);
        state_->driver->WrapHttp(
            [&](HttpClient& real) { return std::make_unique<State::Network>(*state_, real); });
    }
    return *state_->driver;
}

const std::string& GameTest::Home() const {
    return options.home.empty() ? state_->home.Path() : options.home;
}

// The checks need the living driver and come first. The clock is read after the quit and before
// the reset, so the next driver carries on from there. Without a driver nothing happens, so a
// second call does nothing.
void GameTest::EndRun(bool bInOrder) {
    if (!state_->driver) return;
    if (std::exchange(state_->bRunning, false)) {
        const Engine& engine = state_->driver->GetEngine();
        EXPECT_EQ(engine.ErrorCount(), 0) << "the frame loop dropped an exception: " << engine.LastError();
        EXPECT_EQ(Join(state_->driver->UnknownSprites(), " "), "") << "these sprites have no picture";
    }
    if (bInOrder) state_->driver->Quit();
    state_->now = state_->driver->Now();
    state_->driver.reset();
}

void GameTest::SetTime(const std::string& localTime) {
    // Comes first, because ending a run overwrites the clock with the driver's; a time set earlier
    // would be lost.
    Quit();
    state_->now = ParseLocalTime(localTime).value();
}

void GameTest::Set(const std::string& key, const std::optional<std::string>& value) {
    GetDriver().Set(key, value);
}

std::string GameTest::Get(const std::string& key) {
    return GetDriver().Get(key).value_or("");
}

void GameTest::Start() {
    GetDriver().Start(registry);
    state_->bRunning = true;
}

void GameTest::StartInCamp() {
    Start();
    WaitFor("RoomScene");
    CloseNotices();
}

// Counts anew after each wait, so a notice that follows another is met as well. With three open it
// taps "#2", the last match. The 50th tap is the limit: after it the method throws without looking
// again.
void GameTest::CloseNotices() {
    constexpr int MOST_NOTICES = 50;
    for (int closed = 0; closed < MOST_NOTICES; ++closed) {
        Wait(0.6);
        const int open = Count("popupContainer/OnClose");
        if (open == 0) return;
        Tap("popupContainer/OnClose#" + std::to_string(open - 1));
    }
    throw std::runtime_error("the notices never end");
}

void GameTest::Quit() {
    EndRun(true);
}

void GameTest::Crash() {
    EndRun(false);
}

void GameTest::Restart(double secondsClosed) {
    Quit();
    // Added after Quit has kept the last run's clock and before Start makes a driver with it.
    state_->now += secondsClosed;
    Start();
}

void GameTest::Wait(double seconds) {
    GetDriver().Wait(seconds);
}

void GameTest::WaitFor(const std::string& selector, double seconds) {
    const double deadline = GetDriver().Now() + seconds;
    while (!Exists(selector) && GetDriver().Now() < deadline) Wait(1.0 / Driver::FRAMES_PER_SECOND);
    // Fails if the time ran out without a match; otherwise the result is dropped.
    GetDriver().Find(selector);
}

void GameTest::WaitForTheWriter() {
    GetDriver().WaitUntilStored();
    Wait(1.0 / Driver::FRAMES_PER_SECOND);
}

void GameTest::Away(double seconds) {
    GetDriver().Away(seconds);
}

void GameTest::Tap(const std::string& selector) {
    GetDriver().UnknownSprites();  // notes those of a screen that the tap may close
    GetDriver().Tap(selector);
}

bool GameTest::TryTap(const std::string& selector) {
    try {
        Tap(selector);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void GameTest::Type(const std::string& text) {
    GetDriver().Type(text);
}

void GameTest::Shot(const std::string& file) {
    GetDriver().Shot(file);
}

void GameTest::TypeALineTooLong(const std::string& field) {
    SCOPED_TRACE(field);
    const std::string line = "Fj0 Wq7 ";
    Tap(field);
    // Nine times 8 characters make 72, more than the 64 that the field takes.
    for (int i = 0; i < 9; ++i) Type(line);
    const Rect frame = GetDriver().Find(field).ScreenRect();
    // Checks the drawn field with the caret beside the given glyph: before glyph 0, or after glyph
    // 63, the last. A failed ASSERT leaves only this lambda.
    const auto shows = [&](std::size_t end) {
        DrawList list;
        GetDriver().GetEngine().Draw(list);
        const DrawItem* text = nullptr;
        const DrawItem* caret = nullptr;
        for (const DrawItem& item : list) {
            if (item.kind == DrawItem::Kind::Text && frame.Contains(item.rect.Centre())) text = &item;
            if (item.kind == DrawItem::Kind::Fill && item.rect.width == 2) caret = &item;
        }
        ASSERT_TRUE(text && caret);
        EXPECT_EQ(text->text->glyphs.size(), 64U) << "as many as the field takes";
        EXPECT_EQ(text->text->fontSize, 28) << "the field's own size";
        for (const TextLayout::Glyph& glyph : text->text->glyphs)
            EXPECT_EQ(glyph.pen.y, text->text->glyphs[0].pen.y);
        // What shows of it is within the field, and the caret's end of it shows.
        EXPECT_EQ(frame.Intersection(text->clip), text->clip);
        EXPECT_EQ(frame.Intersection(caret->rect), caret->rect);
        const TextLayout::Glyph& letter = text->text->glyphs[end];
        const float left = text->rect.x + letter.pen.x;
        EXPECT_GE(left, text->clip.x);
        EXPECT_LE(left + letter.advance, text->clip.x + text->clip.width);
        // The caret is 2 wide, so x + 1 is its middle. For a last letter at 100 with an advance of
        // 14, that must lie between 113 and 115.
        EXPECT_NEAR(caret->rect.x + 1, end == 0 ? left : left + letter.advance, 1);
    };
    shows(63);
    GetDriver().GetEngine().GetInput().PressKey(Key::Home);
    shows(0);
    // Backspace deletes before the caret, so the caret must stand at the end again for 64 presses
    // to empty the field.
    GetDriver().GetEngine().GetInput().PressKey(Key::End);
    for (int i = 0; i < 64; ++i) GetDriver().GetEngine().GetInput().PressKey(Key::Backspace);
}

std::string GameTest::Scene() {
    return GetDriver().GetEngine().SceneName();
}

int GameTest::Count(const std::string& selector) {
    return static_cast<int>(GetDriver().FindAll(selector).size());
}

std::vector<std::string> GameTest::Texts(const std::string& selector) {
    Object& root = selector.empty() ? GetDriver().GetEngine().Stage() : GetDriver().Find(selector);
    std::vector<std::string> texts;
    root.ForEachActive([&](const Object& object) {
        if (const auto text = TextOf(object)) texts.push_back(*text);
    });
    return texts;
}

std::string GameTest::Text(const std::string& selector) {
    const std::vector<std::string> texts = Texts(selector);
    if (texts.empty()) throw std::runtime_error(selector + " has no text");
    return texts.front();
}

std::string GameTest::SpriteName(const std::string& selector) {
    std::optional<std::string> sprite;
    GetDriver().Find(selector).ForEachActive([&](const Object& object) {
        if (!sprite) sprite = SpriteOf(object);
    });
    return sprite.value_or("");
}

void GameTest::Reply(const std::string& endpoint, const std::string& body) {
    Reply(endpoint, HttpResponse::Ok(body));
}

void GameTest::Reply(const std::string& endpoint, const HttpResponse& response) {
    Respond(endpoint, [response](const auto&, const auto&) { return response; });
}

void GameTest::Respond(const std::string& endpoint, Responder responder) {
    state_->responders[endpoint] = std::move(responder);
}

void GameTest::ReplyNormally(const std::string& endpoint) {
    state_->responders.erase(endpoint);
}

void GameTest::HoldReplies(const std::string& endpoint) {
    // Replies still pending at the end of a run go with its driver, but the hold stays.
    state_->held.insert(endpoint);
}

void GameTest::ReleaseReplies(const std::string& endpoint) {
    state_->held.erase(endpoint);
}

std::vector<SentRequest>& GameTest::Requests() {
    return state_->requests;
}

}  // namespace ember

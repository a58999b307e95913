#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/drive/Driver.h"
#include "support/SentRequest.h"

namespace ember {

/// Plays the whole game, with its built-in server, on a fresh device and a fixed seed (see docs/driver.md).
/// A step that fails ends the test, and so do an exception that the frame loop dropped and an unknown sprite.
class GameTest : public testing::Test {
protected:
    /// Gets a request and the real server's way of answering it, which it need not call.
    using Responder =
        std::function<HttpResponse(const SentRequest&, const std::function<HttpResponse()>& real)>;

    GameTest();
    ~GameTest() override;
    void TearDown() override;

    /// Before Start. The clock starts at 2026-03-15T12:00:00 unless it is set.
    void SetTime(const std::string& localTime);
    /// No value removes the key.
    void Set(const std::string& key, const std::optional<std::string>& value);
    /// Stores a game in progress, of which Set can then change a part.
    void Sample(SampleSave sample) { GetDriver().Sample(sample); }
    /// Empty for a key that is not stored.
    std::string Get(const std::string& key);

    /// Launches the game, which then wants a Wait to get through its loading scene.
    void Start();
    /// Starts, waits for the camp, and closes the notices that greet the player.
    void StartInCamp();
    /// Closes notices until no more come.
    void CloseNotices();
    /// Quits in order. The stored settings can be changed before the next Start.
    void Quit();
    /// Ends the run without a last save.
    void Crash();
    /// Quits, lets time pass and starts again.
    void Restart(double secondsClosed = 0);

    void Wait(double seconds);
    /// Runs frames until something matches, and fails if that takes longer.
    void WaitFor(const std::string& selector, double seconds = 30);
    /// Until the settings' writer has tried every flush so far, and a frame has seen how it went.
    void WaitForTheWriter();
    void Away(double seconds);
    void Tap(const std::string& selector);
    /// Like Tap, but says whether it worked instead of failing.
    bool TryTap(const std::string& selector);
    void Type(const std::string& text);
    void Shot(const std::string& file);

    std::string Scene();
    bool Exists(const std::string& selector) { return Count(selector) > 0; }
    /// How many objects the selector's last step matches.
    int Count(const std::string& selector);
    /// The texts at and below the selected object, in drawing order; with no selector, of the whole screen.
    std::vector<std::string> Texts(const std::string& selector = "");
    /// The first of those.
    std::string Text(const std::string& selector);
    /// The first sprite at or below the selected object.
    std::string SpriteName(const std::string& selector);

    /// From now on, the endpoint ("shop.php") gives this reply and the server does not hear of the request.
    void Reply(const std::string& endpoint, const std::string& body);
    void Reply(const std::string& endpoint, const HttpResponse& response);
    /// The endpoint "*" stands for all that have no responder of their own.
    void Respond(const std::string& endpoint, Responder responder);
    /// Leaves the endpoint to the server again.
    void ReplyNormally(const std::string& endpoint);
    /// The endpoint's replies stay on their way until they are released.
    void HoldReplies(const std::string& endpoint);
    void ReleaseReplies(const std::string& endpoint);
    /// Everything that was sent since the test began, oldest first.
    std::vector<SentRequest>& Requests();
    std::vector<SentRequest> Requests(const std::string& endpoint) {
        return RequestsTo(Requests(), endpoint);
    }

    /// Types into the field a text far too long for it, and checks that it is shown on one line at the
    /// field's own size, within the field, with the caret in view at its end and at its start. Leaves it
    /// empty.
    void TypeALineTooLong(const std::string& field);

    /// For the rest: Touch, Drag, Find, Now, GetEffects (sounds and links), GetEngine.
    Driver& GetDriver();
    /// The device's folder.
    const std::string& Home() const;

    /// What Start launches.
    std::function<void(Engine&)> registry = RegisterGame;
    /// Takes effect when the driver is next made: before any other call, or after Quit.
    GameOptions options{.seed = 1};

private:
    struct State;

    void EndRun(bool bInOrder);

    std::unique_ptr<State> state_;
};

}  // namespace ember

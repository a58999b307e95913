#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/Registry.h"
#include "app/drive/SampleSave.h"
#include "platform/Geometry.h"

namespace ember {

class Artwork;
class HttpClient;
class Object;

/// Plays the real game without a window, on a clock of its own. The operations are the commands of
/// docs/driver.md; one that fails throws std::runtime_error.
class Driver {
public:
    static constexpr int FRAMES_PER_SECOND = 30;

    /// What the game has asked of the speakers and the system, neither of which the driver passes on.
    struct Effects {
        std::vector<std::string> sounds;
        /// The track that is playing, if any.
        std::string music;
        std::vector<std::string> openedUrls;
    };
    /// Makes a client that stands between the game and its real one.
    using HttpWrapper = std::function<std::unique_ptr<HttpClient>(HttpClient& real)>;

    Driver(const GameOptions& options, double now);
    /// Without Quit before it, this is a crash: nothing more is saved.
    ~Driver();

    /// Stores and flushes, and returns once the value is on the disk.
    void Set(const std::string& key, const std::optional<std::string>& value);
    void Sample(SampleSave sample);
    std::optional<std::string> Get(const std::string& key) const;
    /// Returns once everything flushed so far is on the disk.
    void WaitUntilStored();

    /// Before Start.
    void WrapHttp(const HttpWrapper& wrap);
    void Start(const std::function<void(Engine&)>& registry = RegisterGame);
    void Quit();

    void Wait(double seconds);
    void Away(double seconds);
    double Now() const;

    void Tap(const std::string& selector);
    void Touch(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);

    /// Draws the screen as the window would, for no one to see.
    void Draw();
    void Shot(const std::string& file);
    void Picture(const std::string& name, const std::string& file);

    /// Throws before Start.
    Engine& GetEngine() const;
    /// All that the selector's last step matches.
    std::vector<Object*> FindAll(const std::string& selector) const;
    /// Throws when nothing matches.
    Object& Find(const std::string& selector) const;
    Effects& GetEffects();
    Artwork& GetArtwork();
    /// The sprites without a picture that are on the stage now, were at an earlier call, or have been drawn.
    std::vector<std::string> UnknownSprites();

private:
    struct State;

    void RunFrame();

    std::unique_ptr<State> state_;
};

}  // namespace ember

#pragma once

#include <functional>
#include <string>

#include "platform/Json.h"
#include "platform/scene/Component.h"
#include "ui/Ticker.h"

namespace ember {

class MainThread;
class ServerReply;
struct NotificationData;

/// What the PvP lobby and the four event scenes share. Such a scene asks the server for its status when it
/// starts, shows a main panel from which others open, and catches up with the server by loading itself again.
class EventScene : public Component {
public:
    static constexpr int STATE_INIT = 0;     ///< nothing is shown yet, or the title panel is
    static constexpr int STATE_DEFAULT = 1;  ///< the main panel
    static constexpr int STATE_SHOWING_REWARDS = 2;
    static constexpr int STATE_INSTRUCTIONS = 3;

    int state = STATE_INIT;
    /// The player's standing in a contest and the thresholds of its tiers, which the rewards list reads.
    int eventPoints = 0;
    Json progressRanks;

    /// Leads from a side panel to the main one, and from there to the camp.
    void OnBack();
    void GoToRooms();
    void Reload();

    /// Opens a notice over the scene at once, without a sound.
    void ShowPopup(const NotificationData& notice, std::function<void()> onClose = {});

protected:
    struct Profile {
        const char* statusEndpoint;
        const char* idKey;  ///< the member of the status that holds the event's id
        void (MainThread::*load)();
        bool bTakesNickname = true;
    };

    explicit EventScene(Profile profile) : profile_(profile) {}

    /// Rewrites the labels. Runs when the scene wakes, before there is any status.
    virtual void Refresh() = 0;
    virtual void RefreshEverySecond() { Refresh(); }
    virtual void InitPools() {}
    /// Returns the scene's rows to their pools.
    virtual void Cleanup();

    /// The status of an event, whose id is above 0. A strict read that fails ends in the connection popup,
    /// so read everything before showing anything.
    virtual void OnStatus(const ServerReply& status, int eventID) = 0;
    virtual void OnNoEvent(const ServerReply& /*status*/) { ShowEventIsOver(); }
    /// What back does on a side panel.
    virtual void ReturnToMainPanel() {}

    /// Begins a change of panel. False, with nothing done, when the scene is in that state already.
    bool SwitchTo(int newState);
    /// Keeps the thresholds that a member of the status holds. This is a strict read.
    void ReadProgressRanks(const ServerReply& status, const char* key);

    /// An error popup whose closing goes back.
    void ShowDeadEnd(std::string title, std::string subtitle, std::string text);
    void ShowEventIsOver();
    /// With the refusal sound. It also drops the back guard.
    void ShowConnectionError(std::function<void()> onClose = {});

    void Awake() override;

    TapGuard backCounter;

private:
    void Start() override { Initialize(); }
    void Update(float deltaTime) override;

    void Initialize();
    void OnInitializeSuccess(const ServerReply& status);
    void OnInitializeError();

    Profile profile_;
    Ticker elapsedCounter;
};

}  // namespace ember

/*
 * Runs what the event scenes have in common: pools, the status request, error popups, back and
 * reload. Awake prepares the pools and labels, and Start sends the request, whose reply goes to
 * OnStatus or OnNoEvent of the derived scene. The state and the back guard together decide what a
 * tap on back does.
 */
#include "pvp/scaffold/EventScene.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/pvp/PvpTiers.h"
#include "pvp/lists/PvpLeaderboardItem.h"
#include "pvp/lists/PvpRewardInfoItem.h"
#include "ui/AssetManager.h"

namespace ember {

void EventScene::Awake() {
    // The pools come first, so that they exist before a reply can ask for rows.
    InitPools();
    Refresh();
}

void EventScene::Update(float deltaTime) {
    backCounter.Tick(deltaTime);
    if (elapsedCounter.Tick(deltaTime)) RefreshEverySecond();
}

void EventScene::Initialize() {
    ServerRequest(this, profile_.statusEndpoint)
        .Overlay()
        .Silent()
        .IgnoreError()
        .OnFailure([this](const RequestFailure&) { OnInitializeError(); })
        .Send([this](const ServerReply& status) { OnInitializeSuccess(status); });
}

void EventScene::OnInitializeSuccess(const ServerReply& status) {
    const int eventID = status.Int(profile_.idKey);
    const bool bRewardsWait = status.Int("ur") > 0;

    MainThread& mainThread = MainThread::GetInstance();
    if (profile_.bTakesNickname) mainThread.SetUsername(status.Text("u"));
    // The flag is only ever raised here. A status without waiting rewards does not clear it.
    if (bRewardsWait) mainThread.SetHasUnclaimedRewards(true);

    // An id of 0 or less means that there is no event.
    if (eventID > 0) {
        OnStatus(status, eventID);
    } else {
        OnNoEvent(status);
    }
}

void EventScene::OnInitializeError() {
    // If no panel has opened yet, closing the popup leaves for the rooms, as OnBack does in
    // STATE_INIT.
    ShowConnectionError(Bind(this, &EventScene::OnBack));
}

void EventScene::ReadProgressRanks(const ServerReply& status, const char* key) {
    progressRanks = status.Document(key);
    // Both a missing document and one that does not parse throw, so later readers can count on
    // valid thresholds.
    if (!progressRanks || !PvpTiers::Parse(progressRanks))
        throw MalformedReply("the thresholds are malformed");
}

void EventScene::ShowPopup(const NotificationData& notice, std::function<void()> onClose) {
    MainThread::ShowNotificationPopup(notice, GetObject(), std::move(onClose));
}

void EventScene::ShowDeadEnd(std::string title, std::string subtitle, std::string text) {
    // Drops the back guard. Otherwise OnBack could return early when the popup closes, and the
    // player would stay in a dead scene.
    backCounter.Start(0);
    ShowPopup(MainThread::MakeErrorNotice(std::move(title), std::move(subtitle), std::move(text)),
              Bind(this, &EventScene::OnBack));
}

void EventScene::ShowEventIsOver() {
    AssetManager::PlayClickAltSFX();
    ShowDeadEnd("EVENT IS OVER", "EVENT HAS ENDED", "This event has already ended.");
}

void EventScene::ShowConnectionError(std::function<void()> onClose) {
    backCounter.Start(0);
    AssetManager::PlayClickAltSFX();
    ShowPopup(MainThread::MakeErrorNotice("CONNECTION ERROR", "SERVER IS UNAVAILABLE",
                                          ServerRequest::NEEDS_CONNECTION),
              std::move(onClose));
}

bool EventScene::SwitchTo(int newState) {
    if (state == newState) return false;
    state = newState;
    // Raises the guard again, so that a quick second tap on back does not also leave the panel
    // that has just opened.
    backCounter.Start();
    return true;
}

void EventScene::OnBack() {
    if (backCounter.IsUp()) return;
    if (state == STATE_INIT || state == STATE_DEFAULT) {
        GoToRooms();
    } else {
        ReturnToMainPanel();
    }
    AssetManager::PlayClickSFX();
}

void EventScene::Cleanup() {
    PvpRewardInfoItem::Cleanup();
    PvpLeaderboardItem::Cleanup();
}

void EventScene::GoToRooms() {
    // Cleanup is virtual, so a derived scene's own rows are returned here as well.
    Cleanup();
    MainThread::GetInstance().GoToRoom();
}

// Loads the scene anew through the profile's member function, so its state is built up again from
// a fresh status.
void EventScene::Reload() {
    Cleanup();
    AssetManager::PlayClickSFX();
    (MainThread::GetInstance().*profile_.load)();
}

}  // namespace ember

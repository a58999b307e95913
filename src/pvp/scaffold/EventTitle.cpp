/*
 * Turns a contest's server times into a countdown and a join flow. SetData, or SetComingSoonData
 * for a contest not yet open, has to come before Show, which slides the parts in and makes the
 * panel visible. From then on Update steps the panel's own clock, and Refresh works out text and
 * visibility afresh from the two stored dates. A join passes from OnJoin, by way of the nickname
 * popup when no name is known, to SendJoin, and a positive answer reloads the scene.
 */
#include "pvp/scaffold/EventTitle.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/MathLibrary.h"
#include "platform/Strings.h"
#include "platform/widgets/InputField.h"
#include "pvp/scaffold/EventScene.h"
#include "pvp/scaffold/NewUsernamePopupScript.h"
#include "ui/AssetManager.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

constexpr const char* UNABLE_TO_JOIN = "UNABLE TO JOIN";

std::string Countdown(const std::string& lead, double seconds) {
    return lead + " <color=#00FF00>" + MainThread::formatBigTime(seconds, true) + "</color>";
}

void Rise(TweenHandler& tween, float seconds, float delay) {
    SlideIn(tween, {.offset = {0, -100}, .seconds = seconds, .fadeSeconds = 0.5f, .delay = delay});
}

}  // namespace

void EventTitle::SetData(std::string nickname, int id, double systemTime, double dateStart, double duration) {
    eventID_ = id;
    username = std::move(nickname);
    bComingSoon = false;
    clock_ = {.localTime = MathLibrary::GetNowInSeconds(), .elapsed = 1};  // the first frame takes a step
    // Start and end are both put on the local clock's scale, so that Refresh can compare them with
    // `localTime` directly.
    localDateStart = MathLibrary::AdjustToLocalTime(clock_.localTime, systemTime, dateStart);
    localDateEnd = localDateStart + duration;
    OnDatesKnown(id, localDateStart, duration);
}

void EventTitle::SetComingSoonData() {
    // The flag keeps Show and Update from calling Refresh, which would write a countdown over this
    // text.
    bComingSoon = true;
    joinButton->SetActive(false);
    seasonEndsInText->text = "THIS EVENT IS COMING SOON...";
}

void EventTitle::Show() {
    Rise(*titleBgTweenHandler, 1, 0);
    Rise(*titleBarTweenHandler, 1, 0.5f);
    Rise(*joinButtonTweenHandler, 0.5f, 1);
    if (!bComingSoon) Refresh();
    SetActive(true);
}

void EventTitle::Update(float deltaTime) {
    if (!bComingSoon && clock_.Tick(deltaTime)) Refresh();
}

// The start counts as running and the end as over: with a start at 1000 and an end at 1500, time
// 999 shows one second to go, 1000 brings the join button and 1500 the rewards.
void EventTitle::Refresh() {
    const double now = clock_.localTime;
    const bool bStarted = now >= localDateStart;
    const bool bEnded = bStarted && now >= localDateEnd;
    if (bEnded) {
        seasonEndsInText->text = std::string("<color=#25C254>") + contest_.hasEnded + "</color>";
    } else if (bStarted) {
        seasonEndsInText->text = Countdown(contest_.endsIn, localDateEnd - now);
    } else {
        seasonEndsInText->text = Countdown(contest_.startsIn, localDateStart - now);
    }
    joinButton->SetActive(bStarted && !bEnded);
    rewardsText->SetActive(bEnded);
    listMenuBar->SetActive(bEnded);
    ShowEnded(bEnded);
}

void EventTitle::OnJoin() {
    AssetManager::PlayClickSFX();
    if (HoldsOnlyBlanks(username)) {
        newUsernamePopup->Show(Bind(this, &EventTitle::OnSubmitUsername));
    } else {
        OnJoinWithNoUsername();
    }
}

// Taken when the panel was given a nickname, so the request goes without `u`.
void EventTitle::OnJoinWithNoUsername() {
    SendJoin(JoinRequest());
}

void EventTitle::OnJoinWithUsername() {
    SendJoin(JoinRequest().Param("u", newUsernamePopup->usernameInput->GetText()));
}

ServerRequest EventTitle::JoinRequest() const {
    return ServerRequest(this, contest_.joinEndpoint).Param(contest_.idKey, eventID_);
}

void EventTitle::SendJoin(ServerRequest request) {
    request.Param("d", MainThread::GetInstance().GetPvpTeamDataString())
        .Param("vt", MainThread::VERSION_TAG)
        .Guard(bSubmitting)
        .Overlay()
        .RefusedNotice(UNABLE_TO_JOIN, contest_.refusal)
        .UnreachableNotice({.subtitle = "CAN'T CONNECT TO SERVER",
                            .text = "Please check your internet connection, or try again later."})
        .Send([this](const ServerReply& reply) { OnJoinSuccess(reply); });
}

void EventTitle::OnJoinSuccess(const ServerReply& reply) {
    // A reply can arrive and still refuse; only `s` above 0 counts as joined.
    if (reply.Int("s") > 0) return scene_.Reload();
    MainThread::GetInstance().ShowError(UNABLE_TO_JOIN, contest_.refusal, contest_.joinProblem);
}

}  // namespace ember

/*
 * Shows the quest-map state that the server reports and buys steps along the board. OnStatus fills
 * the counters and opens the map. A tap goes from OnAdvance through the request to TakeStep, which
 * saves what the step brought, then to OnAdvanceSuccess, which sends the marker walking, and ends
 * in OnMoveMarkerComplete with the announcements. The counters are replaced by the server's
 * figures, not added up here, and bMovingForward guards the chain until the marker has arrived.
 */
#include "events/questmap/QuestMapEventSceneScript.h"

#include <algorithm>

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "events/EventWidgets.h"
#include "events/questmap/BlueNodePrize.h"
#include "events/questmap/QuestMapBoard.h"
#include "ui/effects/TapEffects.h"

namespace ember {
namespace {

constexpr const char* MOVE_FAILED = "MOVE FAILED";
constexpr float STEP_SECONDS = 0.5f;

NotificationData MapClearedNotice(int pointsEarned) {
    return {.type = NotificationData::TYPE_DEFAULT,
            .title = "MAP CLEARED",
            .icon = "iconMonsterPower",
            .portait = "newRoomPhoto",
            .subtitle = "GOT +" + std::to_string(pointsEarned) + " EVENT POINTS",
            .description = "Replay the map to keep on scoring more event points and collecting rewards!"};
}

}  // namespace

QuestMapEventSceneScript::Progress::Progress(const ServerReply& reply)
    : eventPoints(reply.Int("p")), nodesCleared(reply.Int("n")), moveTokens(reply.Int("t")) {
    // The price, the marker's node and the end of a lap are worked out from this count, so a
    // negative one is refused before it reaches them.
    if (nodesCleared < 0) throw MalformedReply("the count of nodes is negative");
}

QuestMapEventSceneScript::QuestMapEventSceneScript()
    : EventScene(
          {.statusEndpoint = "qme_status.php", .idKey = "qmeid", .load = &MainThread::GoToQuestMapEvent}) {}

// Progress is read in full before SetProgress stores it, so a malformed one leaves the old
// counters standing. Refresh and RefreshMarker read those counters and must come after.
void QuestMapEventSceneScript::OnStatus(const ServerReply& status, int eventID) {
    ReadProgressRanks(status, "qmepr");
    SetProgress(Progress(status));
    questMapEventID = eventID;
    rewardsListPanels->SetQuestMapEventID(eventID);
    Refresh();
    RefreshMarker();
    ShowMainPanel();
    MainThread::GetInstance().SaveData();
}

void QuestMapEventSceneScript::SetProgress(const Progress& progress) {
    eventPoints = progress.eventPoints;
    nodesCleared = progress.nodesCleared;
    moveTokens = progress.moveTokens;
}

int QuestMapEventSceneScript::GetCurrentCost() const {
    return protocol::MoveCost(nodesCleared);
}

void QuestMapEventSceneScript::Refresh() {
    totalEventPointsText->text = formatLongCurrency(eventPoints);
    totalNodesClearedText->text = formatLongCurrency(nodesCleared);
    totalEventTokensText->text = formatLongCurrency(moveTokens);
    moveTokenCostText->text = std::to_string(GetCurrentCost());
    moveButton_->SetAffordable(moveTokens >= GetCurrentCost());
    const double timeLeft = MainThread::GetInstance().GetQuestMapEventTimeLeft();
    // With no time left the label keeps its text, which is the "ENDED" from Build if no refresh
    // has found time left.
    if (timeLeft > 0) timeLeftText->text = MainThread::formatBigTime(timeLeft);
}

// ---- Panels

void QuestMapEventSceneScript::LightTab(const PushButton* open) {
    theme::LightTab(open, {mapTab_, instructionsTab_, rewardsTab_});
}

// The handler doubles as the panel's identity: comparing addresses shows the panel it belongs to
// and hides the other.
void QuestMapEventSceneScript::OpenPanel(TweenHandler& panel) {
    mainPanel->SetActive(&panel == mainPanelTweenHandler);
    instructionsPanel->SetActive(&panel == instructionsPanelTweenHandler);
    SlideIn(panel, {.offset = {0, -300}});
}

void QuestMapEventSceneScript::ShowMainPanel() {
    LightTab(mapTab_);
    if (SwitchTo(STATE_DEFAULT)) OpenPanel(*mainPanelTweenHandler);
}

void QuestMapEventSceneScript::OnGoToMainPanel() {
    ShowMainPanel();
    rewardsListPanels->Cleanup();
}

void QuestMapEventSceneScript::OnShowInstructions() {
    LightTab(instructionsTab_);
    // Done before the test, so the rewards list is cleaned up even when SwitchTo returns false;
    // the click and the slide are then left out.
    rewardsListPanels->Cleanup();
    if (!SwitchTo(STATE_INSTRUCTIONS)) return;
    AssetManager::PlayClickSFX();
    OpenPanel(*instructionsPanelTweenHandler);
}

void QuestMapEventSceneScript::OnShowProgressionRewards() {
    LightTab(rewardsTab_);
    rewardsListPanels->OnShowProgressRewards();
}

// ---- A step

void QuestMapEventSceneScript::OnAdvance() {
    AssetManager::PlayClickSFX();
    // Spares a request that the known count already rules out. Exactly enough tokens pass, as in
    // Refresh: 15 tokens pay for a step that costs 15.
    if (moveTokens < GetCurrentCost()) {
        return MainThread::GetInstance().ShowError(
            MOVE_FAILED, "NOT ENOUGH MOVE TOKENS",
            "Collect more tokens from hero packs, clearing missions, and joining PVP.");
    }
    ServerRequest(this, "qme_move.php")
        .Param("qmeid", questMapEventID)
        .Guard(bMovingForward)
        .Overlay()
        .Silent()
        .OnFailure([this](const RequestFailure& failure) { OnAdvanceError(failure); })
        .Send(TakeStep, [this](Step step) { OnAdvanceSuccess(std::move(step)); });
}

// The prize is granted here, so that leaving while the marker walks does not forfeit it.
QuestMapEventSceneScript::Step QuestMapEventSceneScript::TakeStep(const ServerReply& reply) {
    // Read first: a negative count throws here, before a prize is granted or anything is saved.
    Step step{.progress = Progress(reply), .pointsEarned = reply.Int("pe")};
    if (reply.Int("ur") > 0) MainThread::GetInstance().SetHasUnclaimedRewards(true);
    if (QuestMapBoard::EndsOnBlue(step.progress.nodesCleared)) step.prize = GrantBlueNodePrize();
    // The server has taken the step and its tokens, so the prize cannot wait for the next tick.
    MainThread::GetInstance().SaveData();
    return step;
}

void QuestMapEventSceneScript::OnAdvanceSuccess(Step step) {
    SetProgress(step.progress);
    pointsEarned = step.pointsEarned;
    prize_ = std::move(step.prize);
    // Keeps OnAdvance guarded through the walk as well; OnMoveMarkerComplete clears it.
    bMovingForward = true;
    // After the last step of a lap NodeAfter already points into the next one, so the marker walks
    // to LAST_NODE first and RefreshMarker moves it on after arrival.
    MoveMarkerTo(QuestMapBoard::EndsLap(nodesCleared) ? QuestMapBoard::LAST_NODE
                                                      : QuestMapBoard::NodeAfter(nodesCleared));
}

void QuestMapEventSceneScript::OnAdvanceError(const RequestFailure& failure) {
    if (failure.kind != RequestFailure::Kind::Refused) return ShowConnectionError();
    MainThread::GetInstance().ShowError(MOVE_FAILED, "UNABLE TO MOVE FORWARD", failure.error);
}

void QuestMapEventSceneScript::SetMarkerAt(int nodeID) {
    // Nodes count from 1. A walk to node 1 asks for a start at node 0, which is raised to 1.
    const int node = std::max(nodeID, 1);
    const Vec2 position = QuestMapBoard::PositionOf(node);
    mapMarkerTweenHandler->SetPos(position.x, position.y);
    mainPanelScrollRect->SetNormalizedPosition({0, QuestMapBoard::ScrollFor(node)});
}

void QuestMapEventSceneScript::RefreshMarker() {
    SetMarkerAt(QuestMapBoard::NodeAfter(nodesCleared));
}

void QuestMapEventSceneScript::MoveMarkerTo(int nodeID) {
    // The walk starts one node back, wherever the marker stood: a walk to node 6 sets off from 5.
    // The view is scrolled to that start, and to the new node when RefreshMarker runs on arrival.
    SetMarkerAt(nodeID - 1);
    const Vec2 target = QuestMapBoard::PositionOf(nodeID);
    mapMarkerTweenHandler->transition = TweenHandler::TRANSITION_EASE_IN_OUT;
    mapMarkerTweenHandler->moveDuration = STEP_SECONDS;
    mapMarkerTweenHandler->SetTargetPos(target.x, target.y);
    mapMarkerTweenHandler->onCompleteCallback = Bind(this, &QuestMapEventSceneScript::OnMoveMarkerComplete);
    AssetManager::PlayWalkingSFX();
}

void QuestMapEventSceneScript::OnMoveMarkerComplete() {
    RefreshMarker();
    const auto onClose = Bind(this, &QuestMapEventSceneScript::RefreshMarker);
    if (QuestMapBoard::EndsLap(nodesCleared)) {
        AssetManager::PlayAchievementAltSFX();
        ShowPopup(MapClearedNotice(pointsEarned), onClose);
    } else {
        DropPoints();
    }
    // Not an alternative to the notice above: by the help text, step 70 is both a fifth step and
    // the end of the lap, so it asks for both popups. prize_ needs no reset, since the next
    // OnAdvanceSuccess overwrites it, with nothing if that step has no prize.
    if (prize_) {
        AssetManager::PlayAchievementSFX();
        ShowPopup(*prize_, onClose);
    }
    bMovingForward = false;
}

void QuestMapEventSceneScript::DropPoints() {
    constexpr float BESIDE = -50;
    constexpr float RISE = 100;
    constexpr float SCALE = 2;
    constexpr float SECONDS = 2;
    // Beside the marker, but never so near an edge of the board that it is cut off once it has grown.
    constexpr float REACH = QuestMapBoard::SIZE.x / 2 - 130;
    const float markerX = mapMarker->position.x;
    // The drop is placed relative to the marker, so the clamped board position is turned back into
    // an offset. With a REACH of 200, a marker at 0 gets -50, while one at -200 would want -250,
    // is held at -200 and gets 0. The board must be at least 260 wide, or the bounds of std::clamp
    // would cross.
    const float x = std::clamp(markerX + BESIDE, -REACH, REACH) - markerX;
    ItemDropScript& drop = ItemDropScript::Take(*mapMarker);
    drop.itemText->style.color = Color::Rgb(0x00FF00);
    drop.Init(x, 0, "iconEventPoints", "+" + std::to_string(pointsEarned), RISE, SCALE, SECONDS);
}

}  // namespace ember

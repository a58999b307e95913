/*
 * Shows the player's standing and the targets, and runs the refresh button. SetTargets fills the
 * rows and starts the clock, whose ticks in Update switch the button between free and paid. A
 * refresh only sends a request and then reloads the lobby, so new targets arrive through
 * SetTargets again.
 */
#include "pvp/lobby/PvpTargetListScript.h"

#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/MathLibrary.h"
#include "pvp/duel/DuelSceneScript.h"
#include "pvp/lobby/PvpListSceneScript.h"
#include "pvp/lobby/PvpTargetItem.h"
#include "ui/TweenHandler.h"

namespace ember {

void PvpTargetListScript::SetStanding(const std::string& username, int points) {
    playerRankInfo_.Show(username, points, pvpListScene.progressRanks);
}

void PvpTargetListScript::SetTargets(int seasonID, const Json& targets, RefreshTerms terms) {
    float y = ITEM_START_Y;
    for (const auto& [key, record] : targets.Members()) {
        PvpTargetItem& row = PvpTargetItem::Take(*currentListCanvas, {0, y});
        if (!row.SetData(record.Text(), pvpListScene.progressRanks)) {
            // A malformed record gives its row back and leaves y alone, so the list has no gap.
            row.HideUI();
            continue;
        }
        row.targetList = this;
        y += ITEM_INTERVAL_Y;
    }
    // After two rows y is -670, and the last row ends at -612 on the canvas. 670 less 52 is 618,
    // which leaves 6 below it, the same gap as between rows. Taking off the canvas's own offset
    // turns this into a height within the content.
    currentListScrollRect->SetContentHeight(-y - PvpTargetItem::HEIGHT / 2 -
                                            currentListCanvasTweenHandler->origPos.y);
    emptyNote_->text = "No camps are in sight.\nRefresh the list to scout for more.";
    // The exact comparison holds because y changes only when a row is kept.
    emptyNote_->SetActive(y == ITEM_START_Y);

    pvpEventID = seasonID;
    refreshCost = terms.cost;
    nextRefresh = terms.nextFreeAt;
    clock_ = {.localTime = MathLibrary::GetNowInSeconds()};
    refreshPaidCostText->text = std::to_string(refreshCost);
    instructionObj->SetActive(true);
    UpdateRefreshButton();
}

void PvpTargetListScript::Show() {
    constexpr auto EASE = TweenHandler::TRANSITION_EASE_IN_OUT;
    currentListScrollRect->ScrollToTop();
    SlideIn(*playerRankInfoBarTweenHandler, {.offset = {0, 400}, .transition = EASE});
    // The delays of 0, 0.25 and 0.5 bring in the bar, the line and the rows one after another.
    SlideIn(*instructionObjTweenHandler, {.offset = {0, 400}, .transition = EASE, .delay = 0.25f});
    SlideIn(*currentListCanvasTweenHandler,
            {.offset = {0, -100}, .transition = EASE, .fadeSeconds = 0.25f, .delay = 0.5f});
    SetActive(true);
}

void PvpTargetListScript::Cleanup() {
    PvpTargetItem::Cleanup();
}

void PvpTargetListScript::Update(float deltaTime) {
    if (clock_.Tick(deltaTime)) UpdateRefreshButton();
}

void PvpTargetListScript::UpdateRefreshButton() {
    // With a free refresh at 1300, a clock at 1240 leaves 60 to wait and the button asks for gems.
    // At 1300 the wait is 0 and it is free.
    const double wait = nextRefresh - clock_.localTime;
    bFreeRefresh = wait <= 0;
    freeRefreshText->SetActive(bFreeRefresh);
    refreshPaidCostText->SetActive(!bFreeRefresh);
    refreshButton_->icon->SetActive(!bFreeRefresh);
    refreshCounterText->text = bFreeRefresh ? "AVAILABLE NOW" : "FREE IN " + MainThread::formatBigTime(wait);
}

void PvpTargetListScript::OnRefresh() {
    // SendRefresh hands this flag to the request as its guard, so a second tap meanwhile sends
    // nothing.
    if (bSubmitting) return;
    if (bFreeRefresh) {
        OnNormalRefresh();
    } else {
        OnPaidRefresh();
    }
}

void PvpTargetListScript::OnNormalRefresh() {
    SendRefresh(RefreshRequest());
}

void PvpTargetListScript::OnPaidRefresh() {
    MainThread& mainThread = MainThread::GetInstance();
    // Exactly enough gems will do. Too few end here, without a request.
    if (mainThread.GetGems() < refreshCost) {
        return mainThread.ShowError("REFRESH ERROR", "NOT ENOUGH GEMS",
                                    "You don't have enough gems to refresh your target list.");
    }
    SendRefresh(RefreshRequest().Param("p", "1"));
}

ServerRequest PvpTargetListScript::RefreshRequest() const {
    return ServerRequest(this, "pvp_refresh.php").Param("pvpeid", pvpEventID);
}

// The new targets, the new wait and the gems all come with the next status.
void PvpTargetListScript::SendRefresh(ServerRequest request) {
    request.Guard(bSubmitting)
        .Overlay()
        .RefusedNotice("REFRESH ERROR", "FAILED TO REFRESH TARGETS")
        .Send([this](const ServerReply&) { pvpListScene.Reload(); });
}

void PvpTargetListScript::Recon(const std::string& targetData) {
    // The text belongs to the tapped row, so it is read before GoToPvpDuel returns the rows to
    // their pool. A record that is turned down leaves the player in the lobby.
    if (DuelSceneScript::GetPvpBattleData().SetData(targetData, pvpEventID, pvpListScene.progressRanks))
        pvpListScene.GoToPvpDuel();
}

}  // namespace ember

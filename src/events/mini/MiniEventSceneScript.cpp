/*
 * Runs the mini event screen, from the status reply to the exchange of items for points. OnStatus
 * stores the reply, then updates the numbers, dresses the screen for the current kind and starts
 * the bar's intro. The kind and its item are looked up from MainThread's mini event type whenever
 * they are needed, so the scene holds no copy of them.
 */
#include "events/mini/MiniEventSceneScript.h"

#include <algorithm>

#include "core/MainThread.h"
#include "core/ServerReply.h"
#include "data/MathLibrary.h"
#include "events/mini/MiniEventKind.h"
#include "events/mini/MiniEventPointMarkerScript.h"
#include "platform/Strings.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace ember {
namespace {

int CurrentItemID() {
    return MiniEventSceneScript::GetEventItemID(MainThread::GetInstance().GetMiniEventType());
}

}  // namespace

MiniEventSceneScript::MiniEventSceneScript()
    : EventScene({.statusEndpoint = "me_status.php", .idKey = "meid", .load = &MainThread::GoToMiniEvent}),
      exchange_({.endpoint = "me_exchange.php",
                 .idKey = "meid",
                 .pointsName = "REWARD POINTS",
                 .advice = "Collect more to redeem your rewards!"}) {}

void MiniEventSceneScript::OnStatus(const ServerReply& status, int eventID) {
    // All fields are set before anything is drawn: Refresh needs the points, and ShowExchangePanel
    // the ID, the rewards and the completed flag.
    miniEventID = eventID;
    progressRewards = status.Document("mepr");
    eventPoints = status.Int("p");
    bEventComplete = eventPoints >= MAX_REWARD_POINTS;
    Refresh();
    ShowExchangePanel();
    MainThread::GetInstance().SaveData();
    // Build left the card hidden, so it has to be shown for the intro to be seen.
    progressBarAnimator->SetActive(true);
    progressBarAnimator->Play("progressBarIntro");
}

void MiniEventSceneScript::OnNoEvent(const ServerReply& /*status*/) {
    ShowDeadEnd("CONNECTION ERROR", "THIS EVENT IS OVER", "Come back later for more events and rewards!");
}

// Without points the bar still shows a sliver of 0.01. 3000 points fill half of it, and anything
// from 6000 up fills it whole. The cast keeps the division from being done in integers, which
// would give 0 for anything below 6000.
float MiniEventSceneScript::BarShare() const {
    constexpr float SLIVER = 0.01f;
    return std::clamp(static_cast<float>(eventPoints) / BAR_POINTS, SLIVER, 1.0f);
}

void MiniEventSceneScript::Refresh() {
    // Capped like the bar, so 7000 points read as 6000.
    totalEventPointsText->text = formatLongCurrency(std::min(eventPoints, BAR_POINTS));
    totalEventItemsText->text = formatLongCurrency(ItemExchange::ItemsHeld(CurrentItemID()));
    exchangeListTotalItemsText->text = totalEventItemsText->text;
    totalGemsText->text = formatShortCurrency(MainThread::GetInstance().GetGems());
    pointsBarProgress->fillAmount = BarShare();
    // Reaching a milestone exactly is enough for its check mark.
    for (MiniEventPointMarkerScript* marker : pointMarkers_)
        marker->SetIsRedeemed(eventPoints >= marker->GetPoints());
    RefreshExpiryTime();
}

void MiniEventSceneScript::RefreshExpiryTime() {
    const double timeLeft = MainThread::GetInstance().GetMiniEventTimeLeft();
    // Once no time is left, the label keeps its last text.
    if (timeLeft > 0) exchangePanelTimeLeftLabel->text = "ENDS IN " + formatBigTime(timeLeft, true);
}

void MiniEventSceneScript::ShowExchangePanel() {
    backCounter.Start();
    const MiniEventKind& kind = MiniEventKind::Of(MainThread::GetInstance().GetMiniEventType());
    eventNameText->text = kind.title;
    itemNameText_->text = ToUpper(ItemDB::GetInstance().GetItemData(CurrentItemID())->name);
    // The offer and the totals strip get the same pictures in one assignment, so they cannot
    // differ.
    eventItemImage->sprite = topBarEventItemIcon->sprite = kind.itemIcon;
    offerPointsImage_->sprite = topBarPointsIcon->sprite = kind.pointsIcon;
    tiledBg->color = pointsBarProgress->color = MathLibrary::HexToColor(kind.color);
    BuildKindPanel(kind);

    ongoingEventPanel->SetActive(!bEventComplete);
    completedEventPanel->SetActive(bEventComplete);
    for (std::size_t i = 0; i < pointMarkers_.size(); ++i) {
        // Rewards are keyed from "r0", in the order of the milestones.
        pointMarkers_[i]->SetData(miniEventID, progressRewards["r" + std::to_string(i)].Text());
    }
}

void MiniEventSceneScript::OnExchangeItems() {
    // Refresh updates the count of items behind the popup. It does not set the points, which
    // change on screen when OnStatus has run again.
    exchange_.Send(this, miniEventID, CurrentItemID(), [this](const NotificationData& notice) {
        ShowPopup(notice, Bind(this, &EventScene::Reload));
        Refresh();
    });
}

}  // namespace ember

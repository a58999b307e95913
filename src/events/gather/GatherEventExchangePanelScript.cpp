/*
 * Runs the panel on which Fireworks are exchanged for event points. Show restarts the list and the
 * slides, and a tap on the button sends the whole stock through ItemExchange. The scene must set
 * the event's id before that tap.
 */
#include "events/gather/GatherEventExchangePanelScript.h"

#include "core/MainThread.h"
#include "platform/widgets/ScrollView.h"
#include "pvp/scaffold/EventScene.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

constexpr int FIREWORKS = ItemDB::ITEM_ID_EVENT_ITEM_FIREWORKS;

}  // namespace

GatherEventExchangePanelScript::GatherEventExchangePanelScript(EventScene& scene)
    : gatherEventScene(scene),
      exchange_({.endpoint = "ge_exchange.php",
                 .idKey = "geid",
                 .pointsName = "EVENT POINTS",
                 .advice = "Gather more from event missions."}) {}

void GatherEventExchangePanelScript::Show() {
    constexpr auto EASE = TweenHandler::TRANSITION_EASE_IN_OUT;
    exchangeListScrollRect->ScrollToTop();
    // The instructions start first and the offer follows a quarter of a second later.
    SlideIn(*instructionObjTweenHandler, {.offset = {0, 400}, .transition = EASE, .delay = 0.25f});
    SlideIn(*exchangeListCanvasTweenHandler,
            {.offset = {0, -100}, .transition = EASE, .fadeSeconds = 0.25f, .delay = 0.5f});
    Refresh();
    SetActive(true);
}

void GatherEventExchangePanelScript::Refresh() {
    // Even a fraction lights the badge, since it can be exchanged as a whole item.
    exchangeNoticeBadge->SetActive(MainThread::GetInstance().GetItemQty(FIREWORKS) > 0);
}

void GatherEventExchangePanelScript::OnExchangeItems() {
    exchange_.Send(this, gatherEventID, FIREWORKS, [this](const NotificationData& notice) {
        MainThread::ShowNotificationPopup(notice, GetObject(), Bind(&gatherEventScene, &EventScene::Reload));
        // The stock has already been reduced when this callback runs, so the badge follows the new
        // quantity.
        Refresh();
    });
}

}  // namespace ember

#pragma once

#include "events/ItemExchange.h"
#include "platform/scene/Component.h"

namespace ember {

class EventScene;
class Label;
class ScrollView;
class TweenHandler;

/// The gather event's main panel: how it is played, and the exchange of Fireworks for points.
class GatherEventExchangePanelScript : public Component {
public:
    /// The scene keeps these two up to date.
    Label* exchangeListTotalItemsText = nullptr;
    Label* exchangePanelTimeLeftLabel = nullptr;

    explicit GatherEventExchangePanelScript(EventScene& scene);

    void SetGatherEventID(int id) { gatherEventID = id; }
    void Show();
    void OnExchangeItems();

private:
    void Build() override;
    void Refresh();

    EventScene& gatherEventScene;
    ScrollView* exchangeListScrollRect = nullptr;
    Object* exchangeNoticeBadge = nullptr;
    TweenHandler* instructionObjTweenHandler = nullptr;
    TweenHandler* exchangeListCanvasTweenHandler = nullptr;

    int gatherEventID = 0;
    ItemExchange exchange_;
};

}  // namespace ember

/*
 * Holds the state of the screen on which items are exchanged for milestone rewards. The widget
 * pointers are null until Build has filled them, and the event's ID, rewards and completed flag
 * mean nothing until OnStatus has stored them.
 */
#pragma once

#include <array>

#include "data/items/ItemDB.h"
#include "data/protocol/Events.h"
#include "events/ItemExchange.h"
#include "pvp/scaffold/EventScene.h"

namespace ember {

class Animator;
class Image;
class Label;
class MiniEventPointMarkerScript;
struct MiniEventKind;

/// A mini event: the items of its kind are exchanged for points, up to three milestones.
class MiniEventSceneScript : public EventScene {
public:
    // The event counts as complete from here on, which relies on the milestones being in rising
    // order.
    static constexpr int MAX_REWARD_POINTS = protocol::MINI_EVENT_MILESTONES.back();

    MiniEventSceneScript();

    static int GetEventItemID(int miniEventType) { return ItemDB::GetEventItemID(miniEventType); }

    void OnExchangeItems();

private:
    /// The bar runs on a little past the last milestone.
    static constexpr int BAR_POINTS = 6000;

    void Build() override;
    void BuildProgressBar();
    void BuildOutcomes();
    void BuildKindPanel(const MiniEventKind& kind);

    void OnStatus(const ServerReply& status, int eventID) override;
    void OnNoEvent(const ServerReply& status) override;
    void Refresh() override;
    // Only the countdown changes by itself, so the rest is not redone each second.
    void RefreshEverySecond() override { RefreshExpiryTime(); }
    void RefreshExpiryTime();
    void ShowExchangePanel();
    // Both Refresh and the intro use this, so the animation stops where Refresh would put the bar.
    float BarShare() const;

    Image* tiledBg = nullptr;
    Label* eventNameText = nullptr;
    Label* itemNameText_ = nullptr;
    Label* totalEventPointsText = nullptr;
    Label* totalEventItemsText = nullptr;
    Label* exchangeListTotalItemsText = nullptr;
    Label* totalGemsText = nullptr;
    Label* exchangePanelTimeLeftLabel = nullptr;
    Image* eventItemImage = nullptr;
    Image* offerPointsImage_ = nullptr;
    Image* topBarPointsIcon = nullptr;
    Image* topBarEventItemIcon = nullptr;
    Image* pointsBarProgress = nullptr;
    Animator* progressBarAnimator = nullptr;
    // Sized by the table of milestones, and marker i shows milestone i and reward "r" + i.
    std::array<MiniEventPointMarkerScript*, protocol::MINI_EVENT_MILESTONES.size()> pointMarkers_{};
    Object* ongoingEventPanel = nullptr;
    Object* completedEventPanel = nullptr;

    Json progressRewards;
    int miniEventID = 0;
    // Worked out in OnStatus alone, so a Refresh does not swap the outcome panels.
    bool bEventComplete = false;
    ItemExchange exchange_;
};

}  // namespace ember

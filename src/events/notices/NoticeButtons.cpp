/*
 * Decides which notice buttons the camp shows, what they picture and where a tap leads. Each Check
 * reads the current state and shows or hides its button, and all but the sale's then find their
 * place in the column. A place depends on the buttons above, so these must have been checked
 * first. Taps leave through the current camp view.
 */
#include "events/notices/NoticeButtons.h"

#include "core/MainThread.h"
#include "data/MathLibrary.h"
#include "data/heroes/HeroDB.h"
#include "data/protocol/Events.h"
#include "store/BuyGemsPanel.h"
#include "store/RandomDealGemsMenuItem.h"
#include "ui/popups/BasicPopupScript.h"

namespace ember {
namespace {

struct WeeklyEvent {
    bool (MainThread::*isRunning)() const;
    const char* icon;
    void (CampView::*open)();
};

// Should two run at once, the first has the button.
// clang-format off
constexpr WeeklyEvent WEEKLY_EVENTS[] = {
    {&MainThread::HasGatherEvent,   "gatherNoticeIcon",   &CampView::GoToGatherEvent},
    {&MainThread::HasScavengeEvent, "scavengeNoticeIcon", &CampView::GoToScavengeEvent},
    {&MainThread::HasQuestMapEvent, "questMapNoticeIcon", &CampView::GoToQuestMapEvent},
};
// clang-format on

const WeeklyEvent* RunningWeeklyEvent() {
    for (const WeeklyEvent& event : WEEKLY_EVENTS) {
        if ((MainThread::GetInstance().*event.isRunning)()) return &event;
    }
    // With null, Check hides the button and OnTap does nothing.
    return nullptr;
}

}  // namespace

void NoticeButton::TakePlace() {
    // Climbs past hidden buttons to the nearest visible one and goes one step below it. Three
    // visible buttons stand at -165, -250 and -335; if the second is hidden, the third moves up to
    // -250. With nothing visible above, the button takes the first place.
    const NoticeButton* shown = above_;
    while (shown && !shown->GetObject().IsActiveSelf()) shown = shown->above_;
    GetObject().position = {COLUMN_X, shown ? shown->GetObject().position.y + STEP_Y : FIRST_Y};
}

// Without a current room, the tap has no effect.
void NoticeButton::LeaveCamp(void (CampView::*wayOut)()) {
    if (CampView* camp = MainThread::GetInstance().GetCurrentRoom()) (camp->*wayOut)();
}

// ---- The sale

void SaleNoticeButtonScript::Check() {
    // The deal's number selects the picture below, so a negative one hides the button, as do the
    // tutorial and the lack of a deal.
    const int deal = RandomDealGemsMenuItem::GetRandomDealItemID();
    if (MainThread::GetInstance().IsTutorialMode() || !BuyGemsPanel::HasRandomDeal() || deal < 0) {
        return SetActive(false);
    }
    buttonImage->sprite = Sprite::Numbered("saleNoticeIcon", deal);
}

void SaleNoticeButtonScript::OnTap() {
    LeaveCamp(&CampView::GoToShop);
}

// ---- PvP

void PvpEventNoticeButtonScript::Check() {
    // The time is stored so that every test in this check, and a later tap, judges the same
    // moment. A tap therefore opens what the button shows.
    now = MathLibrary::GetNowInSeconds();
    const DateTime today = DateTime::FromSeconds(now);
    *CURRENT_EVENT_STARTS_ON = today.StartOfMonth().ToSeconds();
    *CURRENT_EVENT_ENDS_ON = today.StartOfNextMonth().ToSeconds();
    // A month without an icon has no limited event, and the button then falls back on the season.
    const Sprite monthIcon = HeroDB::GetPvpEventIcon(today.month);
    bHasPvpEvent = static_cast<bool>(monthIcon);

    const MainThread& mainThread = MainThread::GetInstance();
    SetActive(!mainThread.IsTutorialMode() && (IsLimitedEventOn() || mainThread.GetPvpTimeLeft() > 0));
    TakePlace();
    eventIcon->sprite = IsLimitedEventOn() ? monthIcon : "pvpNoticeIcon";
    // Outside a limited event the notice texts keep their old values, which OnTap does not read.
    if (!IsLimitedEventOn()) return;
    eventNotice = HeroDB::GetPvpEventNotice(today.month);
    eventName = HeroDB::GetPvpEventName(today.month);
    eventDesc = HeroDB::GetPvpEventDesc(today.month, today.year);
}

// The end is exclusive: an event in March runs from the start of 1 March up to, but not including,
// the start of 1 April.
bool PvpEventNoticeButtonScript::IsLimitedEventOn() const {
    return bHasPvpEvent && now >= *CURRENT_EVENT_STARTS_ON && now < *CURRENT_EVENT_ENDS_ON;
}

void PvpEventNoticeButtonScript::OnTap() {
    // It captures nothing, so the popup can call it without depending on this button.
    const auto goToLobby = [] { LeaveCamp(&CampView::GoToPvpList); };
    if (!IsLimitedEventOn()) return goToLobby();

    AssetManager::PlayClickSFX();
    BasicPopupScript& popup =
        MainThread::MakeNotificationPopup(NotificationData::TYPE_DEFAULT, "LIMITED EVENT NOTICE!",
                                          "iconTrophy", eventNotice, eventName, eventDesc);
    popup.SetParent(*MainThread::GetInstance().popupContainer);
    popup.popupPortrait->SetNativeSize();
    popup.SetActive(true);
    // The popup's "don't show" button serves as the way back here.
    popup.dontShowButton->SetActive(true);
    popup.dontShowButtonText->text = "Back";
    popup.confirmButtonText->text = "JOIN PVP";
    popup.Show(goToLobby);
}

// ---- The event of the week

void RandomEventNoticeButtonScript::Check() {
    const WeeklyEvent* event = RunningWeeklyEvent();
    // The old picture stays when no event runs, since the button is about to be hidden.
    if (event) eventIcon->sprite = event->icon;
    SetActive(event != nullptr);
    TakePlace();
}

void RandomEventNoticeButtonScript::OnTap() {
    // The table is searched again, so a tap after the event has ended does nothing, and one after
    // a change opens the event that runs now.
    if (const WeeklyEvent* event = RunningWeeklyEvent()) LeaveCamp(event->open);
}

// ---- The mini event

void MiniEventNoticeButtonScript::Check() {
    const MainThread& mainThread = MainThread::GetInstance();
    const int type = mainThread.GetMiniEventType();
    // Types count from 0 and pictures from 1, so type 0 takes picture 1 and type 4 picture 5. A
    // type outside the range leaves the picture as it was.
    if (type >= 0 && type < protocol::MINI_EVENT_KINDS) {
        eventIcon->sprite = Sprite::Numbered("miniEventNoticeIcon", type + 1);
    }
    SetActive(mainThread.HasMiniEvent());
    TakePlace();
    // Set at once, since Update would wait for its ticker.
    RefreshExpiryTime();
}

void MiniEventNoticeButtonScript::Update(float deltaTime) {
    // The ticker is not advanced while there is no mini event.
    if (MainThread::GetInstance().HasMiniEvent() && elapsedCounter.Tick(deltaTime)) RefreshExpiryTime();
}

void MiniEventNoticeButtonScript::RefreshExpiryTime() {
    expiryText->text = MainThread::formatBigTime(MainThread::GetInstance().GetMiniEventTimeLeft(), true);
}

void MiniEventNoticeButtonScript::OnTap() {
    LeaveCamp(&CampView::GoToMiniEvent);
}

}  // namespace ember

/*
 * Runs the camp's event figures. Each subclass supplies a picture and two member pointers, one for
 * the time left and one for the way into the event, so the countdown and the tap need no branches
 * by event.
 */
#include "events/notices/EventBoss.h"

#include "core/MainThread.h"
#include "platform/widgets/Label.h"

namespace ember {

GatherEventBoss::GatherEventBoss()
    : Pooled({"gatherEventBoss", &MainThread::GetGatherEventTimeLeft, &CampView::GoToGatherEvent}) {}

QuestMapEventBoss::QuestMapEventBoss()
    : Pooled({"questMapEventBoss", &MainThread::GetQuestMapEventTimeLeft, &CampView::GoToQuestMapEvent}) {}

ScavengeEventBoss::ScavengeEventBoss()
    : Pooled({"scavengeEventBoss", &MainThread::GetScavengeEventTimeLeft, &CampView::GoToScavengeEvent}) {}

void EventBoss::Update(float deltaTime) {
    // The text is rebuilt only when the ticker fires, not in every frame.
    if (!elapsed.Tick(deltaTime)) return;
    const double timeLeft = (MainThread::GetInstance().*event_.timeLeft)();
    // The last fraction of a second, such as 0.5, already counts as ended.
    endsInText->text = timeLeft < 1 ? "EVENT HAS ENDED" : "ENDS " + MainThread::formatBigTime(timeLeft, true);
}

void EventBoss::OnTap() {
    if (CampView* camp = MainThread::GetInstance().GetCurrentRoom()) (camp->*event_.open)();
}

}  // namespace ember

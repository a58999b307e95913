/*
 * Works out the clock's visibility, heading and time afresh on each call, so the countdown moves
 * only when `Refresh` is called again.
 */
#include "core/SeasonClock.h"

#include "core/MainThread.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Label.h"

namespace ember {

void SeasonClock::Refresh() {
    const MainThread& mainThread = MainThread::GetInstance();
    const double startsIn = mainThread.GetPvpDateStart() - MathLibrary::GetNowInSeconds();
    const double endsIn = mainThread.GetPvpTimeLeft();
    pvpTimeContainer->SetActive(startsIn > 0 || endsIn > 0);
    // A start still ahead takes precedence, even when `endsIn` is positive too.
    pvpTimeLabelText->text = startsIn > 0 ? "NEW SEASON IN" : "SEASON ENDS IN";
    pvpTimeLeftText->text = startsIn > 0 ? formatBigTime(startsIn, true) : formatBigTime(endsIn);
}

}  // namespace ember

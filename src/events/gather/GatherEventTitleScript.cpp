/*
 * Fits the common event title to the gather event with its endpoint and texts. The dates go to
 * MainThread, from which the scene reads the time left.
 */
#include "events/gather/GatherEventTitleScript.h"

#include "core/MainThread.h"
#include "events/gather/GatherEventSceneScript.h"

namespace ember {

// The scene is kept by its own type because the rewards button calls a method of that class.
GatherEventTitleScript::GatherEventTitleScript(GatherEventSceneScript& scene)
    : EventTitle(scene,
                 {.joinEndpoint = "ge_join.php",
                  .idKey = "geid",
                  .refusal = "UNABLE TO JOIN EVENT",
                  .joinProblem =
                      "There was a problem enountered when trying to join the event. Please try again later.",
                  .startsIn = "THIS EVENT STARTS IN",
                  .endsIn = "THIS EVENT ENDS IN",
                  .hasEnded = "THIS EVENT HAS ENDED"}),
      gatherEventScene(scene) {}

void GatherEventTitleScript::OnDatesKnown(int id, double localStart, double duration) {
    MainThread::GetInstance().SetGatherEventDateStart(id, localStart, duration);
}

void GatherEventTitleScript::ShowEnded(bool bEnded) {
    // False hides the stamp again.
    eventOverImage->SetActive(bEnded);
}

}  // namespace ember

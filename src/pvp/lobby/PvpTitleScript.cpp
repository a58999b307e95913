/*
 * Gives the shared title panel the join endpoint and the wording of the tournament, and passes on
 * the season's dates.
 */
#include "pvp/lobby/PvpTitleScript.h"

#include "core/MainThread.h"
#include "pvp/lobby/PvpListSceneScript.h"

namespace ember {

// The lobby is kept here as its own type as well, because Build binds the rewards button to one of
// its methods.
PvpTitleScript::PvpTitleScript(PvpListSceneScript& lobby)
    : EventTitle(lobby, {.joinEndpoint = "pvp_join.php",
                         .idKey = "pvpeid",
                         .refusal = "UNABLE TO JOIN TOURNAMENT",
                         .joinProblem = "There was a problem enountered when trying to join the tournament. "
                                        "Please try again later.",
                         .startsIn = "NEW SEASON STARTS IN",
                         .endsIn = "THIS SEASON ENDS IN",
                         .hasEnded = "THE TOURNAMENT HAS ENDED"}),
      pvpList(lobby) {}

void PvpTitleScript::OnDatesKnown(int /*id*/, double localStart, double duration) {
    // MainThread takes the start in local time. The id plays no part in this.
    MainThread::GetInstance().SetPvpDateStart(localStart, duration);
}

}  // namespace ember

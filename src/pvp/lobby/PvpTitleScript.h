#pragma once

#include "pvp/scaffold/EventTitle.h"

namespace ember {

class PvpListSceneScript;

/// What the lobby shows to a player who is not in a running season.
class PvpTitleScript : public EventTitle {
public:
    explicit PvpTitleScript(PvpListSceneScript& lobby);

private:
    void Build() override;
    void OnDatesKnown(int id, double localStart, double duration) override;

    PvpListSceneScript& pvpList;
};

}  // namespace ember

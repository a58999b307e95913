#pragma once

#include "pvp/scaffold/EventTitle.h"

namespace ember {

class GatherEventSceneScript;

/// What the gather event shows until the player has joined it.
class GatherEventTitleScript : public EventTitle {
public:
    explicit GatherEventTitleScript(GatherEventSceneScript& scene);

private:
    void Build() override;
    void OnDatesKnown(int id, double localStart, double duration) override;
    void ShowEnded(bool bEnded) override;

    GatherEventSceneScript& gatherEventScene;
    Object* eventOverImage = nullptr;
};

}  // namespace ember

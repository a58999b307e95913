#pragma once

#include "heroes/roster/HeroTile.h"

namespace ember {

class HeroSceneScript;

/// One position of the team. Its attack bonus counts the team's powers and the player's research.
class HeroTeamMemberItem : public Component {
public:
    explicit HeroTeamMemberItem(HeroSceneScript& scene) : heroScene(scene) {}

    void SetHeroID(int id);
    void SetEmptyHero();
    void OnTap();

private:
    void Build() override;

    HeroSceneScript& heroScene;
    int heroID = 0;
    HeroTile tile_;
    Label* vacancy_ = nullptr;
};

}  // namespace ember

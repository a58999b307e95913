#pragma once

#include <array>
#include <string>

#include "data/heroes/TeamData.h"
#include "heroes/HeroBadge.h"
#include "platform/scene/Component.h"

namespace ember {

/// One half of the duel's screen: a camp's name, health, team and report.
class DuelSide : public Component {
public:
    enum class Who { Player, Target };

    /// Where the lead heroes stand: this far from the middle, with their feet at that height.
    static constexpr Vec2 STANCE{165, -135};

    /// 1 for the player, who looks to the right, and -1 for the target.
    const float facing;
    /// For the result animations: the lead hero, whose position is (0, 0) at rest, and its picture.
    Object* fighter = nullptr;
    Image* hero1 = nullptr;
    Label* status = nullptr;

    explicit DuelSide(Who who) : facing(who == Who::Player ? 1 : -1), who_(who) {}

    void SetCamp(const std::string& username, int tier, const std::array<int, TeamData::POSITIONS>& heroIDs);
    void SetHitsTaken(int hits);

private:
    void Build() override;
    void BuildHealth(Object& plate, const std::string& name);
    void Update(float deltaTime) override;

    Who who_;
    Label* usernameText = nullptr;
    Label* tierText = nullptr;
    Image* healthBar = nullptr;
    Image* healthLost_ = nullptr;  ///< drains behind the bar after a hit
    std::array<HeroBadge, TeamData::POSITIONS - 1> reserves_;
    float breath_ = 0;
};

}  // namespace ember

#pragma once

#include "platform/Color.h"
#include "platform/scene/Component.h"

namespace ember {

class ExploreScript;
class Image;
class Label;
struct QuestData;

/// What a slot's row and an offer's row both show of a mission.
class QuestRow : public Component {
public:
    Handle<ExploreScript> exploreScript;

protected:
    struct RarityLook {
        int rarity;
        const char* background;
        const char* caption;
        Color color;
    };

    /// Null for an unknown rarity.
    static const RarityLook* FindLook(int rarity);

    void BuildBackground();
    void BuildMission(Object& parent);
    /// Shows `questData` at `attackPower`: its name, level, class, power and picture.
    void ShowMission();

    const QuestData* questData = nullptr;
    double attackPower = 0;  ///< the monster's
    int successChance = 0;

    Image* buttonBg = nullptr;
    Image* monsterPic = nullptr;
    Image* classIcon = nullptr;
    Label* nameText = nullptr;
    Label* timeText = nullptr;
    Label* attackPowerText = nullptr;
    Label* successChanceText = nullptr;
};

}  // namespace ember

#pragma once

#include "platform/scene/Component.h"

namespace ember {

class HeroDetailsItem;
class Label;
class PushButton;
class TokenSceneScript;

/// The one hero that the server sells outright, dearer with every copy.
class HeroForHirePanel : public Component {
public:
    explicit HeroForHirePanel(TokenSceneScript& scene) : tokenScene(scene) {}

    /// Shows the stored offer.
    void InitHeroForHire();
    /// The time that is left, and whether the player can pay.
    void Refresh();
    int GetCost() const { return heroForHireCost; }

private:
    void Build() override;

    TokenSceneScript& tokenScene;
    HeroDetailsItem* heroForHirePortrait = nullptr;
    Label* copiesLeftText = nullptr;
    Label* heroForHireCostText = nullptr;
    Label* heroForHireTimeLeftText = nullptr;
    PushButton* heroForHireBuyButton = nullptr;
    Object* heroForHireSoldOut = nullptr;
    Object* heroForHireNotice = nullptr;
    Label* heroName_ = nullptr;
    Label* heroKind_ = nullptr;
    int heroForHireCost = 0;
};

}  // namespace ember

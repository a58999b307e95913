#pragma once

#include "heroes/HeroDataPopup.h"

namespace ember {

class HeroSceneScript;

/// The roster's own hero card, with a button that puts the hero into the team. It is never pooled.
class HeroAssignPopup : public HeroDataPopup {
public:
    Object* assignButton = nullptr;

    explicit HeroAssignPopup(HeroSceneScript& scene) : heroScene(scene) {}

    void OnAssign();
    void HideUI() override { SetActive(false); }

private:
    void BuildContents() override;

    HeroSceneScript& heroScene;
};

}  // namespace ember

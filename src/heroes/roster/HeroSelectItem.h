#pragma once

#include "heroes/roster/HeroTile.h"
#include "ui/Pooled.h"

namespace ember {

class HeroAssignPopup;

/// An owned hero in the roster's grid.
class HeroSelectItem : public Pooled<HeroSelectItem> {
public:
    static constexpr int POOL_SIZE = 16;

    Handle<HeroAssignPopup> heroAssignPopup;

    void SetHeroID(int id);
    void ShowHeroData();
    void OnTap();

private:
    void Build() override;

    int heroID = 0;
    HeroTile tile_;
};

}  // namespace ember

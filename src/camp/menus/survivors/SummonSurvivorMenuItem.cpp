#include "camp/menus/survivors/SummonSurvivorMenuItem.h"

#include "camp/RoomScript.h"
#include "camp/menus/survivors/SummonSurvivorPopup.h"

namespace ember {

void SummonSurvivorMenuItem::Refresh() {
    ShowPossible(SummonSurvivorPopup::HasAnyRadio());
}

void SummonSurvivorMenuItem::PurchaseUpgrade() {
    AssetManager::PlayClickSFX();
    if (RoomScript* camp = RoomScript::Current()) camp->ShowSummonPopup();
}

}  // namespace ember

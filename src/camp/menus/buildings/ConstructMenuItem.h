#pragma once

#include "ui/Pooled.h"
#include "ui/theme/PushButton.h"

namespace ember {

struct BuildingData;
class ConstructPopup;

/// One building in the construction popup. A locked one keeps its name and looks to itself.
class ConstructMenuItem : public Pooled<ConstructMenuItem> {
public:
    static constexpr int POOL_SIZE = 4;

    Handle<ConstructPopup> constructPopup;

    /// Whether it takes more new colonies than the player has founded.
    static bool IsLocked(const BuildingData& building);
    /// In materials, in the current camp.
    static double PriceOf(const BuildingData& building);

    void SetBuildingID(int buildingID);
    void Refresh();
    void PurchaseUpgrade();

private:
    void Build() override;
    void ShowOffer();
    void ShowLocked();

    Image* portrait = nullptr;
    Image* buildingNameBar = nullptr;
    Label* buildingNameText = nullptr;
    Label* buildingDescText = nullptr;
    Image* bonusIcon = nullptr;
    Label* bonusText = nullptr;
    Label* costText = nullptr;
    PushButton* upgradeButton = nullptr;

    const BuildingData* buildingData = nullptr;
};

}  // namespace ember

#pragma once

namespace ember {

/// The camp screen, as the controller and the other screens know it. RoomScript implements it.
class CampView {
public:
    /// Every frame: the seconds gathered towards the next tick, and the ticks towards the next materials.
    virtual void UpdateFillBarLength(float elapsed, int materialTicks) = 0;
    virtual void AddFoodTextDrop(double food) = 0;
    virtual void AddMaterialTextDrop(double materials) = 0;
    virtual void Refresh() = 0;
    virtual void RefreshFood() = 0;
    virtual void RefreshUpgradeSurvivorPanel() = 0;

    // The ways out that the notice buttons and the event figures take.
    virtual void GoToQuests() = 0;
    virtual void GoToShop() = 0;
    virtual void GoToPvpList() = 0;
    virtual void GoToGatherEvent() = 0;
    virtual void GoToQuestMapEvent() = 0;
    virtual void GoToScavengeEvent() = 0;
    virtual void GoToMiniEvent() = 0;

protected:
    ~CampView() = default;
};

}  // namespace ember

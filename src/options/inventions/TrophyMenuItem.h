#pragma once

#include "ui/Pooled.h"

namespace ember {

class Image;
class Label;
class PushButton;
class TrophyPanel;
struct TrophyData;

/// The row of one invention. Its button upgrades it or, while the panel is in recycle mode, recycles it.
class TrophyMenuItem : public Pooled<TrophyMenuItem> {
public:
    static constexpr int POOL_SIZE = 1;

    Handle<TrophyPanel> trophyPanel;

    /// The id must be an invention's.
    void SetTrophyID(int id);
    void Refresh();
    void OnPurchase();
    void OnUpgrade();
    void OnRecycle();

private:
    void Build() override;
    void ShowPower();
    void ShowPrice();

    int trophyID = 1;
    int trophyLevel = 0;
    const TrophyData* data = nullptr;
    double upgradeCost = 0;

    Label* trophyNameText = nullptr;
    Label* levelText = nullptr;
    Label* scopeText = nullptr;
    Label* description = nullptr;
    Label* powerText = nullptr;
    Image* powerIcon = nullptr;
    Label* upgradeCostText = nullptr;
    Image* upgradeCostIcon = nullptr;
    PushButton* upgradeButton = nullptr;
};

}  // namespace ember

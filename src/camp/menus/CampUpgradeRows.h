#pragma once

#include "camp/menus/MenuRow.h"
#include "ui/Pooled.h"

// The three rows that buy a camp's growth. They keep no state: each reads the current camp afresh.

namespace ember {

/// Claims the camp's next piece of land, for materials, once no ruin is left standing.
class UpgradeExpansionMenuItem : public Pooled<UpgradeExpansionMenuItem, MenuRow> {
public:
    static constexpr int POOL_SIZE = 1;

    void Refresh();
    void PurchaseUpgrade();

private:
    void Build() override;
    bool IsPossible() const;

    Label* descText = nullptr;
};

/// Makes room for one more survivor, for food.
class UpgradePopulationMenuItem : public Pooled<UpgradePopulationMenuItem, MenuRow> {
public:
    static constexpr int POOL_SIZE = 1;

    void Refresh();
    void PurchaseUpgrade();

private:
    void Build() override;

    Label* popText = nullptr;
};

/// Founds the next camp, for materials, and goes there. It hides itself once that camp exists.
class UnlockNewRoomMenuItem : public Pooled<UnlockNewRoomMenuItem, MenuRow> {
public:
    static constexpr int POOL_SIZE = 1;

    void Refresh();
    void PurchaseUpgrade();

private:
    void Build() override;
    int NextRoomID() const;
    bool IsPossible() const;
};

}  // namespace ember

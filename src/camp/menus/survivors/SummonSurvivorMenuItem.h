#pragma once

#include "camp/menus/MenuRow.h"
#include "ui/Pooled.h"

namespace ember {

/// The row that opens the radio calls, shown while the camp has room.
class SummonSurvivorMenuItem : public Pooled<SummonSurvivorMenuItem, MenuRow> {
public:
    static constexpr int POOL_SIZE = 1;

    void Refresh();
    void PurchaseUpgrade();

private:
    void Build() override;
};

}  // namespace ember

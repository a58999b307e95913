#pragma once

#include "missions/rows/QuestRow.h"
#include "ui/Pooled.h"

namespace ember {

/// A mission on offer. The chance that it works out is the one that the mission is started and rolled with.
class AvailableQuestMenuItem : public Pooled<AvailableQuestMenuItem, QuestRow> {
public:
    static constexpr int POOL_SIZE = 5;

    static const QuestData* RollForMonster(double estimatedAttackPower);

    /// `attackPow` is the monster's, which the mission's highest level may cut down.
    void SetData(const QuestData& quest, double attackPow, double playerAttackPower);
    void OnTap();

private:
    void Build() override;

    Label* rarityText = nullptr;
    Label* energyCostText = nullptr;
    Image* startFace_ = nullptr;
};

}  // namespace ember

#pragma once

#include "missions/rows/QuestRow.h"
#include "ui/Pooled.h"
#include "ui/Ticker.h"

namespace ember {

/// One of the board's slots: empty, counting down, or waiting to be claimed.
class ActiveQuestMenuItem : public Pooled<ActiveQuestMenuItem, QuestRow> {
public:
    static constexpr int POOL_SIZE = 5;

    /// In seconds, never below 0.
    static float GetTimeLeft(double timeEnd);

    void SetQuestNumberID(ExploreScript& board, int slot);
    void Refresh();
    void SetData(const QuestData& quest, double attackPow, int chance);

    void OnExplore();
    void OnClaim();

private:
    void Build() override;
    void Update(float deltaTime) override;

    int questNumberID = 0;
    float timeLeft = 0;
    Ticker updateCounter;

    Object* emptyInfoObj = nullptr;
    Object* activeInfoObj = nullptr;
    Object* claimButton = nullptr;
    Label* questNumberText = nullptr;
    Label* progressText = nullptr;
    Object* journey_ = nullptr;  ///< in the claim button's place while the mission runs
    Image* journeyBar_ = nullptr;
};

}  // namespace ember

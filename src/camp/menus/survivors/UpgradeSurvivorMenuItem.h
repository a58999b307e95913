#pragma once

#include <optional>
#include <string>

#include "camp/menus/MenuRow.h"
#include "camp/menus/survivors/SurvivorFigures.h"
#include "data/ResourceColors.h"
#include "ui/Pooled.h"

namespace ember {

class TweenHandler;

/// One survivor's row, which buys levels for food.
class UpgradeSurvivorMenuItem : public Pooled<UpgradeSurvivorMenuItem, MenuRow>,
                                public ResourceColors,
                                private SurvivorFigures {
public:
    static constexpr int POOL_SIZE = 12;
    /// The multiplier that stands for "as many levels as the next perk takes".
    static constexpr int UP_TO_NEXT_PERK = -1;

    /// `number` is the row's place in the list, from 1.
    void SetSurvivorData(int number, const SurvivorData& data);
    /// Runs for every row on every tap, so it keeps its figures and prices until their basis changes.
    void Refresh();
    void PurchaseUpgrade();
    void OnShowDetails();

    void FlashFader();
    void HideFader();
    void Reset();

private:
    static constexpr Tone upgradeButtonMid = Tone::Gold;

    /// What the row's figures and prices were worked out for.
    struct Basis {
        unsigned economyRevision;
        int multiplier;
        bool bBoosted;
        bool operator==(const Basis&) const = default;
    };

    void Build() override;
    void OnHandOut() override { Reset(); }
    void OnRecall() override { Reset(); }

    void ShowFigures(const SurvivorData& survivor);
    void ShowPrices(const SurvivorData& survivor);
    Tone ButtonTone() const;
    double Price(const SurvivorData& survivor, int fromLevel, int levels) const;
    double LevelsWanted(const SurvivorData& survivor) const;

    Image* bar = nullptr;
    TweenHandler* faderTweenHandler = nullptr;

    int index = 0;
    std::string survivorID_;
    std::optional<Basis> basis_;
    bool bAtCap_ = false;
    double oneLevelPrice_ = 0;
    double shownPrice_ = 0;
};

}  // namespace ember

/*
 * Runs one survivor's row: it shows the figures and the price of the next batch of levels, sets
 * the buy button's tone and carries out the purchase. The row keeps only the survivor's ID, filled
 * by SetSurvivorData, and looks the data up on each call, since the survivor may be gone by then.
 * Figures and prices are redrawn when their basis changes, while the tone, which depends on food,
 * is worked out on every Refresh.
 */
#include "camp/menus/survivors/UpgradeSurvivorMenuItem.h"

#include "camp/RoomScript.h"
#include "camp/menus/CurrentCamp.h"
#include "core/MainThread.h"
#include "platform/Numbers.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/TweenHandler.h"

namespace ember {
namespace {

constexpr float FLASH_ALPHA = 0.5f;
constexpr float FLASH_SECONDS = 0.15f;
/// What the perk mode offers to a survivor who has every perk.
constexpr int LEVELS_PAST_LAST_PERK = 100;

bool HasEveryPerk(const SurvivorData& survivor) {
    return survivor.GetNextPerkLevelReq() == SurvivorData::NO_PERK;
}

// At level 7 with the next perk at 10, the perk mode offers 3 levels; below level 1 it offers just
// one.
int LevelsOffered(const SurvivorData& survivor, int multiplier) {
    if (multiplier != UpgradeSurvivorMenuItem::UP_TO_NEXT_PERK) return multiplier;
    if (survivor.level < 1) return 1;
    // NO_PERK is a marker, not a level, so it must not reach the subtraction.
    return HasEveryPerk(survivor) ? LEVELS_PAST_LAST_PERK : survivor.GetNextPerkLevelReq() - survivor.level;
}

}  // namespace

void UpgradeSurvivorMenuItem::SetSurvivorData(int number, const SurvivorData& data) {
    index = number;
    survivorID_ = data.survivorID;
    // An empty basis differs from every real one, so Refresh must redraw even if the row last
    // showed the same economy and multiplier.
    basis_.reset();
    Refresh();
}

void UpgradeSurvivorMenuItem::Refresh() {
    const SurvivorData* survivor = mainThread.GetSurvivorData(survivorID_);
    if (!survivor) return;

    const Basis basis{mainThread.GetEconomyRevision(), mainThread.GetUpgradePanelMultiplier(),
                      mainThread.IsBoosted()};
    // The new basis is stored before the two calls, because both read basis_.
    if (std::exchange(basis_, basis) != basis) {
        ShowFigures(*survivor);
        ShowPrices(*survivor);
    }
    upgradeButton->SetTone(ButtonTone());
}

void UpgradeSurvivorMenuItem::ShowFigures(const SurvivorData& survivor) {
    ShowSurvivor(survivor, basis_->bBoosted ? std::optional(mainThread.GetBoostMultiplier()) : std::nullopt);
    survivorNameText->text.insert(0, std::to_string(index) + ". ");
    bar->color = survivor.IsLeader() ? SurvivorData::NAME_COLOR_LEADER : survivor.GetRarityColor();
}

void UpgradeSurvivorMenuItem::ShowPrices(const SurvivorData& survivor) {
    oneLevelPrice_ = Price(survivor, survivor.level, 1);
    shownPrice_ = Price(survivor, survivor.level, LevelsOffered(survivor, basis_->multiplier));
    bAtCap_ = CurrentCamp().GetMaxSurvivorLevel() <= survivor.level;
    costText->text = bAtCap_ ? "MAX" : formatShortCurrency(shownPrice_);
}

// With food 50, a shown price of 100 and a one-level price of 10 give the middle tone: a tap still
// buys something.
Tone UpgradeSurvivorMenuItem::ButtonTone() const {
    if (bAtCap_) return upgradeButtonOff;
    if (mainThread.GetFood() >= shownPrice_) return upgradeButtonOn;
    return mainThread.GetFood() >= oneLevelPrice_ ? upgradeButtonMid : upgradeButtonOff;
}

double UpgradeSurvivorMenuItem::Price(const SurvivorData& survivor, int fromLevel, int levels) const {
    return survivor.GetCost(fromLevel, mainThread.GetCurrentRoomID(), levels);
}

double UpgradeSurvivorMenuItem::LevelsWanted(const SurvivorData& survivor) const {
    const int multiplier = mainThread.GetUpgradePanelMultiplier();
    const double offered = LevelsOffered(survivor, multiplier);
    // Past the last perk, the perk mode goes on buying well beyond the levels whose price it shows.
    return multiplier == UP_TO_NEXT_PERK && HasEveryPerk(survivor) ? survivor.level + offered : offered;
}

void UpgradeSurvivorMenuItem::PurchaseUpgrade() {
    const SurvivorData* survivor = mainThread.GetSurvivorData(survivorID_);
    if (!survivor) return;
    const double belowCap = CurrentCamp().GetMaxSurvivorLevel() - survivor->level;
    if (belowCap <= 0) return AssetManager::PlayClickAltSFX();

    // The cap applies before the conversion: at level 95 of 100, x10 asks for 5.
    const int wanted = ToInt(std::min(LevelsWanted(*survivor), belowCap));
    int bought = 0;
    double total = 0;
    for (; bought < wanted; ++bought) {
        // Levels are priced one by one until the food runs out: with food 50 and prices 10, 12, 14
        // and 16, the fourth would bring the total to 52, so 3 are bought for 36.
        const double withNext = total + Price(*survivor, survivor->level + bought, 1);
        if (withNext > mainThread.GetFood()) break;
        total = withNext;
    }
    if (bought == 0) return;

    AssetManager::PlayBuySFX();
    mainThread.AddFood(-total);
    mainThread.UpgradeSurvivor(survivorID_, bought);
    FlashFader();
    RedrawCamp();
}

void UpgradeSurvivorMenuItem::OnShowDetails() {
    AssetManager::PlayClickAltSFX();
    const SurvivorData* survivor = mainThread.GetSurvivorData(survivorID_);
    if (RoomScript* camp = RoomScript::Current(); camp && survivor) camp->ShowSurvivorDetails(*survivor);
}

void UpgradeSurvivorMenuItem::FlashFader() {
    faderTweenHandler->SetTargetAlpha(FLASH_ALPHA, FLASH_SECONDS);
    faderTweenHandler->onCompleteCallback = Bind(this, &UpgradeSurvivorMenuItem::HideFader);
}

void UpgradeSurvivorMenuItem::HideFader() {
    faderTweenHandler->SetTargetAlpha(0, FLASH_SECONDS);
}

void UpgradeSurvivorMenuItem::Reset() {
    // The callback goes first, so that a flash cut short cannot call HideFader on a row already
    // handed back.
    faderTweenHandler->onCompleteCallback = nullptr;
    faderTweenHandler->Stop();
    faderTweenHandler->SetAlpha(0);
}

}  // namespace ember

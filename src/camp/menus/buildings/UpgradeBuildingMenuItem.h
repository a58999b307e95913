#pragma once

#include <string>

#include "camp/menus/MenuRow.h"
#include "data/camp/Tile.h"
#include "ui/Pooled.h"
#include "ui/Ticker.h"

namespace ember {

struct BuildingData;
struct Message;
class UpgradeBuildingMenuPanel;

/// One tile's row. Its button upgrades, speeds up, collects or, on a ruin, chooses what to build.
class UpgradeBuildingMenuItem : public Pooled<UpgradeBuildingMenuItem, MenuRow> {
public:
    static constexpr int POOL_SIZE = 4;

    Handle<UpgradeBuildingMenuPanel> buildingsMenuPanel;
    Handle<Tile> tile;

    /// Writes the bonus of a level, and perhaps the next one's. A ruin has none, and changes nothing.
    static void SetBonusDetails(const BuildingData& building, int buildingLevel, Image& icon, Label& text,
                                bool bShowNextLevel);
    /// Makes the tile's construction, if it has one, ready to be collected.
    static void FinishNow(Tile& site);

    /// `number` is shown before the name.
    void SetTile(int number, Tile& shown);
    void Refresh();
    void RefreshProgressBar();
    bool IsConstructing() const { return tile->buildingEndTime > 0 || IsNewBuilding(); }
    /// Whether a construction has finished, so that the row, once refreshed, carries a notice.
    bool IsReadyToCollect() const;
    int GetBuildingLevel() const { return tile->buildingLevel; }

    void PurchaseUpgrade();
    void CheckMiniEvent(bool bNewBuilding);

    /// In gems. The last three minutes are free.
    int GetSpeedUpCost() const;
    void ShowSpeedUpConfirm();
    void SpeedUp();
    void SpeedUpComplete();

    void ShowBuildingInfo();
    void OnDemolish(int notificationType);
    void Demolish();

private:
    static constexpr Tone upgradeButtonComplete = Tone::Gold;
    static constexpr Tone upgradeButtonReplace = Tone::Orange;
    static constexpr Tone upgradeButtonRush = Tone::Blue;

    enum class Work { Idle, Running, Finished };

    void Build() override;
    void Update(float deltaTime) override;
    /// The button shows a price under its caption, or else a word under its icon.
    void ShowPrice(Tone tone, std::string price);
    void ShowWord(Tone tone, Sprite icon, std::string word);
    void ShowTimer(bool bShown);

    Work GetWork() const;
    /// The building going up on a ruin, or else the one that stands.
    int ShownBuildingID() const;
    bool IsNewBuilding() const { return tile->buildingIDReplace != 0; }
    bool IsRuin() const;
    bool CanSpeedUp() const;
    double SecondsLeft() const;
    double UpgradePrice() const;
    Message About(std::string title, std::string desc) const;

    void StartUpgrade();
    void Collect();
    void OnBuildingChanged();

    Image* portrait = nullptr;
    Label* buildingNameText = nullptr;
    Label* buildingDescText = nullptr;
    Label* levelText = nullptr;
    Image* bonusIcon = nullptr;
    Label* bonusText = nullptr;
    Image* costIcon = nullptr;
    Label* timeLeftText = nullptr;
    Object* progressBar = nullptr;
    Image* progressFillBar = nullptr;

    int index = 0;
    /// The building that is shown: the one going up on a ruin, or else the one that stands.
    const BuildingData* buildingData = nullptr;
    Ticker elapsedCounter;
};

}  // namespace ember

#pragma once

#include <string>
#include <vector>

#include "options/OptionsPanel.h"

namespace ember {

class TrophyMenuItem;
struct RequestFailure;

/// The inventions: built and upgraded with Chemical X, and recycled for a fee in gems.
class TrophyPanel : public OptionsPanel {
public:
    /// The rows' buttons recycle in place of upgrading.
    bool bRecycleMode = false;

    /// The Chemical X that the player's next invention costs.
    static double GetNextTrophyCost();

    using OptionsPanel::OptionsPanel;

    void ShowUI() override;
    /// Makes the rows anew.
    void Init();

    void OnAddNewTrophy();
    void AddNewTrophy();
    void OnUpgradeTrophy(int trophyID, int level, const std::string& trophyName, double cost,
                         TrophyMenuItem& trophyItem);
    void UpgradeTrophy();
    TrophyMenuItem* GetTrophyMenuItem() const { return upgradeTrophyItem.Get(); }
    void OnToggleRecycle();
    void OnRecycleTrophy(int trophyID, int level, const std::string& trophyName);
    void RecycleTrophy();
    /// Tells the player that `cost` is more than they have. The subtitle begins with `need`.
    void RefuseForChemicals(const char* title, const char* need, double cost);

private:
    static constexpr float START_Y = -275;
    static constexpr float INTERVAL_Y = -180;
    static constexpr float SCROLL_PADDING = 525;
    /// The list is never shorter than this many rows.
    static constexpr std::size_t MIN_ROWS = 4;

    void Build() override;
    void OnPurchaseRecycleError(const RequestFailure& failure);
    void RefreshRows();
    void SetRecycleMode(bool bOn);
    void DescribeMode();
    void ShowChemicals();
    void Confirm(const char* title, std::string subtitle, std::string question,
                 void (TrophyPanel::*onConfirm)());

    // What the open question is about.
    int upgradeTrophyID = 0;
    double upgradeTrophyCost = 0;
    Handle<TrophyMenuItem> upgradeTrophyItem;

    bool bSubmitting = false;
    std::vector<Handle<TrophyMenuItem>> trophyItems;

    Label* totalChemicalsText = nullptr;
    Label* totalGemsText = nullptr;
    Label* totalTrophiesText = nullptr;
    Label* descriptionText = nullptr;
    Label* newTrophyCostText = nullptr;
    PushButton* buyTrophyButton = nullptr;
    Object* newTrophyNoticeBadge = nullptr;
    PushButton* recycleButton_ = nullptr;
    Object* emptyNote_ = nullptr;
    Label* completeNote_ = nullptr;
};

}  // namespace ember

/*
 * Declares the panel that owns the state of the research screen: which class is shown and which of
 * its techs is chosen. Start runs Init once and then ShowUI, which opens on the leader class.
 * After that, each change of class or selection, and each upgrade, redraws from those two fields.
 */
#pragma once

#include <array>
#include <vector>

#include "data/survivors/SurvivorData.h"
#include "platform/scene/Component.h"

namespace ember {

class CustomDropdown;
class Image;
class Label;
class PushButton;
class ScrollView;
class TechMenuItemScript;
class TweenHandler;
struct TechProgress;

/// The research scene: one class's tree of techs, and a box that describes and researches the chosen one.
class TechMenuPanelScript : public Component {
public:
    // Stands for no selection. It can't match a node, whose ID is built from an index and a class
    // that both count from 0.
    static constexpr int NO_TECH = -1;

    void ShowUI();
    void SetClassType(int classType);
    void Refresh();
    void ShowTechDetails(int techID);

    // These go through the dropdown instead of calling SetClassType, so that the dropdown learns
    // of the choice as well.
    void SetClassTypeLeader() { SelectTab(SurvivorData::CLASS_LEADER); }
    void SetClassTypeHarvester() { SelectTab(SurvivorData::CLASS_HARVESTER); }
    void SetClassTypeBuilder() { SelectTab(SurvivorData::CLASS_BUILDER); }
    void SetClassTypeGuardian() { SelectTab(SurvivorData::CLASS_GUARDIAN); }
    void SetClassTypeScavenger() { SelectTab(SurvivorData::CLASS_SCAVENGER); }
    void OnUpgrade();
    void GoToMoreOptions();

private:
    void Build() override;
    void BuildTree();
    void BuildDetails();
    void BuildTabs();
    void Start() override;
    void Init();
    void SelectTab(int classType);
    void Research(const TechProgress& tech);
    void Refuse(const TechProgress& tech);

    int currentClassType = SurvivorData::CLASS_LEADER;
    // Belongs to currentClassType: setting a class resets it to NO_TECH.
    int currentTechID = NO_TECH;

    // The widget pointers start out null and are used without a check, so they must be set before
    // Start runs.
    Image* tiledBg = nullptr;
    CustomDropdown* classTypeDropdown = nullptr;
    /// Each tab's caption is the total of its class's plans.
    std::array<PushButton*, SurvivorData::CLASS_COUNT> tabs_{};
    ScrollView* tree_ = nullptr;
    // Refresh gives each node the current class, and ShowTechDetails tells each which tech is
    // chosen.
    std::vector<TechMenuItemScript*> techTreeItems;
    TweenHandler* scrollCanvasTweenHandler = nullptr;
    TweenHandler* descriptionTweenHandler = nullptr;

    Object* emptyDetailsObj = nullptr;
    Object* showDetailsObj = nullptr;
    Label* detailsTechNameText = nullptr;
    Label* detailsLevelText = nullptr;
    Label* detailsScopeText = nullptr;
    Label* detailsPowerText = nullptr;
    Image* detailsPowerIcon = nullptr;
    Label* detailsCostText = nullptr;
    Image* detailsCostIcon = nullptr;
    Label* detailsDescription = nullptr;
    Object* detailsNoticeBadge = nullptr;
    PushButton* detailsUpgradeButton = nullptr;
};

}  // namespace ember

/*
 * Runs the research screen: it fills the class dropdown, shows the tree of the chosen class and
 * spends plans on the chosen tech. A change of class goes through SetClassType, which clears the
 * selection and calls Refresh; Refresh updates the tabs and nodes and ends in ShowTechDetails.
 * OnUpgrade judges the chosen tech afresh and hands it to Research or Refuse. The state they share
 * is currentClassType and currentTechID.
 */
#include "options/tech/TechMenuPanelScript.h"

#include "core/MainThread.h"
#include "data/techs/TechData.h"
#include "options/OptionsPanel.h"
#include "options/tech/TechClass.h"
#include "options/tech/TechMenuItemScript.h"
#include "options/tech/TechProgress.h"
#include "platform/Strings.h"
#include "ui/controls/CustomDropdown.h"
#include "ui/popups/BasicPopupScript.h"
#include "ui/theme/Theme.h"

namespace ember {

void TechMenuPanelScript::Start() {
    Init();
    ShowUI();
}

void TechMenuPanelScript::Init() {
    for (int classType = 0; classType < SurvivorData::CLASS_COUNT; ++classType) {
        classTypeDropdown->AddItem(classType, TechClassOf(classType).caption, true);
    }
    // Bind makes the callback do nothing once this panel is gone, so the dropdown may outlive it.
    classTypeDropdown->dropdownCallback = Bind(this, &TechMenuPanelScript::SetClassType);
}

void TechMenuPanelScript::ShowUI() {
    SetClassType(SurvivorData::CLASS_LEADER);
    SlideIn(*descriptionTweenHandler, OptionsPanel::DESCRIPTION_ENTRANCE);
}

void TechMenuPanelScript::SelectTab(int classType) {
    classTypeDropdown->SelectItem(classType);
}

void TechMenuPanelScript::SetClassType(int classType) {
    currentClassType = classType;
    // This has to come before Refresh, which shows the details of currentTechID; otherwise the box
    // would keep describing a tech of the class just left.
    currentTechID = NO_TECH;
    Refresh();
    tree_->ScrollToTop();
    SlideIn(*scrollCanvasTweenHandler, OptionsPanel::LIST_ENTRANCE);
}

void TechMenuPanelScript::Refresh() {
    // The tabs carry no class of their own: their place in the array is the class. The count goes
    // up inside the SetTone call, after PlansOf has used it, so the two lines can't change places.
    for (int classType = 0; PushButton * tab : tabs_) {
        tab->caption->text = formatShortCurrency(TechProgress::PlansOf(classType));
        tab->SetTone(classType++ == currentClassType ? Tone::Orange : Tone::Dark);
    }
    // SetClassType also refreshes the node, so this brings new levels and costs into the tree even
    // when the class stays the same.
    for (TechMenuItemScript* item : techTreeItems) item->SetClassType(currentClassType);
    tiledBg->color = TechClassOf(currentClassType).tint;
    ShowTechDetails(currentTechID);
}

// Also takes NO_TECH, which swaps the details for the empty box. It must return before
// TechProgress is made, because that looks up the tech's data and dereferences the result.
void TechMenuPanelScript::ShowTechDetails(int techID) {
    currentTechID = techID;
    for (TechMenuItemScript* item : techTreeItems) item->MarkSelected(techID);
    emptyDetailsObj->SetActive(techID == NO_TECH);
    showDetailsObj->SetActive(techID != NO_TECH);
    if (techID == NO_TECH) return;

    const TechProgress tech(techID);
    detailsTechNameText->text = ToUpper(tech.data.name);
    detailsLevelText->text =
        tech.bLocked ? "<color=#FF00FF>Needs " + tech.RequirementText() + "</color>" : tech.LevelText();
    detailsDescription->text = tech.data.description;
    detailsScopeText->text = tech.data.GetTypeText();
    detailsCostText->text = tech.CostText();
    detailsCostIcon->sprite = TechClassOf(tech.data.classType).planIcon;
    // The next level is asked for only between the first level and the last: not at level 0, nor
    // once the tech is maxed.
    const bool bShowNextLevel = tech.level > 0 && !tech.IsMaxed();
    TechData::SetPowerIconAndText(tech.data, *detailsPowerIcon, *detailsPowerText, tech.level, bShowNextLevel,
                                  tech.data.classType);
    detailsUpgradeButton->SetAffordable(tech.CanResearch());
    detailsNoticeBadge->SetActive(tech.IsNew());
}

void TechMenuPanelScript::OnUpgrade() {
    if (currentTechID == NO_TECH) return;
    const TechProgress tech(currentTechID);
    tech.CanResearch() ? Research(tech) : Refuse(tech);
}

// Expects a tech that CanResearch has passed, since it takes the plans without checking again. The
// level and cost in `tech` were copied before the upgrade and don't change with it.
void TechMenuPanelScript::Research(const TechProgress& tech) {
    MainThread& mainThread = MainThread::GetInstance();
    mainThread.AddItem(ItemDB::GetTechPlanItemID(tech.data.classType), -tech.cost);
    mainThread.UpgradeTech(currentTechID);
    mainThread.RecalculateRooms();
    mainThread.Recalculate(false);
    // Makes new TechProgress objects, so the tabs, tree and details show the state after the
    // upgrade.
    Refresh();
    // This is still the level from before: above 0 means a further level, which gets a sound only,
    // while 0 means the tech has just been unlocked and gets a popup too.
    if (tech.level > 0) return AssetManager::PlayAchievementSFX();

    AssetManager::PlayAchievementAltSFX();
    BasicPopupScript::Tell(GetObject(),
                           {"NEW TECH UNLOCKED!", "iconSuccess", TechClassOf(tech.data.classType).planPhoto,
                            ToUpper(tech.data.name), tech.data.description});
}

void TechMenuPanelScript::Refuse(const TechProgress& tech) {
    AssetManager::PlayClickAltSFX();
    // A maxed tech gets the click sound and no popup.
    if (tech.IsMaxed()) return;

    const auto explain = [&](const char* title, const char* subtitle, std::string text) {
        const TechClass& look = TechClassOf(tech.data.classType);
        MainThread::ShowNotificationPopup(
            {NotificationData::TYPE_ERROR, title, look.planIcon, look.planPhoto, subtitle, std::move(text)},
            GetObject());
    };
    // The lock is tested before the cost, so a tech that is both locked and too dear is explained
    // by its prerequisite. With maxed and locked ruled out, too few plans is the one reason left.
    if (tech.bLocked) {
        explain("TECH UPGRADE LOCKED!", "REQUIRES A PREVIOUS TECH",
                "You need to reach " + tech.RequirementText() + " to research this technology.");
    } else {
        explain("NEED MORE TECH PLANS", "NOT ENOUGH TECH PLANS",
                "Complete missions to obtain more TECH PLANS!");
    }
}

void TechMenuPanelScript::GoToMoreOptions() {
    AssetManager::PlayClickSFX();
    MainThread::GetInstance().GoToMoreOptions();
}

}  // namespace ember

/*
 * Shows one tech as a node of the research tree and passes a request for its details to the panel.
 * SetClassType works out which tech the node stands for and calls Refresh, which takes a new
 * TechProgress and copies it into the widgets. MarkSelected and OnShowDetails read the same
 * techID, so they follow the class that was set last.
 */
#include "options/tech/TechMenuItemScript.h"

#include "data/techs/TechData.h"
#include "options/tech/TechClass.h"
#include "options/tech/TechMenuPanelScript.h"
#include "options/tech/TechProgress.h"
#include "platform/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/AssetManager.h"

namespace ember {
namespace {

constexpr int IDS_PER_CLASS = 1000;
constexpr float LOCKED_ALPHA = 0.5f;
constexpr Color NAME_COLOR_LOCKED{0.5f, 0.5f, 0.5f};
constexpr Color NAME_COLOR_OPEN{0, 1, 1};
constexpr Color BAR_COLOR_ENABLED = MathLibrary::HexToColor("6753FFC8");
constexpr Color BAR_COLOR_DISABLED = MathLibrary::HexToColor("66666666");

constexpr const char* itemBgOn = "plateRow";
constexpr const char* itemBgOff = "plateWell";

}  // namespace

void TechMenuItemScript::SetClassType(int classType) {
    // Each class has a block of 1000 IDs, so the node with index 12 shows tech 3012 for class 3.
    // An index of 1000 or more would run into the next class's block.
    techID = techIndex + classType * IDS_PER_CLASS;
    Refresh();
}

void TechMenuItemScript::Refresh() {
    const TechProgress tech(techID);
    face_->alpha = tech.bLocked ? LOCKED_ALPHA : 1;
    // A tech that already has levels can still count as locked. It then fades but shows no lock.
    lock_->SetActive(tech.bLocked && tech.level == 0);
    techNameText->style.color = tech.bLocked ? NAME_COLOR_LOCKED : NAME_COLOR_OPEN;
    for (Image* stretch : reqBar) stretch->color = tech.bLocked ? BAR_COLOR_DISABLED : BAR_COLOR_ENABLED;

    techNameText->text = ToUpper(tech.data.name);
    levelText->text = tech.LevelText();
    scopeText->text = tech.data.GetTypeText();
    costText->text = tech.CostText();
    costIcon->sprite = TechClassOf(tech.data.classType).planIcon;
    itemBg->sprite = tech.level > 0 ? itemBgOn : itemBgOff;
    TechData::SetPowerIconAndText(tech.data, *powerIcon, *powerText, tech.level, false, tech.data.classType);
    noticeBadge->SetActive(tech.IsNew());
}

void TechMenuItemScript::MarkSelected(int selectedTechID) {
    selection_->SetActive(selectedTechID == techID);
}

void TechMenuItemScript::OnShowDetails() {
    AssetManager::PlayClickAltSFX();
    techMenuPanel.ShowTechDetails(techID);
}

}  // namespace ember

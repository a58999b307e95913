/*
 * Builds what the tutorial adds to the camp screen: the narrator's speech panel, the smaller
 * objective strip, the padlocks and the pointing hands. Build fills the members that the rest of
 * TutorialScript works with and ends with BuildPointers, while AddPadlocks is called separately
 * from Start. Each hand gets a list of targets in order of preference, and TutorialPointer looks
 * them up anew on each update. The camp's buttons and panels must therefore exist before Build
 * runs and outlive the hands.
 */
#include "camp/RoomScript.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuPanel.h"
#include "camp/tutorial/TutorialPointer.h"
#include "camp/tutorial/TutorialScript.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

using namespace theme;

/// Pale paper that lets taps through to the city.
Object& Paper(Object& parent, std::string_view name, Box box) {
    Object& paper = Plate(parent, name, box, Surface::Paper);
    paper.blocking = Object::Blocking::None;
    return paper;
}

}  // namespace

void TutorialScript::Build() {
    constexpr TextStyle SPEECH = STRONG.Colored(INK).Left();

    // Both hang in the sky, clear of the tabs; the strip also fits between the two columns of buttons.
    narratorTalk = &Paper(GetObject(), "narratorTalk", Between(-308, 282, 308, 110));
    Picture(*narratorTalk, "narrator", {-212, 13, 190, 190}, "narrator");
    narratorText = Text(*narratorTalk, "narratorText", Between(-112, 76, 292, -76), SPEECH.Sized(27));
    // The icons are children of the label and start at its origin, because the gap they are to
    // fill depends on the line being spoken.
    foodIcon1 = Picture(narratorText->GetObject(), "foodIcon1", {0, 0, 28, 28}, "iconFood");
    foodIcon2 = Picture(narratorText->GetObject(), "foodIcon2", {0, 0, 28, 28}, "iconFood");
    narratorTalkTweenHandler = &narratorTalk->Add<TweenHandler>();

    objectiveStrip = &Paper(GetObject(), "objectiveStrip", Between(-224, 286, 232, 168));
    Picture(*objectiveStrip, "narrator", {-174, -3, 104, 104}, "narrator");
    miniNarratorText =
        Text(*objectiveStrip, "miniNarratorText", Between(-120, 53, 220, -53), SPEECH.Sized(20));
    materialsIcon1 = Picture(miniNarratorText->GetObject(), "materialsIcon1", {0, 0, 19, 19}, "iconMaterial");
    objectiveStripTweenHandler = &objectiveStrip->Add<TweenHandler>();

    // This handler sits on the camp's own bar, not on an object of the tutorial.
    botBarTweenHandler = &camp_.botBar->Add<TweenHandler>();
    BuildPointers();
}

void TutorialScript::AddPadlocks() {
    for (const PushButton* button :
         {camp_.questButton, camp_.tokensButton, camp_.shopButton, camp_.optionsButton}) {
        const Object& place = button->GetObject();
        // The well is 12 smaller than the button each way, so a button of 100 by 100 gets a
        // padlock of 88 by 88.
        const Box box{place.position.x, place.position.y, place.size.x - 12, place.size.y - 12};
        Object& well = Plate(*place.Parent(), "padlock", box, Surface::Well);
        // As the first sibling it lies behind the button; being a sibling and not a child, it does
        // not vanish when the button is hidden.
        well.SetSiblingIndex(0);
        Picture(well, "icon", {0, 0, 40, 40}, "iconLock")->color = SLATE;
    }
}

void TutorialScript::BuildPointers() {
    using Target = TutorialPointer::Target;
    using Side = TutorialPointer::Side;
    const auto pointer = [this](std::string_view name, std::vector<Target> targets) {
        return &GetObject().Spawn<TutorialPointer>(name, std::move(targets));
    };
    // The survivors tab rebuilds its rows, so a target holds the lasting panel and names the row
    // instead of pointing at it.
    Object* const survivors = &camp_.upgradeSurvivorPanel->GetObject();
    Object* const buildings = &camp_.upgradeBuildingPanel->GetObject();
    const Target openSurvivors{&camp_.survivorsButton->GetObject()};
    const Target closeSurvivors{.within = survivors, .action = "Hide"};
    const Target closeBuildings{.within = buildings, .action = "Hide"};
    const Target openHeroes{.within = &camp_.heroesButton->GetObject(), .side = Side::Right};
    // The row meant is always its tab's last.
    const auto buy = [](Object* tab, std::string_view row) {
        // Both names must match the scene: the row's object name and the action its button
        // carries. If either is renamed, the target no longer resolves and the hand skips it.
        return Target{tab, row, "PurchaseUpgrade", Side::Below};
    };

    // clang-format off
    tutorialPointer_tapOnScreen = pointer("tutorialPointer_tapOnScreen", {{camp_.tapButtonCanvas}});
    tutorialPointer_tapOnUpgradePanel = pointer("tutorialPointer_tapOnUpgradePanel", {openSurvivors});
    tutorialPointer_tapOnUpgradeButton = pointer("tutorialPointer_tapOnUpgradeButton",
        {buy(survivors, "UpgradeSurvivorMenuItem")});
    // This one stays for the next step, when the recruit row has taken the population row's place.
    tutorialPointer_tapOnUpgradePopulation = pointer("tutorialPointer_tapOnUpgradePopulation",
        {buy(survivors, "SummonSurvivorMenuItem"), buy(survivors, "UpgradePopulationMenuItem"), openSurvivors});
    tutorialPointer_tapOnCloseSurvivorPanel = pointer("tutorialPointer_tapOnCloseSurvivorPanel", {closeSurvivors});
    tutorialPointer_tapOnBuildingsButton = pointer("tutorialPointer_tapOnBuildingsButton",
        {{&camp_.buildingsButton->GetObject()}});
    tutorialPointer_tapOnUpgradeHQ = pointer("tutorialPointer_tapOnUpgradeHQ",
        {buy(buildings, "UpgradeBuildingMenuItem")});
    // A tab that covers the heroes button makes the first target fail the tap test, so the hand
    // moves on to that tab's Hide button.
    tutorialPointer_tapOnTeamButton = pointer("tutorialPointer_tapOnTeamButton",
        {openHeroes, closeBuildings, closeSurvivors});
    tutorialPointer_tapOnQuestsButton = pointer("tutorialPointer_tapOnQuestsButton",
        {{.within = &camp_.questButton->GetObject(), .side = Side::Within}, closeBuildings, closeSurvivors});
    // clang-format on
}

}  // namespace ember

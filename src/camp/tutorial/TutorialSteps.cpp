/*
 * Leads a new player through the camp screen one task at a time. Begin strips the screen down to
 * the first task; Pass then takes the task just finished and runs the handler that sets the next
 * one and changes what the camp shows. The narrator box gives the first two tasks, and the
 * objective strip those that follow. What one handler hides or locks, a later one shows or frees
 * again, so the steps depend on their order. The last step marks the tutorial complete and, after
 * a farewell, switches off the strip and this script.
 */
#include "camp/RoomScript.h"
#include "camp/menus/buildings/UpgradeBuildingMenuPanel.h"
#include "camp/menus/survivors/UpgradeSurvivorMenuPanel.h"
#include "camp/tutorial/TutorialPointer.h"
#include "camp/tutorial/TutorialScript.h"
#include "core/MainThread.h"
#include "ui/AssetManager.h"
#include "ui/TweenHandler.h"
#include "ui/theme/Theme.h"

namespace ember {
namespace {

// Heads every text of the narrator and of the strip. Its line break puts the message itself on the
// next row.
constexpr std::string_view NAME_LINE = "<color=#177533>CALYSTA THE SURVIVOR</color>\n";
constexpr int FIRST_HERO_ID = 1;
/// How the heroes button looks while it does nothing.
constexpr float SHUT_ALPHA = 0.35f;
constexpr float FIRST_WORDS_DELAY = 1;
constexpr float FAREWELL_SECONDS = 20;
constexpr float FAREWELL_FADE_SECONDS = 0.5f;

constexpr Entrance STRIP_SLIDE{.offset = {0, -50}, .seconds = 0.5f, .fadeSeconds = 0.25f};
constexpr Entrance BAR_RISE{.offset = {0, -100}, .seconds = 0.65f};

// Takes pointers of mixed types, since each part only needs a SetActive of its own. None of them
// may be null.
template <class... Parts>
void Show(Parts*... parts) {
    (parts->SetActive(true), ...);
}

template <class... Parts>
void Hide(Parts*... parts) {
    (parts->SetActive(false), ...);
}

/// Shows a label's child icon in the last gap that the text leaves, at the size of the letters.
void ShowInGap(Image& icon, Label& label) {
    const std::vector<Rect> gaps = label.FindGaps();
    // Without a gap the icon keeps its old place and size, but is shown all the same.
    if (!gaps.empty()) {
        const Rect& place = gaps.back();
        icon.GetObject().position = place.Centre();
        icon.GetObject().size = {place.width, place.height};
    }
    Show(&icon);
}

}  // namespace

// Sets the screen for the first task, gathering food. The parts hidden here come back in later
// handlers: the bottom bar in OnFoodCollected, the stats at level 5, the buildings button in
// OnFourSurvivors, the quest button in OnHeroAssigned, and the rest in OnMissionStarted.
void TutorialScript::Begin() {
    Hide(foodIcon2, materialsIcon1, objectiveStrip);
    // The run of blanks between "30" and "FOOD!" in the text below is the room for foodIcon1, so
    // editing the blanks moves or resizes the icon.
    Narrate(
        "    We could really use your help! <color=red>TAP ON THE CITY</color> to scavenge for food. We need "
        "to gather <color=red>30     FOOD!</color>",
        *foodIcon1, FIRST_WORDS_DELAY);
    Show(tutorialPointer_tapOnScreen);
    Hide(camp_.zoomInButton, camp_.zoomOutButton, camp_.statsFader, camp_.statsBar, camp_.botBar);
    Hide(camp_.questButton, camp_.tokensButton, camp_.optionsButton, camp_.buildingsButton, camp_.shopButton);
    // This button stays in sight, faded to 35 percent, until OnStorageBuilt sets it back to 1.
    camp_.heroesButton->GetObject().alpha = SHUT_ALPHA;
    LetMapScroll(false);
    ShowPopulationRow(false);
    ShowExpandRow(false);
}

// The step names the task that is over, not the one to come: STATE_COLLECT_FOOD hides the tap
// pointer and asks for the first upgrade. A value without a case changes nothing.
void TutorialScript::Pass(int step) {
    // clang-format off
    switch (step) {
        case STATE_COLLECT_FOOD:               return OnFoodCollected();
        case STATE_OPEN_SURVIVOR_PANEL:        return OnLeaderUpgraded();
        case STATE_UPGRADE_LEADER_TO_LEVEL_5:  return OnLeaderAtLevel5();
        case STATE_UPGRADE_POPULATION:         return OnPopulationUpgraded();
        case STATE_RECRUIT_SURVIVOR:           return OnSurvivorRecruited();
        case STATE_UPGRADE_LEADER_TO_LEVEL_20: return OnLeaderAtLevel20();
        case STATE_RECRUIT_SURVIVOR_2:         return OnFourSurvivors();
        case STATE_UPGRADE_HQ:                 return OnHeadquartersUpgraded();
        case STATE_BUY_STORAGE_YARD:           return OnStorageBuilt();
        case STATE_GO_TO_TEAMS:                return OnHeroAssigned();
        case STATE_GO_TO_MISSIONS:             return OnMissionStarted();
        default:                               return;
    }
    // clang-format on
}

void TutorialScript::OnFoodCollected() {
    AssetManager::PlayBuySFX();
    Hide(foodIcon1, tutorialPointer_tapOnScreen);
    Narrate(
        "   Good job! Now, let's upgrade the survivors in camp so we can gather more     "
        "<color=red>FOOD</color> faster!",
        *foodIcon2);
    SlideIn(*botBarTweenHandler, BAR_RISE);
    Show(camp_.botBar, tutorialPointer_tapOnUpgradePanel, tutorialPointer_tapOnUpgradeButton);
    // The survivor list stays locked over several steps, until OnSurvivorRecruited frees it.
    camp_.upgradeSurvivorPanel->scrollRect->bVertical = false;
}

// Here the talk moves from the narrator box to the objective strip, which Begin had hidden.
void TutorialScript::OnLeaderUpgraded() {
    SetObjective(
        "   Keep upgrading your <color=#009999>CAMP LEADER</color> to increase your taps. Get up to "
        "<color=red>LEVEL 5</color>.");
    Show(camp_.botBar, objectiveStrip);
    Hide(narratorTalk);
}

void TutorialScript::OnLeaderAtLevel5() {
    Show(camp_.statsBar, camp_.statsFader, tutorialPointer_tapOnUpgradePopulation);
    Hide(tutorialPointer_tapOnUpgradePanel, tutorialPointer_tapOnUpgradeButton);
    ShowPopulationRow(true);
    SetObjective(
        "   Let's make room for more people. <color=red>INCREASE</color> your <color=#FF6666>POPULATION "
        "LIMIT.</color>");
}

void TutorialScript::OnPopulationUpgraded() {
    // The population row shows only for its own task at first: hidden in Begin, shown at level 5,
    // hidden again here, and back for good at leader level 20.
    ShowPopulationRow(false);
    SetObjective(
        "   Good work! Use a <color=#009999>RADIO CALL</color> to <color=red>RECRUIT</color> a new "
        "survivor.");
}

void TutorialScript::OnSurvivorRecruited() {
    camp_.upgradeSurvivorPanel->scrollRect->bVertical = true;
    // Ends the lock on the map that Begin set.
    LetMapScroll(true);
    Hide(tutorialPointer_tapOnUpgradePopulation);
    SetObjective(
        "   Survivors gain <color=#990099>PERKS</color> as they level up. Get your <color=#009999>CAMP "
        "LEADER</color> to <color=red>Lv.20</color>.");
}

void TutorialScript::OnLeaderAtLevel20() {
    ShowPopulationRow(true);
    SetObjective(
        "   Different classes produce <color=#009999>RESOURCES</color> differently. Get <color=red>4 "
        "SURVIVORS</color> in total.");
}

void TutorialScript::OnFourSurvivors() {
    ShowBuildingsPointers(true);
    Show(camp_.buildingsButton);
    // Locks the building list for the headquarters task alone; OnHeadquartersUpgraded frees it.
    camp_.upgradeBuildingPanel->scrollRect->bVertical = false;
    SetObjective(
        "   Some survivors produce   <color=#009999>MATERIALS</color>. Use it to upgrade your "
        "<color=red>BUILDINGS</color>.");
    // Must follow SetObjective, because the gap is measured in the strip's new text. The one used
    // is in front of "MATERIALS".
    ShowInGap(*materialsIcon1, *miniNarratorText);
}

void TutorialScript::OnHeadquartersUpgraded() {
    Hide(materialsIcon1);
    ShowBuildingsPointers(false);
    camp_.upgradeBuildingPanel->scrollRect->bVertical = true;
    ShowExpandRow(true);
    SetObjective(
        "   Expand the city. Build <color=red>STORAGE YARDS</color> to store more "
        "<color=#FF8400>FOOD</color> and <color=#00A0FF>MATERIALS</color>.");
}

void TutorialScript::OnStorageBuilt() {
    // The next task needs a hero to assign, so the first hero gets 1 XP if it has none. A hero
    // that already has 5 XP keeps 5, so passing this step again adds nothing more.
    if (mainThread.GetHeroXp(FIRST_HERO_ID) < 1) mainThread.AddHeroXp(FIRST_HERO_ID, 1);
    ShowExpandRow(true);
    camp_.heroesButton->GetObject().alpha = 1;
    Show(tutorialPointer_tapOnTeamButton);
    SetObjective(
        "   Camp's looking good. Time to assign a <color=#FF00FF>HERO</color> to help you on missions!");
}

void TutorialScript::OnHeroAssigned() {
    Hide(tutorialPointer_tapOnTeamButton);
    Show(camp_.questButton, tutorialPointer_tapOnQuestsButton);
    SetObjective(
        "   Now that we've assembled a team of survivors, let's go on a <color=red>MISSION!</color>");
}

// Brings back the last hidden buttons and closes the tutorial. The strip stays for 20 seconds,
// fades for half a second, and then goes together with this script.
void TutorialScript::OnMissionStarted() {
    Show(camp_.tokensButton, camp_.optionsButton, camp_.shopButton, camp_.zoomInButton, camp_.zoomOutButton);
    Hide(tutorialPointer_tapOnQuestsButton);
    SetObjective("   Now you know the basics! Keep on <color=red>upgrading survivors</color> and have fun!");
    // This saves at once, before the farewell, so a player who quits during those 20 seconds has
    // still finished the tutorial.
    mainThread.MarkTutorialComplete();
    Invoke(FAREWELL_SECONDS, Bind(this, &TutorialScript::HideObjectiveStrip));
}

void TutorialScript::HideObjectiveStrip() {
    objectiveStripTweenHandler->SetTargetAlpha(0, FAREWELL_FADE_SECONDS);
    // The strip is switched off only when the fade is over; doing it right away would cut the fade
    // short.
    objectiveStripTweenHandler->onCompleteCallback = Bind(this, &TutorialScript::DisableObjectiveStrip);
}

void TutorialScript::DisableObjectiveStrip() {
    // The script comes last, after the strip it looks after.
    Hide(objectiveStrip, this);
}

// Fills the narrator box, sets the icon into the text and slides the box in after the delay, in
// seconds.
void TutorialScript::Narrate(std::string_view line, Image& icon, float delay) {
    narratorText->text = std::string(NAME_LINE).append(line);
    // The text has to be in place first, since the icon's position comes from the gaps in it.
    ShowInGap(icon, *narratorText);
    SlideIn(*narratorTalkTweenHandler,
            {.offset = {100, 0}, .seconds = 0.65f, .fadeSeconds = 0.25f, .delay = delay});
}

// Replaces the strip's text and plays its entrance again, so that each new task catches the eye.
// An icon in the text is left to the caller, as in OnFourSurvivors.
void TutorialScript::SetObjective(std::string_view line) {
    miniNarratorText->text = std::string(NAME_LINE).append(line);
    SlideIn(*objectiveStripTweenHandler, STRIP_SLIDE);
}

void TutorialScript::ShowPopulationRow(bool bShown) {
    camp_.upgradeSurvivorPanel->bShowPopulationItem = bShown;
    // The flag alone does not redraw the panel, so the refresh comes after it.
    camp_.upgradeSurvivorPanel->Refresh();
}

void TutorialScript::ShowExpandRow(bool bShown) {
    camp_.upgradeBuildingPanel->bShowExpandItem = bShown;
    camp_.upgradeBuildingPanel->Refresh();
}

void TutorialScript::ShowBuildingsPointers(bool bShown) {
    for (TutorialPointer* pointer : {tutorialPointer_tapOnCloseSurvivorPanel,
                                     tutorialPointer_tapOnBuildingsButton, tutorialPointer_tapOnUpgradeHQ})
        pointer->SetActive(bShown);
}

void TutorialScript::LetMapScroll(bool bScrolls) {
    // Both axes are locked and freed together.
    camp_.scrollRect->bHorizontal = camp_.scrollRect->bVertical = bScrolls;
}

}  // namespace ember

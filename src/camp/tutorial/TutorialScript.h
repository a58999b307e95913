#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "ui/Ticker.h"

namespace ember {

class Image;
class Label;
class MainThread;
class RoomScript;
class TutorialPointer;
class TweenHandler;

/// Leads a new player through the camp screen, which it hides at first and gives back a piece with each step.
/// Only the step reached is stored: whenever the screen starts, the steps before it are replayed.
class TutorialScript : public Component {
public:
    /// Each is named after what the player must do to pass it.
    enum State {
        STATE_INIT,
        STATE_COLLECT_FOOD,
        STATE_OPEN_SURVIVOR_PANEL,
        STATE_UPGRADE_LEADER_TO_LEVEL_5,
        STATE_UPGRADE_POPULATION,
        STATE_RECRUIT_SURVIVOR,
        STATE_UPGRADE_LEADER_TO_LEVEL_20,
        STATE_RECRUIT_SURVIVOR_2,
        STATE_UPGRADE_HQ,
        STATE_BUY_STORAGE_YARD,
        STATE_GO_TO_TEAMS,
        STATE_GO_TO_MISSIONS,
        STATE_COMPLETE,
    };

    explicit TutorialScript(RoomScript& camp);

    /// Passes every step whose goal is met, up to the one in progress.
    void Check();
    void HideObjectiveStrip();
    void DisableObjectiveStrip();

private:
    static constexpr float CHECK_SECONDS = 0.05f;

    // TutorialLayout.cpp
    void Build() override;
    void BuildPointers();
    /// Puts a padlock behind each button of the bottom bar that is yet to come.
    void AddPadlocks();

    void Start() override;
    void Update(float deltaTime) override;
    void TestStep();
    void KeepGoalInReach();

    // TutorialSteps.cpp: what each step changes on the screen once it is passed.
    void Begin();
    void Pass(int step);
    void OnFoodCollected();
    void OnLeaderUpgraded();
    void OnLeaderAtLevel5();
    void OnPopulationUpgraded();
    void OnSurvivorRecruited();
    void OnLeaderAtLevel20();
    void OnFourSurvivors();
    void OnHeadquartersUpgraded();
    void OnStorageBuilt();
    void OnHeroAssigned();
    void OnMissionStarted();

    /// `icon` goes into the last gap that the line leaves for one.
    void Narrate(std::string_view line, Image& icon, float delay = 0);
    void SetObjective(std::string_view line);
    void ShowPopulationRow(bool bShown);
    void ShowExpandRow(bool bShown);
    void ShowBuildingsPointers(bool bShown);
    void LetMapScroll(bool bScrolls);

    RoomScript& camp_;
    MainThread& mainThread;
    int curState = STATE_INIT;
    Ticker elapsed{CHECK_SECONDS};

    TutorialPointer* tutorialPointer_tapOnScreen = nullptr;
    TutorialPointer* tutorialPointer_tapOnUpgradePanel = nullptr;
    TutorialPointer* tutorialPointer_tapOnUpgradeButton = nullptr;
    TutorialPointer* tutorialPointer_tapOnUpgradePopulation = nullptr;
    TutorialPointer* tutorialPointer_tapOnCloseSurvivorPanel = nullptr;
    TutorialPointer* tutorialPointer_tapOnBuildingsButton = nullptr;
    TutorialPointer* tutorialPointer_tapOnUpgradeHQ = nullptr;
    TutorialPointer* tutorialPointer_tapOnTeamButton = nullptr;
    TutorialPointer* tutorialPointer_tapOnQuestsButton = nullptr;

    Object* narratorTalk = nullptr;
    Label* narratorText = nullptr;
    Image* foodIcon1 = nullptr;
    Image* foodIcon2 = nullptr;
    Object* objectiveStrip = nullptr;
    Label* miniNarratorText = nullptr;
    Image* materialsIcon1 = nullptr;

    TweenHandler* botBarTweenHandler = nullptr;
    TweenHandler* narratorTalkTweenHandler = nullptr;
    TweenHandler* objectiveStripTweenHandler = nullptr;
};

}  // namespace ember

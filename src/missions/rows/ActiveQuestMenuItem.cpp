/*
 * Shows one mission slot of the board and keeps its countdown going. SetQuestNumberID ties the row
 * to a board and a slot, Refresh reads that slot's mission and switches between the empty and the
 * active view, and SetData fills the active one. The buttons hand the slot number back to the
 * board.
 */
#include "missions/rows/ActiveQuestMenuItem.h"

#include <algorithm>
#include <limits>

#include "core/MainThread.h"
#include "data/missions/QuestDB.h"
#include "missions/ExploreScript.h"
#include "platform/Numbers.h"
#include "ui/theme/Theme.h"

namespace ember {

float ActiveQuestMenuItem::GetTimeLeft(double timeEnd) {
    constexpr double LONGEST = std::numeric_limits<float>::max();
    // Clamped as a double before the cast, since a value beyond float's range cannot be converted.
    // An end time in the past gives 0.
    return static_cast<float>(std::clamp(timeEnd - MathLibrary::GetNowInSeconds(), 0.0, LONGEST));
}

void ActiveQuestMenuItem::SetQuestNumberID(ExploreScript& board, int slot) {
    exploreScript = &board;
    questNumberID = slot;
    questNumberText->text = "#" + NumberText(slot + 1);
    Refresh();
}

void ActiveQuestMenuItem::Refresh() {
    const ActiveQuestData* quest = MainThread::GetInstance().GetActiveQuest(questNumberID);
    activeInfoObj->SetActive(quest != nullptr);
    emptyInfoObj->SetActive(quest == nullptr);
    buttonBg->color = quest ? theme::WHITE : Color::Rgb(0x000000);
    // Has to be set before SetData, which takes the time text and the finished state from it.
    timeLeft = quest ? GetTimeLeft(quest->timeEnd) : 0;
    if (!quest) return;
    SetData(*MainThread::GetQuestDB().GetQuestData(quest->questID), quest->attackPower, quest->successChance);
}

void ActiveQuestMenuItem::SetData(const QuestData& quest, double attackPow, int chance) {
    questData = &quest;
    attackPower = attackPow;
    successChance = chance;
    ShowMission();
    timeText->text = formatTime(timeLeft);
    successChanceText->text = NumberText(successChance) + "% Success";

    const bool bOver = timeLeft <= 0;
    progressText->text = bOver ? "Mission Complete!" : "Mission In Progress...";
    claimButton->SetActive(bOver);
    journey_->SetActive(!bOver);
    // With a duration of 600 and 150 left the bar stands at 0.75. More time left than the duration
    // would make it negative, so it stops at 0.
    journeyBar_->fillAmount = std::max(0.0f, 1 - timeLeft / static_cast<float>(quest.duration));
    if (bOver) {
        buttonBg->sprite = "questBgOver";
    } else if (const RarityLook* look = FindLook(quest.rarity)) {
        buttonBg->sprite = look->background;
    }
}

void ActiveQuestMenuItem::Update(float deltaTime) {
    // An empty or finished slot has 0 left and is not polled; it changes when Refresh is called
    // from elsewhere.
    if (updateCounter.Tick(deltaTime) && timeLeft > 0) Refresh();
}

void ActiveQuestMenuItem::OnExplore() {
    AssetManager::PlayClickSFX();
    exploreScript->ShowAvailableQuests(questNumberID);
}

void ActiveQuestMenuItem::OnClaim() {
    exploreScript->ClaimQuest(questNumberID);
}

}  // namespace ember

/*
 * Settles a finished mission and asks the server about moves on the quest map. ClaimQuest rolls
 * for the result, pays out a win and empties the slot in one save, and then reports. Only a win
 * leads on to the server check, which is spaced out by a time kept for the whole run and not for
 * one visit.
 */
#include "core/MainThread.h"
#include "core/ServerRequest.h"
#include "data/missions/QuestDB.h"
#include "missions/ExploreScript.h"
#include "missions/results/QuestSuccessPopupScript.h"
#include "ui/AssetManager.h"

namespace ember {
namespace {

constexpr double SECONDS_BETWEEN_MOVE_TOKEN_CHECKS = 600;

void AnnounceFailure(Object& parent) {
    AssetManager::PlayPowerDownSFX();
    MainThread::ShowNotificationPopup(
        {NotificationData::TYPE_ERROR, "MISSION FAILED!", "iconMonsterPower", "failQuestPhoto",
         "YOU FAILED THE MISSION", "Level up your survivors in order to succeed in more missions!"},
        parent);
}

}  // namespace

void ExploreScript::ClaimQuest(int questNumberID) {
    MainThread& mainThread = MainThread::GetInstance();
    const ActiveQuestData* quest = mainThread.GetActiveQuest(questNumberID);
    if (!quest) return;

    // Rolled once and kept, so reward and message agree, and so the mission need not be read again
    // after EndQuest.
    const bool bWon = quest->RollForSuccess();
    mainThread.SaveAsOne([&] {
        if (bWon) RewardQuest(*quest);
        mainThread.EndQuest(questNumberID);
    });
    if (bWon) {
        CheckForMoveTokens();
    } else {
        AnnounceFailure(GetObject());
    }
    Refresh();
}

void ExploreScript::RewardQuest(const ActiveQuestData& quest) {
    AssetManager::PlayAchievementSFX();
    RewardList rewards;
    const int classType = MainThread::GetQuestDB().GetQuestData(quest.questID)->classType;
    // This attack power is the monster's, stored when the mission started, so later growth of the
    // player does not change it.
    quest.GenerateRewards(rewards, quest.attackPower, classType);
    questSuccessPopup->Show(quest.questID, rewards);

    MainThread& mainThread = MainThread::GetInstance();
    mainThread.AddQuestCompleted(1);
    mainThread.RecalculateRooms();
    mainThread.Recalculate();
}

void ExploreScript::CheckForMoveTokens() {
    const MainThread& mainThread = MainThread::GetInstance();
    const double now = MathLibrary::GetNowInSeconds();
    if (now < *LAST_MOVE_TOKENS_CHECK + SECONDS_BETWEEN_MOVE_TOKEN_CHECKS) return;
    if (!mainThread.HasQuestMapEvent()) return;
    // Stamped when sending, so a failed request also waits its turn. After a check at 1000 the
    // next can go at 1600. With no event running the stamp is left alone, and the first win during
    // an event can check at once.
    LAST_MOVE_TOKENS_CHECK = now;
    // Sent in the controller's name: the news is as good after the player has left the board.
    ServerRequest(&mainThread, "qme_mission.php")
        .Param("qmeid", mainThread.GetQuestMapEventID())
        .Silent()
        .Send(OnCheckForMoveTokensSuccess);
}

void ExploreScript::OnCheckForMoveTokensSuccess(const ServerReply& reply) {
    MainThread::GetInstance().AnnounceMoveTokens(reply.Int("mtf"));
}

}  // namespace ember

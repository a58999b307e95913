#pragma once

#include <string>

#include "platform/Sprite.h"

namespace ember {

/// The kinds of task in a scavenge event. Their counts live in the player's item table.
struct ScavengeEventData {
    static constexpr int TASK_LEVEL_UP_SURVIVORS = 1;
    static constexpr int TASK_LEVEL_UP_BUILDINGS = 2;
    static constexpr int TASK_START_A_NEW_COLONY = 3;
    static constexpr int TASK_PVP_VICTORY = 4;
    static constexpr int TASK_PVP_CRIPPLE = 5;
    static constexpr int TASK_COMPLETE_QUEST_ALL = 6;
    static constexpr int TASK_COMPLETE_QUEST_UNCOMMON = 7;
    static constexpr int TASK_COMPLETE_QUEST_MIDBOSS = 8;
    static constexpr int TASK_COMPLETE_QUEST_BOSS = 9;
    static constexpr int TASK_RECRUIT_HERO_ALL = 10;
    static constexpr int TASK_RECRUIT_HERO_COMMON = 12;
    static constexpr int TASK_RECRUIT_HERO_UNCOMMON = 13;
    static constexpr int TASK_RECRUIT_HERO_RARE = 14;
    static constexpr int TASK_RECRUIT_HERO_LEGENDARY = 15;

    /// The item that counts a task.
    static constexpr int GetItemID(int taskType) { return COUNTER_BASE + taskType; }
    /// True for the tasks counted on the device; the server counts the others.
    static bool IsNonEssentialTask(int taskType);
    static void ResetScavengeEventItems();

    static std::string GetTaskDetails(int taskType, int reqQty);
    static Sprite GetTaskPortrait(int taskType);

private:
    static constexpr int COUNTER_BASE = 20000;
};

}  // namespace ember

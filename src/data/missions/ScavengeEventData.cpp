/*
 * Describes the tasks of a scavenge event and clears their counters. One table holds a row per
 * task type, and GetTask() is the way into it, so the sentence, the picture and the side that
 * counts agree for a type. A type without a row gets a default row instead of an error. The
 * progress itself is kept as item quantities of the current player, under the ids that GetItemID()
 * gives.
 */
#include "data/missions/ScavengeEventData.h"

#include "data/Player.h"
#include "data/Rows.h"
#include "platform/Strings.h"

namespace ember {

namespace {

enum CountedBy { DEVICE, SERVER };

struct Task {
    // The key that GetTask() searches by. A row's position plays no part, so the numbers may have
    // gaps.
    int type;
    CountedBy countedBy;
    const char* picture;
    // May hold {count}, which GetTaskDetails() fills in. A sentence without it, like the new
    // colony's, shows no number.
    const char* sentence;
};

// clang-format off
constexpr Task TASKS[] = {
    {ScavengeEventData::TASK_LEVEL_UP_SURVIVORS, DEVICE, "foodPhoto",
     "Level up any <color=#00FF00>Survivor</color> {count} times."},
    {ScavengeEventData::TASK_LEVEL_UP_BUILDINGS, DEVICE, "materialsPhoto",
     "Level up any <color=#00FF00>Building</color> {count} times."},
    {ScavengeEventData::TASK_START_A_NEW_COLONY, DEVICE, "newRoomPhoto",
     "Start a <color=#FF9900>new colony</color>."},
    {ScavengeEventData::TASK_PVP_VICTORY, SERVER, "battleTokenPhoto",
     "Win {count} <color=#FF0000>Victories</color> in any PVP event."},
    {ScavengeEventData::TASK_PVP_CRIPPLE, SERVER, "failQuest2Photo",
     "Successfully <color=#FFFF00>Cripple</color> {count} players in any PVP event."},
    {ScavengeEventData::TASK_COMPLETE_QUEST_ALL, DEVICE, "gasPhoto",
     "Successfully complete {count} <color=#00FFFF>Missions</color> of any kind."},
    {ScavengeEventData::TASK_COMPLETE_QUEST_UNCOMMON, DEVICE, "tealPlanPhoto",
     "Successfully complete {count} <color=#FF9900>Uncommon Missions</color>."},
    {ScavengeEventData::TASK_COMPLETE_QUEST_MIDBOSS, DEVICE, "pinkPlanPhoto",
     "Successfully complete {count} <color=#FF00FF>Midboss Missions</color>."},
    {ScavengeEventData::TASK_COMPLETE_QUEST_BOSS, DEVICE, "redPlanPhoto",
     "Successfully complete {count} <color=#FF0000>Boss Missions</color>."},
    {ScavengeEventData::TASK_RECRUIT_HERO_ALL, SERVER, "startQuestPhoto",
     "Recruit {count} <color=#FF0000>Heroes</color> from opening any Hero Packs."},
    {ScavengeEventData::TASK_RECRUIT_HERO_COMMON, SERVER, "fpPhoto",
     "Recruit {count} <color=#FFFFFF>Common Heroes</color> from opening Hero Packs."},
    {ScavengeEventData::TASK_RECRUIT_HERO_UNCOMMON, SERVER, "fpPhoto",
     "Recruit {count} <color=#00FFFF>Uncommon Heroes</color> from opening Hero Packs."},
    {ScavengeEventData::TASK_RECRUIT_HERO_RARE, SERVER, "eliteTokenPhoto",
     "Recruit {count} <color=#FFCC00>Rare Heroes</color> from opening Hero Packs."},
    {ScavengeEventData::TASK_RECRUIT_HERO_LEGENDARY, SERVER, "superTokenPhoto",
     "Recruit {count} <color=#FF00FF>Legendary Heroes</color> from opening Hero Packs."},
};
// clang-format on

constexpr Task UNKNOWN_TASK = {0, SERVER, "startQuestPhoto", TASKS[0].sentence};

const Task& GetTask(int taskType) {
    // The search finds nothing for a type such as 11, which then counts as the server's and
    // borrows the first row's sentence.
    const Task* task = FindRow(TASKS, &Task::type, taskType);
    return task ? *task : UNKNOWN_TASK;
}

}  // namespace

bool ScavengeEventData::IsNonEssentialTask(int taskType) {
    return GetTask(taskType).countedBy == DEVICE;
}

void ScavengeEventData::ResetScavengeEventItems() {
    // Walks the bare numbers 1 to 15, so items 20001 to 20015 drop to 0, the unassigned 11
    // included, for the server's tasks as well as the device's. These two constants must stay the
    // lowest and the highest.
    for (int task = TASK_LEVEL_UP_SURVIVORS; task <= TASK_RECRUIT_HERO_LEGENDARY; ++task) {
        Player::Current().SetItemQty(GetItemID(task), 0);
    }
}

std::string ScavengeEventData::GetTaskDetails(int taskType, int reqQty) {
    return ReplaceAll(GetTask(taskType).sentence, "{count}",
                      "<color=#FFFFFF>" + std::to_string(reqQty) + "</color>");
}

Sprite ScavengeEventData::GetTaskPortrait(int taskType) {
    return GetTask(taskType).picture;
}

}  // namespace ember

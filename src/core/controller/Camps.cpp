/*
 * Keeps the camps, their survivors and the running quests. survivorData holds the records by ID
 * and roomSurvivors lists the IDs of each camp, so AddSurvivor and RemoveSurvivor change the two
 * together. A change to a survivor then goes through RecalculateWithRoom, which brings the camp up
 * to date and after it the player's totals.
 */
#include "core/MainThread.h"
#include "data/camp/MapDB.h"
#include "data/missions/ScavengeEventData.h"
#include "data/survivors/SurvivorDB.h"
#include "platform/Lookup.h"
#include "platform/Numbers.h"

namespace ember {

RoomData* MainThread::GetRoomData(int roomID) {
    return FindIn(allRoomData, roomID);
}

void MainThread::AddRoom(RoomData room) {
    const int roomID = room.roomID;
    // A camp that is already there stays as it is and is not recalculated. The ID was copied first
    // because `room` is moved from here.
    if (allRoomData.try_emplace(roomID, std::move(room)).second) RecalculateRoom(roomID);
}

void MainThread::UnlockRoom(int roomID) {
    // The camp must exist before its leader is made: GetNextSurvivorID takes the ID from the
    // camp's own counter.
    AddRoom({roomID, MapDB::GetRandomMapID(), 1});
    AddSurvivor(SurvivorDB::GetInstance().MakeSurvivor(GetNextSurvivorID(roomID), SurvivorData::RARITY_COMMON,
                                                       SurvivorData::CLASS_LEADER));
    // This bounds what is loaded, so it must reach the last camp even where a damaged save lost one before
    // it.
    totalRooms = allRoomData.rbegin()->first + 1;
}

void MainThread::UpgradePopulation(int roomID) {
    if (RoomData* room = GetRoomData(roomID)) ++room->populationLevel;
    RecalculateRoom(roomID);
}

void MainThread::UpgradeExpansion(int roomID) {
    if (RoomData* room = GetRoomData(roomID)) ++room->expansionLevel;
    RecalculateRoom(roomID);
}

int MainThread::GetPopulation(int roomID) const {
    const auto* ids = GetRoomSurvivors(roomID);
    // 1 stands for a camp that has no list; a list that was emptied gives 0.
    return ids ? static_cast<int>(ids->size()) : 1;
}

double MainThread::GetMaxPopulation(int roomID) const {
    const RoomData* room = FindIn(allRoomData, roomID);
    return room ? room->GetMaxPopulation() : 1;
}

const SurvivorData* MainThread::GetSurvivorData(const std::string& survivorID) const {
    return FindIn(survivorData, survivorID);
}

const std::vector<std::string>* MainThread::GetRoomSurvivors(int roomID) const {
    return FindIn(roomSurvivors, roomID);
}

int MainThread::GetSurvivorLevel(const std::string& survivorID) const {
    const SurvivorData* survivor = GetSurvivorData(survivorID);
    return survivor ? survivor->level : 0;
}

std::string MainThread::GetNextSurvivorID(int roomID) {
    RoomData* room = GetRoomData(roomID);
    if (!room) return "0-1";
    std::string survivorID = room->GetNextSurvivorID();
    // Two calls for one camp must not give the same ID, since AddSurvivor drops a survivor whose
    // ID is taken.
    room->IncrementSurvivorID();
    return survivorID;
}

void MainThread::AddSurvivor(SurvivorData survivor, bool bRecalculate) {
    survivor.Reset();
    survivor.Recompute(false);
    // A taken ID ends the call before roomSurvivors is touched, so no ID is listed twice.
    if (!survivorData.try_emplace(survivor.survivorID, survivor).second) return;
    roomSurvivors[survivor.GetRoomID()].push_back(survivor.survivorID);
    // Without this the camp and the totals stay as they were, and the caller has to recalculate.
    if (bRecalculate) RecalculateWithRoom(survivor.GetRoomID());
}

void MainThread::RemoveSurvivor(const SurvivorData& survivor) {
    // `survivor` may be the very record that goes.
    const auto removed = survivorData.extract(survivor.survivorID);
    if (!removed) return;
    // The extracted node still owns the key and the record, so both can be read until the function
    // ends.
    const int roomID = removed.mapped().GetRoomID();
    std::erase(roomSurvivors[roomID], removed.key());
    RecalculateWithRoom(roomID);
}

void MainThread::UpgradeSurvivor(const std::string& survivorID, int levels, bool bRecompute) {
    SurvivorData* survivor = FindIn(survivorData, survivorID);
    if (!survivor) return;
    // Added up as doubles, because the sum of two ints could overflow.
    survivor->level = ToInt(static_cast<double>(survivor->level) + levels);
    CountScavengeTask(ScavengeEventData::TASK_LEVEL_UP_SURVIVORS, levels);
    if (!bRecompute) return;
    survivor->Recompute(true);
    RecalculateWithRoom(survivor->GetRoomID());
}

void MainThread::RecalculateWithRoom(int roomID) {
    // The camp goes first, since Recalculate adds up what the camps hold.
    RecalculateRoom(roomID);
    Recalculate(false);
}

void MainThread::Tap() {
    AddFood(foodPerTap);
    if (!currentRoomScript) return;
    currentRoomScript->RefreshFood();
    currentRoomScript->RefreshUpgradeSurvivorPanel();
}

const ActiveQuestData* MainThread::GetActiveQuest(int slot) const {
    // The cast turns a negative slot into a huge index, so at() throws for it too. The pointer
    // returned leads into the slot and must not be kept past EndQuest.
    const auto& quest = activeQuests.at(static_cast<std::size_t>(slot));
    return quest ? &*quest : nullptr;
}

void MainThread::StartQuest(int slot, const ActiveQuestData& quest) {
    activeQuests.at(static_cast<std::size_t>(slot)) = quest;
    SaveData();
}

void MainThread::EndQuest(int slot) {
    activeQuests.at(static_cast<std::size_t>(slot)).reset();
    SaveData();
}

}  // namespace ember

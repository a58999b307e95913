/*
 * Leads the player through a fixed chain of quests, each with tasks to count and a reward. Other
 * endpoints report what the player did, and it is counted if the current quest asks for it. A
 * claim checks the counts, moves the entry to the next quest and sends the reward to the inbox.
 * The entry's steps are the number of quests finished, and the current quest follows from them.
 */
#include "server/endpoints/Endpoints.h"

namespace ember::server {
namespace {

using rules::task::QUESTS;
constexpr int QUEST_COUNT = QUESTS.size();

/// From 1. A finished chain stays on its last quest, since the scene must have one to show.
int CurrentQuestNumber(const Entry& entry) {
    // In a chain of ten, 0 steps give quest 1, while 9 and 10 steps both give quest 10. The next
    // quest number below is 11 after 10 steps.
    return std::min(entry.steps + 1, QUEST_COUNT);
}

/// The quests below it are done: one past the last once the chain is finished, which the scene shows as such.
int NextQuestNumber(const Entry& entry) {
    return std::min(entry.steps, QUEST_COUNT) + 1;
}

const rules::Quest& CurrentQuest(const Entry& entry) {
    return QUESTS.at(CurrentQuestNumber(entry) - 1);
}

int CountOf(Database& db, const Entry& entry, int taskType) {
    return db.Count("SELECT count FROM scavenge_counts WHERE entry = ? AND task = ?", entry.id, taskType);
}

Json NumberArray(std::initializer_list<int> numbers) {
    Json array = Json::Array();
    // The numbers are written as strings, so 3 and 5 become ["3","5"].
    for (int number : numbers) array.Add(std::to_string(number));
    return array;
}

std::string QuestTableText(const Event& event) {
    Json table = Json::Object();
    for (const rules::Quest& quest : QUESTS) {
        Json row = Json::Object();
        for (const rules::Task& task : quest.tasks) {
            // The key comes from the members already in the row, giving "t1", "t2" and so on. The
            // reward must therefore be added after the tasks, or their numbering would start at 2.
            row.Set("t" + std::to_string(row.Count() + 1), NumberArray({task.type, task.count}));
        }
        const protocol::Reward reward = event.Resolve(quest.reward);
        row.Set("r", NumberArray({reward.code, reward.quantity, reward.counter}));
        table.Set("q" + std::to_string(table.Count() + 1), std::move(row));
    }
    return table.ToString();
}

void DescribeProgress(Database& db, const Entry& entry, Answer& answer) {
    Json counts = Json::Object();
    for (const rules::Task& task : CurrentQuest(entry).tasks) {
        counts.Set(std::to_string(task.type), std::to_string(CountOf(db, entry, task.type)));
    }
    answer.Set("qi", NextQuestNumber(entry)).Set("qd", counts.ToString());
}

}  // namespace

Reply ScavengeStatus(Call& call) {
    const auto event = Event::Running(EventKind::Scavenge, call.now);
    Answer answer = StatusAnswer(call, EventKind::Scavenge, event);
    if (!event) return answer;
    DescribeProgress(call.db, Entry::Of(call.db, call.account.id, *event), answer);
    return answer.Set("q", QuestTableText(*event));
}

Reply ScavengeClaim(Call& call) {
    Entry entry = Entry::Enter(call.db, call.account.id, RequestedEvent(call, EventKind::Scavenge));
    if (entry.steps >= QUEST_COUNT)
        throw Refusal("You have finished every quest, and its reward was sent to your inbox.");

    const rules::Quest& quest = CurrentQuest(entry);
    for (const rules::Task& task : quest.tasks) {
        const bool bCountedByDevice = ScavengeEventData::IsNonEssentialTask(task.type);
        // For tasks counted by the device the claim itself is taken as the report; the others need
        // their full count here.
        if (!bCountedByDevice && CountOf(call.db, entry, task.type) < task.count)
            throw Refusal("You have not completed all tasks yet.");
    }

    ++entry.steps;
    entry.Store(call.db);
    // The reference still points to the quest just finished, although the steps have moved on. The
    // new step count is that quest's number: going from 2 to 3 names it "#3".
    SendToInbox(call, entry.event.Resolve(quest.reward),
                std::string(entry.event.Format().name) + " #" + std::to_string(entry.steps));
    // The next quest may share a task type, so its counts must start from nothing. After the last
    // quest they stay, because that quest is still the one shown.
    if (entry.steps < QUEST_COUNT) call.db.Run("DELETE FROM scavenge_counts WHERE entry = ?", entry.id);

    Answer answer;
    DescribeProgress(call.db, entry, answer);
    return answer.Set("ur", 1);
}

void CountScavengeTask(Call& call, int taskType) {
    const auto event = Event::Running(EventKind::Scavenge, call.now);
    if (!event) return;
    const Entry entry = Entry::Enter(call.db, call.account.id, *event);
    // What is done before a quest asks for it does not count towards it later.
    if (std::ranges::count(CurrentQuest(entry).tasks, taskType, &rules::Task::type) == 0) return;
    // The first event creates the row with 1 and later ones add to it, which relies on one row for
    // each entry and task.
    call.db.Run("INSERT INTO scavenge_counts VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
                entry.id, taskType);
}

}  // namespace ember::server

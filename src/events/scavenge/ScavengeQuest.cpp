/*
 * Turns one row of the server's quest table into a quest, or into nothing when even one of its
 * numbers cannot be read.
 */
#include "events/scavenge/ScavengeQuest.h"

#include "platform/Json.h"

namespace ember {

std::optional<ScavengeQuest> ScavengeQuest::Read(const Json& table, int number) {
    const Json& row = table["q" + std::to_string(number)];
    bool bSound = true;
    // A failed read yields 0 and clears bSound for good, so the remaining fields are still read.
    const auto read = [&](const std::string& key, std::size_t place) {
        const std::optional<int> value = row[key].At(place).TryInt();
        bSound = bSound && value;
        return value.value_or(0);
    };

    ScavengeQuest quest;
    for (std::size_t i = 0; i < TASK_COUNT; ++i) {
        const std::string key = "t" + std::to_string(i + 1);
        quest.tasks[i] = {read(key, 0), read(key, 1)};
    }
    quest.reward = {read("r", 0), read("r", 1), read("r", 2)};
    return bSound ? std::optional(quest) : std::nullopt;
}

}  // namespace ember

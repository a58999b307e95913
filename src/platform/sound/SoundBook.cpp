/*
 * Reads a clip's score from the sound folder, puts the shared instruments before it and
 * synthesises the parsed whole afresh on each call.
 */
#include "platform/sound/SoundBook.h"

#include "platform/Files.h"
#include "platform/sound/Synthesiser.h"

namespace ember {

Samples SoundBook::Render(const std::string& clip, std::string* problem) const {
    const std::string text = ReadFile(folder_ + "/" + clip + ".score");
    // An empty file counts as a missing one.
    if (text.empty()) {
        if (problem) *problem = "there is no score";
        return {};
    }
    const std::optional<Score> score =
        Score::Parse(ReadFile(folder_ + "/instruments.txt") + "\n" + text, problem);
    return score ? Synthesise(*score) : Samples{};
}

}  // namespace ember

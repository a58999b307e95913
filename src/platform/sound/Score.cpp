/*
 * Turns the text of a score into instruments and a list of notes timed in seconds. Statements
 * splits the text into words, and ScoreReader carries the statements out in order, so an
 * instrument must come before the phrases that use it, and a phrase before the play that names it.
 * Phrases keep their notes in steps; only Play turns these into seconds, with the tempo and swing
 * in force at that point. Faults travel as exceptions from the helpers up to Parse, which gives
 * back no score.
 */
#include "platform/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember {
namespace {

using Words = std::span<const std::string>;

constexpr double SOFT_STRENGTH = 0.5;

/// The values that a number may take, so that a slip of the finger cannot ask for hours of sound.
struct Range {
    // Both ends are allowed values.
    double least;
    double most;
};

struct Setting {
    // Points to the member to fill, so that one table serves both to look up a setting's name and
    // to store its value.
    double Instrument::*field;
    Range range;
};

// clang-format off
const std::map<std::string, Setting> SETTINGS = {
    {"level",     {&Instrument::level,     {0, 10}}},
    {"attack",    {&Instrument::attack,    {0.001, 10}}},
    {"decay",     {&Instrument::decay,     {0, 10}}},
    {"damping",   {&Instrument::damping,   {0, 1000}}},
    {"release",   {&Instrument::release,   {0.005, 10}}},
    {"slide",     {&Instrument::slide,     {-48, 48}}},
    {"slideTime", {&Instrument::slideTime, {0.001, 10}}},
    {"vibrato",   {&Instrument::vibrato,   {0, 12}}},
    {"noise",     {&Instrument::noise,     {0, 100}}},
    {"lowpass",   {&Instrument::lowpass,   {0, 20'000}}},
    {"highpass",  {&Instrument::highpass,  {0, 20'000}}},
    {"echo",      {&Instrument::echo,      {0, 2}}},
};
// clang-format on

void Require(bool bHolds, const std::string& problem) {
    if (!bHolds) throw std::runtime_error(problem);
}

template <class Value>
const Value& Named(const std::map<std::string, Value>& known, const std::string& name) {
    Require(known.contains(name), "'" + name + "' is unknown");
    return known.at(name);
}

double Number(const std::string& word, Range range) {
    const std::optional<double> value = ParseNumber(word);
    // The comparisons are worded so that NaN, which fails both, is refused as well.
    Require(value && *value >= range.least && *value <= range.most, "'" + word + "' is no fit number");
    return *value;
}

/// "A4" is 0, "C#5" is 4 and "Bb3" is -11. A drum is struck with "x", which is "A4".
int Key(const std::string& name) {
    // A letter's index here is its distance from C in semitones: C is 0, E is 4, F is 5 and B is
    // 11. The spaces stand for the black keys.
    constexpr std::string_view SCALE = "C D EF G A B";
    // Semitones from C0 to A4: 4 * 12 + 9.
    constexpr int A4 = 57;
    if (name == "x") return 0;
    const std::string problem = "'" + name + "' is no note";
    Require(name.size() >= 2 && name.back() >= '0' && name.back() <= '8', problem);
    const std::size_t letter = SCALE.find(name[0]);
    const std::string sign = name.substr(1, name.size() - 2);
    Require(letter != SCALE.npos && (sign.empty() || sign == "#" || sign == "b"), problem);
    // "C#5" gives 5 * 12 + 0 + 1 - 57 = 4. A sign may cross into the next octave: "Cb4" gives -10,
    // the same as "B3".
    return (name.back() - '0') * 12 + static_cast<int>(letter) + (sign == "#") - (sign == "b") - A4;
}

/// "1,0.5,2.76:0.2": levels of the harmonics in turn, or a ratio and its level.
std::vector<Partial> Partials(const std::string& list) {
    std::vector<Partial> partials;
    for (const std::string& entry : Split(list, ',')) {
        const std::vector<std::string> halves = Split(entry, ':');
        // Counts every entry so far, those with their own ratio included: a plain fourth entry is
        // the fourth harmonic even if the third was "2.76:0.2".
        const double harmonic = static_cast<double>(partials.size() + 1);
        partials.push_back({.ratio = halves.size() > 1 ? Number(halves[0], {0.01, 64}) : harmonic,
                            .level = Number(halves.back(), {0, 10})});
    }
    return partials;
}

/// The words of each statement. An indented line goes on with the one above it.
std::vector<std::vector<std::string>> Statements(std::string_view text) {
    std::vector<std::vector<std::string>> statements;
    for (const std::string& line : Split(text, '\n')) {
        const std::string_view content = Trim(line);
        // Skipped lines do not end a statement, so an indented line after a comment still
        // continues the one before it. A '#' further along a line is left alone, as sharps need
        // it.
        if (content.empty() || content.front() == '#') continue;
        // Only lines with content get this far, so each statement has at least one word, and Parse
        // can read words[0] unchecked.
        if (line.front() != ' ' || statements.empty()) statements.emplace_back();
        for (std::string& word : Split(content, ' ')) {
            if (!word.empty()) statements.back().push_back(std::move(word));
        }
    }
    return statements;
}

/// Builds a score from its statements. A fault throws std::runtime_error.
class ScoreReader {
public:
    void Read(const std::string& verb, Words words) {
        Require(!words.empty(), "something is missing");
        if (verb == "instrument") return ReadInstrument(words[0], words.subspan(1));
        if (verb == "phrase") return ReadPhrase(words);
        if (verb == "play") return Play(words);
        if (verb == "tempo") {
            // Beats per minute become seconds per beat: 120 gives 0.5. Plays already placed keep
            // their timing.
            beatSeconds_ = 60 / Number(words[0], {20, 1000});
        } else if (verb == "swing") {
            // The share of a beat by which the half beat is delayed: at 0.25 it falls at 0.75.
            // Within this range later moments stay later, so no note gets a negative length.
            swing_ = Number(words[0], {0, 0.25});
        } else if (verb == "peak") {
            score.peak = Number(words[0], {0, 1});
        } else {
            Require(verb == "room", "there is no such statement");
            score.room = Number(words[0], {0, 10});
        }
    }

    Score score;

private:
    /// Notes for one instrument, whose starts and lengths count steps instead of seconds.
    struct Phrase {
        // An index into score.instruments, which stays valid while that vector grows.
        std::size_t instrument = 0;
        double stepsPerBeat = 1;
        // Always a whole number, so the exact comparisons in AddStep and ReadPhrase hold.
        double steps = 0;
        std::vector<Note> notes;

        double Beats() const { return steps / stepsPerBeat; }
    };

    void ReadInstrument(const std::string& name, Words settings) {
        Instrument instrument;
        for (const std::string& word : settings) {
            const std::vector<std::string> halves = Split(word, '=');
            Require(halves.size() == 2, "'" + word + "' is no setting");
            if (halves[0] == "partials") {
                instrument.partials = Partials(halves[1]);
            } else {
                const Setting& setting = Named(SETTINGS, halves[0]);
                instrument.*setting.field = Number(halves[1], setting.range);
            }
        }
        // The size before the push is the new instrument's index. If a name is defined again,
        // later phrases get the new instrument, while earlier ones keep the index they took.
        instruments_[name] = score.instruments.size();
        score.instruments.push_back(std::move(instrument));
    }

    void ReadPhrase(Words words) {
        Require(words.size() > 3, "it needs an instrument, steps to a beat and notes");
        Phrase phrase{.instrument = Named(instruments_, words[1]),
                      .stepsPerBeat = Number(words[2], {0.1, 64})};
        double barSteps = 0;
        for (const std::string& word : words.subspan(3)) {
            if (word != "|") {
                AddStep(phrase, word);
                continue;
            }
            // The first bar line sets the length, and every later one must fall on a multiple of
            // it: after a first bar of 8 steps, 16 and 24 pass but 20 does not.
            if (barSteps == 0) barSteps = phrase.steps;
            Require(std::fmod(phrase.steps, barSteps) == 0, "its bars differ in length");
        }
        // A phrase without bar lines may have any length.
        Require(barSteps == 0 || std::fmod(phrase.steps, barSteps) == 0, "its last bar is not full");
        phrases_[words[0]] = std::move(phrase);
    }

    static void AddStep(Phrase& phrase, std::string word) {
        if (word == "-") {
            // Lengthens the notes that end exactly where this step begins, a whole chord at once:
            // "A4 - -" lasts 3 steps. After a rest no note ends here, so the step is silent too.
            for (Note& note : phrase.notes) note.length += note.start + note.length == phrase.steps;
        } else if (word != ".") {
            // The mark ends the word and softens the whole chord: "A4+C5'" plays both notes at
            // SOFT_STRENGTH.
            const bool bSoft = word.back() == '\'';
            if (bSoft) word.pop_back();
            for (const std::string& name : Split(word, '+')) {
                phrase.notes.push_back({.instrument = phrase.instrument,
                                        .start = phrase.steps,
                                        .length = 1,
                                        .key = Key(name),
                                        .strength = bSoft ? SOFT_STRENGTH : 1});
            }
        }
        ++phrase.steps;
    }

    void Play(Words names) {
        double beats = 0;
        // The phrases sound together, and the longest sets how long the play lasts.
        for (const std::string& name : names) beats = std::max(beats, Named(phrases_, name).Beats());
        for (const std::string& name : names) {
            const Phrase& phrase = Named(phrases_, name);
            // A shorter phrase repeats to fill the play: 2 beats under 8 play 4 times, while 3
            // under 8 are refused. The division is sound because ReadPhrase accepts no phrase
            // without a step.
            const double repeats = beats / phrase.Beats();
            // Beats may be fractions that do not divide exactly, hence the tolerance and the
            // rounded count in the loop.
            Require(std::abs(repeats - std::round(repeats)) < 1e-6, "'" + name + "' does not come out even");
            for (int repeat = 0; repeat < std::round(repeats); ++repeat)
                Place(phrase, repeat * phrase.Beats());
        }
        // Moves on only after all the phrases are placed, so they start together and the next play
        // follows them.
        now_ += beats * beatSeconds_;
    }

    void Place(const Phrase& phrase, double firstBeat) {
        // Works on a copy, since the phrase must keep its steps for further repeats and plays.
        for (Note note : phrase.notes) {
            const double start = Swung(firstBeat + note.start / phrase.stepsPerBeat);
            // The end is swung as well as the start, so a note still meets the one that follows
            // it. With a swing of 0.1, a note from beat 2 to 2.5 ends at 2.6, where the next
            // begins.
            const double end = Swung(firstBeat + (note.start + note.length) / phrase.stepsPerBeat);
            note.start = now_ + start * beatSeconds_;
            note.length = (end - start) * beatSeconds_;
            score.notes.push_back(note);
        }
    }

    /// Swing leaves the beats where they are and delays what lies between them, the half beat most.
    double Swung(double beat) const { return beat + 2 * swing_ * std::abs(beat - std::round(beat)); }

    std::map<std::string, std::size_t> instruments_;
    std::map<std::string, Phrase> phrases_;
    // One beat a second until a tempo is given.
    double beatSeconds_ = 1;
    double swing_ = 0;
    // Where the next play starts, in seconds from the start of the score.
    double now_ = 0;
};

}  // namespace

std::optional<Score> Score::Parse(std::string_view text, std::string* problem) {
    ScoreReader reader;
    for (const std::vector<std::string>& words : Statements(text)) {
        try {
            reader.Read(words[0], Words(words).subspan(1));
        } catch (const std::runtime_error& fault) {
            // Names the statement by its first two words, as in "play theme: 'theme' is unknown".
            // The caller's string is touched only on a fault.
            if (problem) *problem = words[0] + (words.size() > 1 ? " " + words[1] : "") + ": " + fault.what();
            return std::nullopt;
        }
    }
    // A member of a local is not moved from by itself on return, so without the move the whole
    // score would be copied.
    return std::move(reader.score);
}

}  // namespace ember

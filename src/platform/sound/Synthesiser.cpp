#include "platform/sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>

#include "platform/Numbers.h"
#include "platform/sound/Voice.h"

namespace ember {
namespace {

/// Delays in samples. They are primes, so that their echoes seldom fall together and ring.
constexpr std::size_t WALL_DELAYS[] = {1301, 1487, 1663, 1831, 2039, 2251};
constexpr std::size_t SCATTER_DELAYS[] = {241, 563};
/// The share of the highs that a wall gives back.
constexpr float WALL_BRIGHTNESS = 0.45F;
constexpr float WALL_LEVEL = 0.2F;
constexpr float SCATTER = 0.5F;
/// What is left of the echo after the score's `room` seconds.
constexpr double ECHO_FLOOR = 0.001;
/// Keeps a dying echo clear of the subnormal numbers, on which processors crawl.
constexpr float HUM = 1e-12F;

/// The echo of a long track is worked out a piece at a time, so that what the notes send to the room is never
/// held for the whole track: its making needs a quarter less memory. A note is played again for each piece
/// that it sounds in.
constexpr double LONGEST_PIECE = 60;

/// The notes of a score that sound the same, by instrument, key and length. Music repeats itself, so each
/// is played once and then copied.
using Alike = std::map<std::tuple<std::size_t, int, std::size_t>, std::vector<const Note*>>;

double Duration(const Score& score) {
    double end = 0;
    for (const Note& note : score.notes) {
        end = std::max(end, note.start + note.length + score.instruments[note.instrument].release);
    }
    return end + score.room;
}

Alike FindAlike(const Score& score) {
    Alike alike;
    for (const Note& note : score.notes)
        alike[{note.instrument, note.key, SampleCount(note.length)}].push_back(&note);
    return alike;
}

/// Four samples at a time, each worked out as it would be alone.
using Four = float __attribute__((vector_size(16)));

/// `into[i] += share * from[i]` for the first `count` samples.
void AddScaled(float* into, const float* from, std::size_t count, float share) {
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Four sum;
        Four part;
        std::memcpy(&sum, into + i, sizeof sum);
        std::memcpy(&part, from + i, sizeof part);
        sum += share * part;
        std::memcpy(into + i, &sum, sizeof sum);
    }
    for (; i < count; ++i) into[i] += share * from[i];
}

/// Adds the samples from `from` to `to` of every note to `direct`, and what they send to the room to
/// `toRoom`, which starts at `from`; without `toRoom`, nothing is sent.
void MixNotes(const Score& score, const Alike& alike, std::size_t from, std::size_t to, Wave& direct,
              Wave* toRoom) {
    const std::size_t size = direct.size();
    for (const auto& [kind, notes] : alike) {
        const Instrument& instrument = score.instruments[notes[0]->instrument];
        const std::size_t length = NoteSampleCount(instrument, notes[0]->length);
        const auto span = [&](const Note* note) {
            const std::size_t first = SampleCount(note->start);
            return std::pair(std::max(first, from), std::min(first + std::min(length, size - first), to));
        };
        if (std::ranges::none_of(notes,
                                 [&](const Note* note) { return span(note).first < span(note).second; }))
            continue;
        const Wave wave = PlayNote(instrument, notes[0]->key, notes[0]->length);
        for (const Note* note : notes) {
            const std::size_t first = SampleCount(note->start);
            const auto [begin, end] = span(note);
            if (begin >= end) continue;
            const auto level = static_cast<float>(instrument.level * note->strength);
            const auto echo = static_cast<float>(level * instrument.echo);
            const float* const played = wave.data() + (begin - first);
            const std::size_t count = end - begin;
            AddScaled(direct.data() + begin, played, count, level);
            if (toRoom) AddScaled(toRoom->data() + (begin - from), played, count, echo);
        }
    }
}

/// Gives back what was put in so many samples ago.
class DelayLine {
public:
    explicit DelayLine(std::size_t delay) : line_(delay) {}

    /// Where the oldest sample lies, which the next one takes the place of.
    float* Here() { return line_.data() + at_; }
    /// How many samples may be pushed before the line comes round to its start.
    std::size_t BeforeTheTurn() const { return line_.size() - at_; }
    /// Moves on by `count`, no further than the turn.
    void Advance(std::size_t count) {
        at_ += count;
        if (at_ == line_.size()) at_ = 0;
    }

private:
    Wave line_;
    std::size_t at_ = 0;
};

/// Walls and scatterers, which keep what is still ringing from one piece of a track to the next. Sound goes
/// to and fro between each pair of walls, a little duller and softer each time, and all-pass filters smear
/// the single reflections into a wash.
class Room {
public:
    explicit Room(double room) {
        for (std::size_t wall = 0; wall < WALLS; ++wall) {
            const auto delay = static_cast<double>(WALL_DELAYS[wall]);
            walls_.emplace_back(WALL_DELAYS[wall]);
            feedback_[wall] = static_cast<float>(std::pow(ECHO_FLOOR, delay / (room * SAMPLE_RATE)));
        }
        for (const std::size_t delay : SCATTER_DELAYS) scatterers_.emplace_back(delay);
    }

    /// Sample by sample, since a track's echo as a wave of its own would take many megabytes. The samples go
    /// in runs over which no line comes round to its start, so that each line is read and written in place,
    /// every wall's in the same run, rather than each waiting on the last.
    void AddEcho(const Wave& toRoom, float* direct) {
        for (std::size_t from = 0; from < toRoom.size();) {
            std::size_t count = toRoom.size() - from;
            for (const DelayLine& line : walls_) count = std::min(count, line.BeforeTheTurn());
            for (const DelayLine& line : scatterers_) count = std::min(count, line.BeforeTheTurn());
            Run(toRoom.data() + from, direct + from, count);
            for (DelayLine& line : walls_) line.Advance(count);
            for (DelayLine& line : scatterers_) line.Advance(count);
            from += count;
        }
    }

private:
    static constexpr std::size_t WALLS = std::size(WALL_DELAYS);
    static constexpr std::size_t SCATTERERS = std::size(SCATTER_DELAYS);

    void Run(const float* in, float* out, std::size_t count) {
        std::array<float*, WALLS> walls;
        std::array<float*, SCATTERERS> scatterers;
        for (std::size_t wall = 0; wall < WALLS; ++wall) walls[wall] = walls_[wall].Here();
        for (std::size_t at = 0; at < SCATTERERS; ++at) scatterers[at] = scatterers_[at].Here();
        std::array<float, WALLS> dulled = dulled_;
        for (std::size_t i = 0; i < count; ++i) {
            float echo = 0;
#pragma GCC unroll 8
            for (std::size_t wall = 0; wall < WALLS; ++wall) {
                dulled[wall] = (1 - WALL_BRIGHTNESS) * dulled[wall] + WALL_BRIGHTNESS * walls[wall][i];
                walls[wall][i] = in[i] + feedback_[wall] * dulled[wall] + HUM;
                echo += WALL_LEVEL * dulled[wall];
            }
#pragma GCC unroll 8
            for (std::size_t at = 0; at < SCATTERERS; ++at) {
                const float delayed = scatterers[at][i];
                const float fed = echo + SCATTER * delayed;
                scatterers[at][i] = fed;
                echo = delayed - SCATTER * fed;
            }
            out[i] += echo;
        }
        dulled_ = dulled;
    }

    std::vector<DelayLine> walls_;
    std::array<float, WALLS> feedback_{};
    std::array<float, WALLS> dulled_{};
    std::vector<DelayLine> scatterers_;
};

Wave Play(const Score& score) {
    const double duration = Duration(score);
    const Alike alike = FindAlike(score);
    Wave direct(SampleCount(duration));
    if (score.room <= 0) {
        MixNotes(score, alike, 0, direct.size(), direct, nullptr);
        return direct;
    }
    const auto pieces = static_cast<std::size_t>(std::max(1, ToInt(std::ceil(duration / LONGEST_PIECE))));
    const std::size_t pieceSize = (direct.size() + pieces - 1) / pieces;
    Room room(score.room);
    Wave toRoom;
    for (std::size_t from = 0; from < direct.size(); from += pieceSize) {
        const std::size_t to = std::min(direct.size(), from + pieceSize);
        toRoom.assign(to - from, 0);
        MixNotes(score, alike, from, to, direct, &toRoom);
        room.AddEcho(toRoom, direct.data() + from);
    }
    return direct;
}

Samples Level(const Wave& wave, double peak) {
    // Starting above zero leaves silence silent.
    float loudest = 1e-6F;
    for (const float sample : wave) loudest = std::max(loudest, std::abs(sample));
    const double gain = peak * std::numeric_limits<Samples::value_type>::max() / loudest;
    Samples samples(wave.size());
    std::ranges::transform(wave, samples.begin(),
                           [gain](float sample) { return static_cast<Samples::value_type>(sample * gain); });
    return samples;
}

}  // namespace

Samples Synthesise(const Score& score) {
    return Level(Play(score), score.peak);
}

}  // namespace ember

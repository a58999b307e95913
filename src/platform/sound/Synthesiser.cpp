#include "platform/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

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

struct Mix {
    Wave direct;
    Wave toRoom;
};

double Duration(const Score& score) {
    double end = 0;
    for (const Note& note : score.notes) {
        end = std::max(end, note.start + note.length + score.instruments[note.instrument].release);
    }
    return end + score.room;
}

Mix MixNotes(const Score& score) {
    const std::size_t size = SampleCount(Duration(score));
    Mix mix{.direct = Wave(size), .toRoom = Wave(size)};
    // Music repeats itself, so each different note is played once and then copied.
    std::map<std::tuple<std::size_t, int, std::size_t>, std::vector<const Note*>> alike;
    for (const Note& note : score.notes)
        alike[{note.instrument, note.key, SampleCount(note.length)}].push_back(&note);
    for (const auto& [kind, notes] : alike) {
        const Instrument& instrument = score.instruments[notes[0]->instrument];
        const Wave wave = PlayNote(instrument, notes[0]->key, notes[0]->length);
        for (const Note* note : notes) {
            const std::size_t first = SampleCount(note->start);
            const std::size_t count = std::min(wave.size(), size - first);
            const auto level = static_cast<float>(instrument.level * note->strength);
            const auto echo = static_cast<float>(level * instrument.echo);
            for (std::size_t i = 0; i < count; ++i) {
                mix.direct[first + i] += level * wave[i];
                mix.toRoom[first + i] += echo * wave[i];
            }
        }
    }
    return mix;
}

/// Gives back what was put in so many samples ago.
class DelayLine {
public:
    explicit DelayLine(std::size_t delay) : line_(delay) {}

    float Oldest() const { return line_[at_]; }
    void Push(float sample) {
        line_[at_] = sample;
        if (++at_ == line_.size()) at_ = 0;
    }

private:
    Wave line_;
    std::size_t at_ = 0;
};

/// Sound goes to and fro between two walls, a little duller and softer each time.
class Walls {
public:
    Walls(std::size_t delay, double room)
        : line_(delay),
          feedback_(
              static_cast<float>(std::pow(ECHO_FLOOR, static_cast<double>(delay) / (room * SAMPLE_RATE)))) {}

    float Reflect(float sample) {
        dulled_ = (1 - WALL_BRIGHTNESS) * dulled_ + WALL_BRIGHTNESS * line_.Oldest();
        line_.Push(sample + feedback_ * dulled_ + HUM);
        return WALL_LEVEL * dulled_;
    }

private:
    DelayLine line_;
    float feedback_;
    float dulled_ = 0;
};

/// An all-pass filter, which smears single reflections into a wash.
float Scatter(DelayLine& line, float sample) {
    const float delayed = line.Oldest();
    const float fed = sample + SCATTER * delayed;
    line.Push(fed);
    return delayed - SCATTER * fed;
}

/// Sample by sample, since a track's echo as a wave of its own would take many megabytes.
Wave InRoom(Mix mix, double room) {
    if (room <= 0) return std::move(mix.direct);
    std::vector<Walls> walls;
    for (const std::size_t delay : WALL_DELAYS) walls.emplace_back(delay, room);
    std::vector<DelayLine> scatterers(std::begin(SCATTER_DELAYS), std::end(SCATTER_DELAYS));
    for (std::size_t i = 0; i < mix.direct.size(); ++i) {
        float echo = 0;
        for (Walls& pair : walls) echo += pair.Reflect(mix.toRoom[i]);
        for (DelayLine& line : scatterers) echo = Scatter(line, echo);
        mix.direct[i] += echo;
    }
    return std::move(mix.direct);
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
    const Wave wave = InRoom(MixNotes(score), score.room);
    return Level(wave, score.peak);
}

}  // namespace ember

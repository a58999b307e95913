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

/// Sound that goes to and fro between two walls, a little duller and softer each time.
void AddReflections(Wave& echo, const Wave& source, std::size_t delay, double room) {
    const auto feedback =
        static_cast<float>(std::pow(ECHO_FLOOR, static_cast<double>(delay) / (room * SAMPLE_RATE)));
    Wave line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < source.size(); ++i) {
        dulled = (1 - WALL_BRIGHTNESS) * dulled + WALL_BRIGHTNESS * line[at];
        line[at] = source[i] + feedback * dulled + HUM;
        echo[i] += WALL_LEVEL * dulled;
        if (++at == delay) at = 0;
    }
}

/// An all-pass filter, which smears single reflections into a wash.
void Scatter(Wave& echo, std::size_t delay) {
    Wave line(delay);
    std::size_t at = 0;
    for (float& sample : echo) {
        const float delayed = line[at];
        line[at] = sample + SCATTER * delayed;
        sample = delayed - SCATTER * line[at];
        if (++at == delay) at = 0;
    }
}

void AddRoom(Mix& mix, double room) {
    Wave echo(mix.direct.size());
    for (const std::size_t delay : WALL_DELAYS) AddReflections(echo, mix.toRoom, delay, room);
    for (const std::size_t delay : SCATTER_DELAYS) Scatter(echo, delay);
    for (std::size_t i = 0; i < echo.size(); ++i) mix.direct[i] += echo[i];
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
    Mix mix = MixNotes(score);
    if (score.room > 0) AddRoom(mix, score.room);
    return Level(mix.direct, score.peak);
}

}  // namespace ember

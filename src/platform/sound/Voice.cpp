#include "platform/sound/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/Numbers.h"
#include "platform/sound/Samples.h"

namespace ember {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double A4_HERTZ = 440;
/// Partials above this are left out: they would only be shrill, or fold back as false notes.
constexpr double HIGHEST_HERTZ = 12'000;
constexpr double VIBRATO_HERTZ = 5.2;
constexpr double VIBRATO_ONSET_SECONDS = 0.45;
constexpr double INAUDIBLE = 1e-4;
/// The pitch is worked out once for so many samples.
constexpr std::size_t BLOCK = 64;

double HertzAt(const Instrument& instrument, int key, double time) {
    const double slide = instrument.slide * std::exp(-time / instrument.slideTime);
    const double vibrato = instrument.vibrato * std::min(1.0, time / VIBRATO_ONSET_SECONDS) *
                           std::sin(TURN * VIBRATO_HERTZ * time);
    return A4_HERTZ * std::exp2((key + slide + vibrato) / 12);
}

/// What is left of a level after one sample, when it falls at `rate` a second.
double FadePerSample(double rate) {
    return std::exp(-rate / SAMPLE_RATE);
}

double DecayRate(const Instrument& instrument) {
    return instrument.decay > 0 ? 1 / instrument.decay : 0;
}

/// A partial's sine, as a point turned round a shrinking circle, which costs four products a sample.
struct Turning {
    double ratio = 1;
    double fade = 1;
    double x = 0;
    double y = 0;
    double cosine = 0;
    double sine = 0;
};

/// At most so many partials turn together, all their points held in the processor's registers.
constexpr std::size_t TOGETHER = 4;

/// Adds `COUNT` partials to the samples of a block. Each turns on its own, so their products overlap in the
/// processor rather than each waiting on the one before; to every sample they are added in their order, as
/// one partial after another would be.
template <std::size_t COUNT>
void TurnTogether(Turning* partials, float* samples, std::size_t count) {
    static_assert(COUNT <= TOGETHER);
    std::array<double, COUNT> x;
    std::array<double, COUNT> y;
    for (std::size_t p = 0; p < COUNT; ++p) {
        x[p] = partials[p].x;
        y[p] = partials[p].y;
    }
    for (std::size_t i = 0; i < count; ++i) {
        float sample = samples[i];
#pragma GCC unroll 4  // TOGETHER
        for (std::size_t p = 0; p < COUNT; ++p) {
            sample += static_cast<float>(y[p]);
            const double turnedX = x[p] * partials[p].cosine - y[p] * partials[p].sine;
            y[p] = x[p] * partials[p].sine + y[p] * partials[p].cosine;
            x[p] = turnedX;
        }
        samples[i] = sample;
    }
    for (std::size_t p = 0; p < COUNT; ++p) {
        partials[p].x = x[p];
        partials[p].y = y[p];
    }
}

void TurnBlock(Turning* partials, std::size_t count, float* samples, std::size_t sampleCount) {
    for (; count >= TOGETHER; partials += TOGETHER, count -= TOGETHER)
        TurnTogether<TOGETHER>(partials, samples, sampleCount);
    switch (count) {
        case 3: TurnTogether<3>(partials, samples, sampleCount); break;
        case 2: TurnTogether<2>(partials, samples, sampleCount); break;
        case 1: TurnTogether<1>(partials, samples, sampleCount); break;
        default: break;
    }
}

/// Every partial of the instrument's tone. The pitch is worked out once a block for all of them, and each
/// stops once it can no longer be heard.
void AddPartials(Wave& wave, const Instrument& instrument, int key) {
    std::vector<Turning> partials;
    for (const Partial& partial : instrument.partials) {
        // One that starts too high is left out; vibrato may carry one a little above later on.
        if (partial.ratio * HertzAt(instrument, key, 0) > HIGHEST_HERTZ) continue;
        partials.push_back({.ratio = partial.ratio,
                            .fade = FadePerSample(DecayRate(instrument) +
                                                  instrument.damping * std::max(0.0, partial.ratio - 1)),
                            .x = partial.level});
    }
    for (std::size_t first = 0; first < wave.size(); first += BLOCK) {
        std::erase_if(partials, [](const Turning& partial) {
            return !(partial.x * partial.x + partial.y * partial.y > INAUDIBLE * INAUDIBLE);
        });
        if (partials.empty()) return;
        const double pitch = HertzAt(instrument, key, static_cast<double>(first) / SAMPLE_RATE);
        for (Turning& partial : partials) {
            const double hertz = partial.ratio * pitch;
            partial.cosine = partial.fade * std::cos(TURN * hertz / SAMPLE_RATE);
            partial.sine = partial.fade * std::sin(TURN * hertz / SAMPLE_RATE);
        }
        TurnBlock(partials.data(), partials.size(), wave.data() + first,
                  std::min(wave.size() - first, BLOCK));
    }
}

/// How far a one-pole filter follows its input in one sample.
double FilterStep(double hertz) {
    return 1 - FadePerSample(TURN * hertz);
}

/// The noise has a generator of its own: a clip is the same every time, and draws nothing from the game's.
void AddNoise(Wave& wave, const Instrument& instrument, int key) {
    const double fade = FadePerSample(DecayRate(instrument));
    const double lowStep = instrument.lowpass > 0 ? FilterStep(instrument.lowpass) : 1;
    const double highStep = FilterStep(instrument.highpass);
    auto state = static_cast<std::uint32_t>(key) * 2'654'435'761U + 1;
    double level = instrument.noise;
    double once = 0;
    double twice = 0;
    double rumble = 0;
    for (std::size_t i = 0; i < wave.size() && level > INAUDIBLE; ++i, level *= fade) {
        state = state * 1'664'525U + 1'013'904'223U;
        once += lowStep * (static_cast<std::int32_t>(state) / 0x1p31 - once);
        twice += lowStep * (once - twice);
        rumble += highStep * (twice - rumble);
        wave[i] += static_cast<float>(level * (twice - rumble));
    }
}

/// Eases the first `count` samples in from silence; given reverse iterators, it eases the last ones out.
template <class Iterator>
void Ease(Iterator sample, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, ++sample) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        *sample *= share * share * (3 - 2 * share);
    }
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(ToInt(std::round(seconds * SAMPLE_RATE)));
}

std::size_t NoteSampleCount(const Instrument& instrument, double seconds) {
    return SampleCount(seconds + instrument.release);
}

Wave PlayNote(const Instrument& instrument, int key, double seconds) {
    Wave wave(NoteSampleCount(instrument, seconds));
    AddPartials(wave, instrument, key);
    AddNoise(wave, instrument, key);
    Ease(wave.begin(), std::min(wave.size(), SampleCount(instrument.attack)));
    Ease(wave.rbegin(), SampleCount(instrument.release));
    return wave;
}

}  // namespace ember

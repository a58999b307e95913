/*
 * Renders clips by name from assets/sound and measures the samples: their length, their peak as a
 * share of full scale, their quiet ends and a checksum. The score tests parse short texts instead,
 * and only the pitch test goes on to synthesise one. The path is relative, so the working
 * directory must hold assets/sound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/sound/SoundBook.h"
#include "platform/sound/Synthesiser.h"

namespace ember {
namespace {

using Stretch = std::span<const std::int16_t>;

constexpr double FULL_SCALE = 32'768;
/// No track is louder than this and no effect softer.
constexpr double MUSIC_CEILING = 0.32;

// Negates as an int, so a lowest sample of -32768 gives exactly 1. The stretch must not be empty,
// as minmax has no answer for that.
double Peak(Stretch samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest) / FULL_SCALE;
}

double Seconds(Stretch samples) {
    return static_cast<double>(samples.size()) / SAMPLE_RATE;
}

Samples RenderWithQuietEnds(const std::string& clip) {
    std::string problem;
    Samples samples = SoundBook("assets/sound").Render(clip, &problem);
    EXPECT_EQ(problem, "");
    // One zero goes back in place of nothing, because the callers take a Peak next.
    if (samples.empty()) return {0};
    // Up to 65 of 32768 passes. A clip that began or broke off further from zero would click.
    EXPECT_LT(Peak(Stretch(samples).first(2)), 0.002);
    EXPECT_LT(Peak(Stretch(samples).last(40)), 0.002);
    return samples;
}

TEST(Sound, EveryEffectIsShortAndStandsAboveTheMusicWithoutClipping) {
    for (const char* clip :
         {"sfxButtonClick", "sfxButtonClickAlt", "sfxTap", "sfxBuy", "sfxAchievement", "sfxAchievementAlt",
          "sfxPowerDown", "sfxGunfire", "sfxExplosion", "sfxSummon", "sfxWalking"}) {
        SCOPED_TRACE(clip);
        const Samples samples = RenderWithQuietEnds(clip);
        EXPECT_GT(Seconds(samples), 0.05);
        EXPECT_LT(Seconds(samples), 2.5);
        EXPECT_GT(Peak(samples), MUSIC_CEILING);
        // An effect below 0.68 and music below 0.32 add up to less than full scale.
        EXPECT_LT(Peak(samples), 1 - MUSIC_CEILING);
    }
}

TEST(Sound, EveryTrackLastsAMinuteWithoutAGap) {
    for (const char* clip : {"bgm1", "bgm2", "bgm3"}) {
        SCOPED_TRACE(clip);
        const Samples samples = RenderWithQuietEnds(clip);
        // Must stop the test on a short track: the loop below cuts out sixty whole seconds and
        // would reach past the end.
        ASSERT_GE(Seconds(samples), 60);
        EXPECT_LT(Peak(samples), MUSIC_CEILING);
        for (std::size_t second = 0; second < 60; ++second) {
            EXPECT_GT(Peak(Stretch(samples).subspan(second * SAMPLE_RATE, SAMPLE_RATE)), 0.02) << second;
        }
    }
}

/// Of the samples' bytes, low byte first.
std::uint64_t Checksum(Stretch samples) {
    std::uint64_t sum = 0xcbf29ce484222325;
    for (const std::int16_t sample : samples) {
        // Unsigned before the shift, so the high byte of a negative sample stays within 0 to 255:
        // -2 is 0xFFFE and gives 0xFE, then 0xFF.
        const auto bits = static_cast<std::uint16_t>(sample);
        for (const auto byte : {bits & 0xFF, bits >> 8})
            sum = (sum ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
    }
    return sum;
}

/// However a track is made, it must sound the same, to the sample. A change to a score or an instrument
/// changes its sum, which is then taken again.
TEST(Sound, EveryTrackComesOutTheSameToTheSample) {
    const std::pair<const char*, std::uint64_t> tracks[] = {
        {"bgm1", 0xd552803dbed77f33}, {"bgm2", 0x35681f65bda697ee}, {"bgm3", 0x85f47b5af3650f7e}};
    for (const auto& [clip, sum] : tracks)
        EXPECT_EQ(Checksum(SoundBook("assets/sound").Render(clip)), sum) << clip;
}

TEST(Sound, AnUnknownClipIsSilence) {
    std::string problem;
    EXPECT_TRUE(SoundBook("assets/sound").Render("sfxKazoo", &problem).empty());
    EXPECT_NE(problem, "");
}

TEST(Sound, ANoteSoundsAtItsPitchAndNeverJumps) {
    const auto score = Score::Parse("instrument sine partials=1\nphrase tone sine 1 A3 .\nplay tone");
    ASSERT_TRUE(score);
    const Samples samples = Synthesise(*score);
    int cycles = 0;
    int steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Counts climbs through zero in the first second only, which makes the count the pitch in
        // hertz. The steepest step covers the whole render, the note's end included.
        cycles += i < SAMPLE_RATE && samples[i - 1] <= 0 && samples[i] > 0;
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_EQ(cycles, 220);
    // A sine of 220 Hz at half of full scale climbs by 514 a sample at most.
    EXPECT_LE(steepest, 516);
}

TEST(Score, PhrasesAreHeldRepeatedSwungAndPlayedInTurn) {
    const auto score = Score::Parse(
        "# A comment\ntempo 120\nswing 0.1\ninstrument a\n"
        "phrase tune a 1 C#5+Bb3 - |\n  . -\nphrase beat a 2 . x' . .\nplay tune beat\nplay beat");
    ASSERT_TRUE(score);
    const auto note = [](double start, double length, int key, double strength) {
        return testing::FieldsAre(0U, testing::DoubleNear(start, 1e-9), testing::DoubleNear(length, 1e-9),
                                  key, strength);
    };
    // At tempo 120 a beat is 0.5 s, so the chord and its hold last 1 s. The beat's second step is
    // due at 0.25 s; swing delays it to 0.3 and leaves it 0.2. The tune lasts 2 s and the beat 1
    // s, so it runs twice beneath the tune, and the next play starts at 2 s. Keys count semitones
    // from A4.
    EXPECT_THAT(score->notes,
                testing::ElementsAre(note(0, 1, 4, 1), note(0, 1, -11, 1), note(0.3, 0.2, 0, 0.5),
                                     note(1.3, 0.2, 0, 0.5), note(2.3, 0.2, 0, 0.5)));
}

TEST(Score, AFaultIsNamed) {
    // Each text follows a line that defines instrument a, so only b is unknown. In the last case
    // two steps do not go into three.
    const std::pair<const char*, const char*> cases[] = {
        {"tempo", "missing"},
        {"tempo 0", "no fit number"},
        {"hum 3", "no such statement"},
        {"instrument b wobble=1", "'wobble' is unknown"},
        {"phrase p b 1 A4", "'b' is unknown"},
        {"phrase p a 1 H4", "no note"},
        {"phrase p a 1 A4+", "no note"},
        {"phrase p a 1 |\nplay p", "bars differ"},
        {"phrase p a 1 x x | x | x", "bars differ"},
        {"phrase p a 1 x x | x", "not full"},
        {"phrase p a 1 x x\nphrase q a 1 x x x\nplay p q", "'p' does not come out even"},
    };
    for (const auto& [text, expected] : cases) {
        std::string problem;
        EXPECT_FALSE(Score::Parse(std::string("instrument a\n") + text, &problem)) << text;
        EXPECT_THAT(problem, testing::HasSubstr(expected)) << text;
    }
}

}  // namespace
}  // namespace ember

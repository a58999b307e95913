/*
 * Supplies the random draws, game time and small conversions. Both kinds of Randomize go through
 * NextDraw, which asks the draw source if one is set and otherwise the shared generator, so a seed
 * has no effect on draws while a source is in place. The source and the clock are static state
 * that lasts until it is set again.
 */
#include "data/MathLibrary.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "platform/Md5.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/services/Clock.h"

namespace ember {
namespace {

const Clock* gameClock = nullptr;
std::function<int()> drawSource;

std::mt19937& RandGen() {
    static std::mt19937 randGen{std::random_device{}()};
    return randGen;
}

int NextDraw() {
    if (drawSource) return drawSource();
    // No standard distribution here: they differ between libraries, and a seed should replay anywhere.
    int draw = 0;
    // The shift leaves 31 bits, and the top value is drawn again, so a draw runs from 0 to 2^31 -
    // 2.
    do {
        draw = static_cast<int>(RandGen()() >> 1);
    } while (draw == std::numeric_limits<int>::max());
    return draw;
}

template <class Real>
Real RealDraw(Real min, Real max) {
    // For bounds 0 and 0.5 the modulus is 1.5: draw 1 gives 1, and draw 2 gives 0.5.
    return std::min(min, max) + std::fmod(static_cast<Real>(NextDraw()), std::abs(max - min) + 1);
}

}  // namespace

int MathLibrary::Randomize(int min, int max) {
    const std::int64_t low = std::min(min, max);
    // The 64-bit low keeps the width from overflowing when the bounds span all integers. For 3 and
    // 7, draw 12 gives 3 + 12 % 5 = 5.
    return static_cast<int>(low + NextDraw() % (std::max(min, max) - low + 1));
}

double MathLibrary::Randomize(double min, double max) {
    return RealDraw(min, max);
}

float MathLibrary::Randomize(float min, float max) {
    return RealDraw(min, max);
}

void MathLibrary::Seed(std::uint32_t seed) {
    RandGen().seed(seed);
}

void MathLibrary::SetDrawSource(std::function<int()> source) {
    drawSource = std::move(source);
}

void MathLibrary::SetClock(const Clock* clock) {
    gameClock = clock;
}

double MathLibrary::GetNowInSeconds() {
    return gameClock ? RoundHalfEven(gameClock->Now()) : 0;
}

std::string MathLibrary::ColorToHex(Color color) {
    std::string bytes;
    for (const float channel : {color.r, color.g, color.b}) {
        // The clamp keeps each channel within one byte: 0.5 becomes 128, and 1.2 becomes 255.
        bytes += static_cast<char>(ToInt(std::round(std::clamp(channel, 0.0F, 1.0F) * 255)));
    }
    return ToUpper(ToHex(bytes));
}

std::string MathLibrary::GetMd5Hash(std::string_view input) {
    return input.empty() ? "" : ToHex(Md5(input));
}

bool MathLibrary::IsCollidingRadius(float x1, float y1, float r1, float x2, float y2, float r2) {
    // Squares that merely touch do not count: centres 0 and 4 with half-sides of 2 fail 4 < 4.
    return x2 < x1 + r1 + r2 && x1 < x2 + r1 + r2 && y2 < y1 + r1 + r2 && y1 < y2 + r1 + r2;
}

}  // namespace ember

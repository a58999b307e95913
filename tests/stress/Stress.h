#pragma once

#include <cstdlib>
#include <iterator>
#include <random>

#include "platform/Numbers.h"

// What the stress tests share. docs/stress.md says how to make a long run of them.

namespace ember::stress {

/// A number from the environment, which is how a run is made longer or different.
inline int Setting(const char* name, int usual) {
    const char* const text = std::getenv(name);
    return text ? ParseInt(text).value() : usual;
}

inline int FirstSeed() {
    return Setting("EMBER_STRESS_SEED", 1);
}

/// A test's own generator, apart from the game's and the server's.
class Chance {
public:
    explicit Chance(int seed) : engine_(static_cast<unsigned>(seed)) {}

    /// From 0 to one less than `count`.
    std::size_t Below(std::size_t count) { return engine_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    double Between(double least, double most) { return std::uniform_real_distribution(least, most)(engine_); }
    auto Pick(const auto& choices) { return *std::next(std::begin(choices), Below(std::size(choices))); }
    /// An index, each as likely as its weight.
    std::size_t Weighted(const auto& weights) {
        return std::discrete_distribution<std::size_t>(std::begin(weights), std::end(weights))(engine_);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace ember::stress

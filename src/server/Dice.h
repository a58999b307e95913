#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

#include "server/Rules.h"

namespace ember::server {

/// The server's own generator, for rolls. Nothing secret comes from it.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    int Roll(rules::Range range) { return std::uniform_int_distribution(range.least, range.most)(engine_); }
    /// From 0 to one less than `count`.
    int Below(int count) { return Roll({0, count - 1}); }

    auto Pick(const auto& choices) { return choices.at(Below(static_cast<int>(choices.size()))); }
    void Shuffle(auto& items) { std::shuffle(items.begin(), items.end(), engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace ember::server

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "backend/render/BoundedCache.h"

namespace ember {
namespace {

struct Block {
    std::string name;
    std::size_t Bytes() const { return 1000; }
};

/// Over its budget, the cache lets go of what went unused the longest, but never of what the frame used or
/// what is still shown from an earlier frame.
TEST(BoundedCache, WhatIsShownOrUsedStaysAndTheLongestUnusedGoesFirst) {
    BoundedCache<int, Block> cache;
    const auto make = [](int key) { return [key] { return Block{std::to_string(key)}; }; };
    const Block* shown = &cache.Get(0, make(0));
    cache.EndFrame(1 << 20);
    for (int key = 1; key <= 6; ++key) {
        cache.Get(key, make(key));
        cache.EndFrame(1 << 20);
    }
    cache.Get(7, make(7));
    const std::array kept{shown};
    cache.EndFrame(4 * cache.Bytes() / 8, kept);

    EXPECT_GT(cache.Drops(), 0U);
    EXPECT_EQ(cache.Find(0), shown);
    EXPECT_NE(cache.Find(7), nullptr);
    EXPECT_NE(cache.Find(6), nullptr);
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Find(2), nullptr);
}

}  // namespace
}  // namespace ember

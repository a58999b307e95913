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

/// Few hashes for many keys, so that each key lies among many others that share its hash.
struct CrowdedHash {
    std::size_t operator()(int key) const { return static_cast<std::size_t>(key % 5); }
};

TEST(BoundedCache, FindsWhatItKeepsAmongKeysOfTheSameHashAsOthersGo) {
    BoundedCache<int, Block, CrowdedHash> cache;
    constexpr int KEYS = 300;
    const auto add = [&](int key) { cache.Get(key, [key] { return Block{std::to_string(key)}; }); };
    for (int key = 0; key < KEYS; ++key) {
        add(key);
        cache.EndFrame(1 << 30);
    }
    // The oldest go, each from the midst of those that share its hash.
    cache.EndFrame(cache.Bytes() / 2);
    int firstKept = 0;
    while (firstKept < KEYS && !cache.Find(firstKept)) ++firstKept;
    ASSERT_GT(firstKept, KEYS / 3);
    ASSERT_LT(firstKept, KEYS);
    // Those let go are taken again, between the ones that stayed.
    for (int key = 0; key < firstKept; key += 2) add(key);
    for (int key = 0; key < KEYS; ++key) {
        const Block* const found = cache.Find(key);
        if (key >= firstKept || key % 2 == 0) {
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(found->name, std::to_string(key));
        } else {
            EXPECT_EQ(found, nullptr) << key;
        }
    }
}

}  // namespace
}  // namespace ember

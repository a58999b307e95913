#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/Sprite.h"

namespace ember {
namespace {

/// However and wherever a name is made, the same name is the same sprite, and no name is no sprite.
TEST(Sprite, TheSameNameIsTheSameSpriteOnAnyThread) {
    const std::string spelled = std::string("smoke") + "Puff";
    EXPECT_EQ(Sprite("smokePuff"), Sprite(spelled));
    EXPECT_NE(Sprite("smokePuff"), Sprite("smokePuf"));
    EXPECT_EQ(Sprite(spelled).Name(), "smokePuff");
    EXPECT_EQ(Sprite::Numbered("hero", 12), Sprite("hero12"));
    EXPECT_FALSE(Sprite());
    EXPECT_FALSE(Sprite(""));
    EXPECT_EQ(Sprite(""), Sprite());
    EXPECT_EQ(Sprite().Name(), "");

    // Each names the same two thousand walkers' steps, from its own place on.
    constexpr int NAMES = 2000;
    std::vector<Sprite> made(8);
    {
        std::vector<std::jthread> threads;
        for (int from = 0; Sprite & last : made) {
            threads.emplace_back([&last, from] {
                for (int step = 0; step < NAMES; ++step)
                    last = Sprite::Numbered("walker", (from + step) % NAMES);
            });
            from += NAMES / 8;
        }
    }
    for (int from = 0; const Sprite& last : made) {
        EXPECT_EQ(last, Sprite::Numbered("walker", (from + NAMES - 1) % NAMES));
        from += NAMES / 8;
    }
}

}  // namespace
}  // namespace ember

/*
 * Plays the game at random, from a new game and from three sample saves, in episodes that each
 * take the next seed. Two seeds in three play on a bad network; the others finish with a restart
 * and a look at the save. Coverage is shared by the four tests and printed once, after the last of
 * them.
 */
#include <filesystem>
#include <iostream>

#include "platform/Strings.h"
#include "stress/RandomPlay.h"

namespace ember::stress {
namespace {

constexpr int STEPS_AN_EPISODE = 1000;
constexpr int STEPS_BETWEEN_WAYS_OUT = 125;

class RandomPlayTest : public RandomPlay {
protected:
    /// With no sample, a new game.
    void Play(std::optional<SampleSave> sample) {
        int seed = FirstSeed();
        // With EMBER_STRESS_STEPS at 2500 and a first seed of 1, seeds 1, 2 and 3 play 1000, 1000
        // and 500 steps, and only seed 3 has a sound network.
        for (int left = Setting("EMBER_STRESS_STEPS", 250); left > 0; left -= STEPS_AN_EPISODE) {
            Episode(seed, [&] { PlayEpisode(sample, std::min(left, STEPS_AN_EPISODE), seed % 3 != 0); });
            ++seed;
        }
    }

    static void TearDownTestSuite() {
        const auto print = [](const char* title, const std::set<std::string>& names) {
            std::cout << title << " (" << names.size() << "): " << Join({names.begin(), names.end()}, " ")
                      << "\n";
        };
        // What was tapped is taken out here, so the last line printed holds just the buttons that
        // play never reached.
        std::erase_if(coverage.buttonsSeen,
                      [](const auto& name) { return coverage.buttonsTapped.contains(name); });
        print("Scenes", coverage.scenes);
        print("Buttons tapped", coverage.buttonsTapped);
        print("Buttons seen but never tapped", coverage.buttonsSeen);
    }

private:
    void PlayEpisode(std::optional<SampleSave> sample, int steps, bool bBadNetwork) {
        if (sample) Sample(*sample);
        Boot();
        if (!chance.OneIn(4)) BuyGems();
        // Comes after Boot and BuyGems, so the rate drawn here applies to the random steps and not
        // to loading or buying.
        if (bBadNetwork) SpoilOneRequestIn(chance.OneIn(2) ? 3 : 8);
        for (int step = 1; step <= steps; ++step) {
            Step();
            if (step % STEPS_BETWEEN_WAYS_OUT == 0) FindTheWayOut();
        }
        if (bBadNetwork) return;
        Quit();
        Start();
        FindTheWayOut();
        EXPECT_FALSE(std::filesystem::exists(Home() + "/settings.copy-1.db"))
            << "the game's own save needed repair";
    }
};

TEST_F(RandomPlayTest, NewGame) {
    Play(std::nullopt);
}

TEST_F(RandomPlayTest, EarlyGame) {
    Play(SampleSave::Early);
}

TEST_F(RandomPlayTest, LateGame) {
    Play(SampleSave::Late);
}

TEST_F(RandomPlayTest, CrowdedGame) {
    Play(SampleSave::Crowded);
}

}  // namespace
}  // namespace ember::stress

/*
 * Looks for leaks by touring the game's scenes again and again and comparing live objects and heap
 * bytes between an early tour and the last. Each tour ends in the same quiet scene, so that two
 * readings can be compared. The test runs once for each of three dates, a week apart, and a tour
 * visits the event that the game reports for that date.
 */
#include <malloc.h>

#include <iostream>

#include "core/SceneNames.h"
#include "game/PvpTest.h"
#include "stress/Stress.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ember::stress {
namespace {

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    // AddressSanitizer replaces malloc, hence its own counter above.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class SceneChanges : public PvpTest, public testing::WithParamInterface<const char*> {
protected:
    struct Reading {
        std::size_t objects = 0;
        std::size_t bytes = 0;
    };

    /// Through every scene that the week has, by way of the camp, ending where nothing comes and goes.
    Reading Tour() {
        const auto event = Game().HasGatherEvent()     ? &MainThread::GoToGatherEvent
                           : Game().HasScavengeEvent() ? &MainThread::GoToScavengeEvent
                                                       : &MainThread::GoToQuestMapEvent;
        for (const auto goTo : {&MainThread::GoToQuests, &MainThread::GoToTechs, &MainThread::GoToHeroes,
                                &MainThread::GoToTokens, &MainThread::GoToShop, &MainThread::GoToMiniEvent,
                                event, &MainThread::GoToPvpList}) {
            // Alternates rooms 0 and 1: each pass adds two changes, so changes / 2 goes up by one
            // a pass.
            Change([&] { Game().GoToRoom(changes / 2 % 2); });
            Change([&] { (Game().*goTo)(); });
        }
        Wait(1);
        CloseNotices();
        Tap("OnRecon");
        WaitFor(SceneNames::PVP_DUEL);
        // The tap on OnRecon changes the scene without Change, so it is counted by hand. A tour
        // makes 18 changes: 16 in the loop, this one and the last.
        ++changes;
        Change([] { Game().GoToMoreOptions(); });

        // Dropped before the reading, or what a tour leaves in these records would count as heap
        // growth.
        Requests() = {};
        GetDriver().GetEffects() = {};
        return {GetDriver().GetEngine().ObjectCount(), HeapBytes()};
    }

    int changes = 0;

private:
    void Change(const std::function<void()>& goTo) {
        GetDriver().GetEngine().Dispatch(goTo);
        Wait(0.1);
        ++changes;
    }
};

TEST_P(SceneChanges, LeaveTheObjectsAndTheMemoryFlat) {
    // The pools settle at the most that was ever out at once, which depends a little on the rolls.
    constexpr std::size_t OBJECT_SLACK = 40;
    constexpr std::size_t BYTE_SLACK = 200'000;
    SetTime(GetParam());
    Sample(SampleSave::Late);
    StartInCamp();
    JoinSeason();
    // Not measured: it lets pools and anything else built on first use fill up before the
    // baseline.
    Tour();
    const Reading first = Tour();
    Reading last;
    // Whole tours only, so the usual 50 becomes three tours, or 54 changes. One object leaked at
    // each change would then exceed the slack of 40; a longer run shows up smaller leaks.
    for (changes = 0; changes < Setting("EMBER_STRESS_CHANGES", 50);) last = Tour();

    std::cout << changes << " changes: " << first.objects << " to " << last.objects << " objects, "
              << first.bytes << " to " << last.bytes << " bytes\n";
    EXPECT_LE(last.objects, first.objects + OBJECT_SLACK);
    EXPECT_LE(last.bytes, first.bytes + BYTE_SLACK);
}

INSTANTIATE_TEST_SUITE_P(EventWeeks, SceneChanges,
                         testing::Values("2026-03-15T12:00:00", "2026-03-22T12:00:00",
                                         "2026-03-29T12:00:00"));

}  // namespace
}  // namespace ember::stress

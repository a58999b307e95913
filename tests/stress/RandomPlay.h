#pragma once

#include <deque>
#include <optional>

#include "core/MainThread.h"
#include "game/GameTest.h"
#include "stress/Monkey.h"
#include "support/TempFolder.h"

namespace ember::stress {

/// Plays at random, and checks after every step what must hold whatever the player and the network do.
class RandomPlay : public GameTest {
protected:
    /// Runs `play` on a fresh device, at a date that follows from the seed. Whatever it throws fails the
    /// test, with the seed and the last steps.
    void Episode(int seed, const std::function<void()>& play);

    /// Starts the game, and waits until it has loaded.
    void Boot();
    void BuyGems();
    /// From now on one request in so many is dropped, delayed or garbled; with 0, none.
    void SpoilOneRequestIn(int count) { spoilOneIn_ = count; }
    void Step();
    /// On a sound network, taps its way back to a camp with nothing in front of it.
    void FindTheWayOut();
    /// Loads a scene past the buttons that lead there.
    void Visit(const std::function<void(MainThread&)>& goTo);

    Chance chance{0};
    /// A stored balance is taken as it stands, so a damaged save may begin below 0.
    bool bChecksStocks = true;
    static inline Coverage coverage;

private:
    std::string Act();
    std::string Relaunch();
    HttpResponse Answer(const SentRequest& request, const std::function<HttpResponse()>& real);
    void ReleaseAll();
    void Note(std::string step);

    void Check();
    void CheckOverlay();
    bool IsInCamp();

    std::optional<TempFolder> home_;
    std::optional<Monkey> monkey_;
    int spoilOneIn_ = 0;
    std::set<std::string> delayed_;
    std::deque<std::string> lastSteps_;
};

}  // namespace ember::stress

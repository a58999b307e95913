/*
 * Plays the whole game at random and gives up at the first broken rule. Episode sets up the clock,
 * a home folder and the seed, runs the given play and turns an exception into a test failure that
 * lists the last steps. Within a play Boot comes first; then each Step lets Act do one thing and
 * Check look for trouble. Answer sits between the game and the server, where it drops, delays or
 * spoils replies as often as spoilOneIn_ says, with 0 for not at all.
 */
#include "stress/RandomPlay.h"

#include <array>
#include <cmath>
#include <iostream>

#include "core/SceneNames.h"
#include "platform/Strings.h"
#include "server/ServerTest.h"
#include "stress/Mutator.h"

namespace ember::stress {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
/// The last is a clock that was put back.
constexpr std::array ABSENCES = {5.0,      2 * MINUTE, 11 * MINUTE, HOUR, HOUR,
                                 5 * HOUR, 26 * HOUR,  200 * HOUR,  -HOUR};
constexpr std::size_t STEPS_REMEMBERED = 25;

MainThread& Game() {
    return MainThread::GetInstance();
}

// Throws, so that a check that fails deep inside a play ends all of it at once; Episode catches
// the exception.
void Require(bool bHolds, const std::string& otherwise) {
    if (!bHolds) throw std::runtime_error(otherwise);
}

/// Any day of a year, often just before the hour at which seasons and events end, or just before midnight.
std::string RandomTime(Chance& chance) {
    const auto twoDigits = [](std::size_t number) { return PadWithZeros(std::to_string(number), 2); };
    const std::string month = twoDigits(1 + chance.Below(12));
    // Stops at 28, a day that every month has.
    const std::string day = twoDigits(1 + chance.Below(28));
    return "2026-" + month + "-" + day + "T" + chance.Pick(std::array{"09:00:00", "22:59:00", "23:59:00"});
}

void CheckStocks() {
    const auto check = [](const char* name, double amount) {
        // NaN is not less than zero, so the comparison alone would let it pass.
        if (!std::isfinite(amount) || amount < 0)
            Require(false, name + (" stands at " + std::to_string(amount)));
    };
    const PlayerState& state = Game();
    check("food", state.food);
    check("materials", state.materials);
    check("gas", state.energy);
    check("Chemical X", state.chemicals);
    check("gems", state.gems);
    check("friend points", state.fp);
    check("elite tokens", state.eliteTokens);
    check("super tokens", state.superTokens);
    check("battle tokens", state.battleTokens);
    for (const auto& [itemID, count] : state.itemData) check("an item", count);
    for (const auto& [lootID, count] : state.lootQuantities) check("a piece of loot", count);
}

}  // namespace

void RandomPlay::Episode(int seed, const std::function<void()>& play) {
    SCOPED_TRACE("EMBER_STRESS_SEED=" + std::to_string(seed));
    chance = Chance(seed);
    // The new monkey has tapped nothing yet, while coverage goes on growing from one episode to
    // the next.
    monkey_.emplace(chance, coverage);
    SetTime(RandomTime(chance));
    options = {.home = home_.emplace().Path(), .seed = seed};
    // Replies stay true until the play itself asks for damage.
    spoilOneIn_ = 0;
    lastSteps_.clear();
    Respond("*", [this](const auto& request, const auto& real) { return Answer(request, real); });
    Note("seed " + std::to_string(seed));
    try {
        play();
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what() << ", after:\n  "
                      << Join({lastSteps_.begin(), lastSteps_.end()}, "\n  ");
    }
    // Runs after a fault as well. Held replies are let go first, so that no endpoint is still on
    // hold in the next episode.
    ReleaseAll();
    Quit();
}

void RandomPlay::Boot() {
    Start();
    WaitFor(SceneNames::ROOM);
    Check();
}

void RandomPlay::BuyGems() {
    // With a billion numbers to draw from, two receipts hardly ever share one.
    const std::string receipt = server::Receipt("gems6000", std::to_string(chance.Below(1'000'000'000)));
    GetDriver().GetEngine().Dispatch([&] { Game().SubmitReceipt(receipt); });
}

void RandomPlay::Step() {
    Note(Act());
    // Lets go of all late replies at once, on average after six steps, and before Check, so that
    // their effects are examined too.
    if (!delayed_.empty() && chance.OneIn(6)) ReleaseAll();
    Check();
    Requests().clear();
}

void RandomPlay::Visit(const std::function<void(MainThread&)>& goTo) {
    GetDriver().GetEngine().Dispatch([&] { goTo(Game()); });
    Wait(0.2);
    Note("visit");
    Check();
}

std::string RandomPlay::Act() {
    Driver& driver = GetDriver();
    // A focused field decides the step before any dice are thrown. Type gives up the focus at its
    // end, so the next step is free again.
    if (driver.GetEngine().GetInput().Focused()) return monkey_->Type(driver);

    // The limits add up: 70% tap a button, 10% touch anywhere, 4% drag, 14% wait, 1.4% go away,
    // 0.3% draw and 0.3% relaunch.
    const std::size_t perMille = chance.Below(1000);
    if (perMille < 700) return monkey_->TapButton(driver);
    if (perMille < 800) return monkey_->TapAnywhere(driver);
    if (perMille < 840) return monkey_->Drag(driver);
    if (perMille < 980) {
        Wait(chance.OneIn(20) ? chance.Between(1, 6) : chance.Between(0, 0.5));
        return "wait";
    }
    if (perMille < 994) {
        const double seconds = chance.Pick(ABSENCES);
        Away(seconds);
        return "away " + NumberText(seconds);
    }
    if (perMille < 997) {
        driver.Draw();
        return "draw";
    }
    return Relaunch();
}

std::string RandomPlay::Relaunch() {
    const bool bCrash = chance.OneIn(2);
    if (bCrash) Crash();
    // Uses the same absences as Act, so the game may also come back to a clock that was put back
    // an hour.
    Restart(chance.Pick(ABSENCES));
    Wait(3);
    return bCrash ? "crash and start again" : "restart";
}

HttpResponse RandomPlay::Answer(const SentRequest& request, const std::function<HttpResponse()>& real) {
    if (spoilOneIn_ == 0 || !chance.OneIn(spoilOneIn_)) return real();
    // Here the request never gets to the server. In case 0 below the server has already acted and
    // only its reply is lost, and the game has to cope with either.
    if (chance.OneIn(10)) {
        Note("drop the request to " + request.endpoint);
        return HttpResponse::Unreachable();
    }
    HttpResponse response = real();
    switch (chance.Below(12)) {
        case 0: response = HttpResponse::Unreachable(); break;
        case 1: response.body = ""; break;
        case 2:
            response = HttpResponse::WithStatus(chance.OneIn(2) ? 200 : 502, "<html><b>Bad {gateway}</b>");
            break;
        case 3: response.body.resize(chance.Below(response.body.size() + 1)); break;
        case 4:
        case 5:
            // The reply stays true but waits for ReleaseAll. As long as the endpoint is in
            // delayed_, CheckOverlay puts up with a loading overlay.
            HoldReplies(*delayed_.insert(request.endpoint).first);
            Note("delay " + request.endpoint);
            return response;
        // Half of the cases end here. Another round follows two times in three, so a body is
        // spoilt three times on average.
        default: do { response.body = Mutator(chance).Spoil(response.body);
            } while (!chance.OneIn(3));
    }
    Note(request.endpoint + " answers " + std::to_string(response.status) + " " +
         response.body.substr(0, 400));
    return response;
}

void RandomPlay::ReleaseAll() {
    // The set is emptied before the first release, because a released reply may lead to a new
    // request that Answer delays in turn. That entry must neither disturb the loop nor get lost.
    for (const std::string& endpoint : std::exchange(delayed_, {})) ReleaseReplies(endpoint);
}

void RandomPlay::Note(std::string step) {
    // A sanitizer leaves no time to tell afterwards.
    if (Setting("EMBER_STRESS_TRACE", 0)) std::cerr << step << "\n";
    lastSteps_.push_back(std::move(step));
    if (lastSteps_.size() > STEPS_REMEMBERED) lastSteps_.pop_front();
}

void RandomPlay::Check() {
    const Engine& engine = GetDriver().GetEngine();
    coverage.scenes.insert(Scene());
    Require(engine.ErrorCount() == 0, "an exception was dropped in " + Scene());
    Require(GetDriver().UnknownSprites().empty(), "an unknown sprite is shown in " + Scene());
    if (bChecksStocks) CheckStocks();
    CheckOverlay();
}

/// The overlay may stay only while a reply is late or the store's dialog is open.
void RandomPlay::CheckOverlay() {
    constexpr double PATIENCE = 3;
    const auto isExcused = [&] {
        const auto& dialogs = GetDriver().GetEngine().SystemLayer().Children();
        return !delayed_.empty() || std::ranges::any_of(dialogs, &Object::IsActive);
    };
    const double deadline = GetDriver().Now() + PATIENCE;
    // The excuse is looked at anew on each turn, as a dialog may open meanwhile. Time is taken
    // from the driver's clock, which Wait moves on.
    while (Game().loadingScreen->IsActive() && !isExcused()) {
        Require(GetDriver().Now() < deadline, "the overlay is stuck in " + Scene());
        Wait(0.1);
    }
}

void RandomPlay::FindTheWayOut() {
    constexpr int MOST_TAPS = 300;
    // Spoilt replies could block the way out, so they stop until the camp is reached. If a check
    // throws before the old rate is back, the next Episode sets it anyway.
    const int weather = std::exchange(spoilOneIn_, 0);
    ReleaseAll();
    for (int taps = 0; !IsInCamp(); ++taps) {
        Require(taps < MOST_TAPS, "there is no way out of " + Scene());
        // The one dead end that is meant: the version gate, whose loading screen stays, without its tips,
        // once its popup is closed.
        if (Exists("NEW VERSION REQUIRED!") || (Scene() == SceneNames::LOADING && !Exists("tipText")))
            Restart();
        Note("leaving: " + monkey_->TapExit(GetDriver()));
        Wait(0.2);
        Check();
    }
    spoilOneIn_ = weather;
}

bool RandomPlay::IsInCamp() {
    if (Scene() != SceneNames::ROOM) return false;
    // The tutorial keeps most of the camp covered, and has its own tests for leading through.
    if (Game().IsTutorialMode()) return true;
    const Object& options = GetDriver().Find("GoToMoreOptions");
    // Being in the right scene is not enough: a tap on the middle of this button must also reach
    // it, which shows that no popup or overlay covers it.
    const Control* const target = GetDriver().GetEngine().GetInput().TapTarget(options.ScreenRect().Centre());
    return target && &target->GetObject() == &options;
}

}  // namespace ember::stress

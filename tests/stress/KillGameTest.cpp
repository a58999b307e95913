#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

#include "app/drive/Commands.h"
#include "backend/storage/SqliteSettings.h"
#include "core/MainThread.h"
#include "game/GameTest.h"
#include "platform/Strings.h"
#include "stress/DriveProcess.h"
#include "stress/Stress.h"
#include "support/TempFolder.h"

namespace ember::stress {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int GEMS_AN_ORDER = 70;
/// A device lives through this many kills, a quarter of an hour apart.
constexpr int KILLS_A_DEVICE = 40;
/// In seconds from the start.
constexpr double FIRST_TICK_BY = 7;
constexpr const char* ORDER = "tap PlaceOrder";

/// One life of the real program: it buys gems and lets the clock tick until it is killed.
class Life {
public:
    /// How long each command took when it last ran, so that a kill can fall anywhere within it.
    using Durations = std::map<std::string, Seconds>;

    Life(const std::string& home, const std::string& time, Chance& chance, Durations& durations)
        : now(ParseLocalTime(time).value()),
          process_({"--home", home, "--now", time, "--seed", "1"}),
          chance_(chance),
          durations_(durations) {}

    void Live() {
        Do("start");
        Do("wait 4");
        do {
            Do("wait 1");
        } while (Do("tap popupContainer/OnClose"));
        Do("tap GoToShop");
        while (lastCommand.empty()) {
            Do("wait 1");
            Do("tap buyItem1/OnBuy");
            if (!Do(ORDER) && lastCommand.empty()) throw std::runtime_error("the shop takes no order");
            Do("wait 2");
            Do("tap OKAY");
        }
    }

    /// The program's clock at its last answer.
    double now;
    int ordersAnswered = 0;
    bool bOrderUnderWay = false;
    /// The one in which it was killed.
    std::string lastCommand;

private:
    bool Do(const std::string& command) {
        if (!lastCommand.empty()) return false;
        const auto began = std::chrono::steady_clock::now();
        process_.Send(command);
        if (durations_.contains(command) && chance_.OneIn(command == ORDER ? 3 : 16)) {
            std::this_thread::sleep_for(durations_[command] * chance_.Between(0, 1));
            EXPECT_TRUE(process_.Kill()) << "it had died by itself";
            lastCommand = command;
        }
        const std::string answer = process_.Receive();
        if (lastCommand.empty()) {
            if (answer.empty()) throw std::runtime_error("the game died in: " + command);
            durations_[command] = std::chrono::steady_clock::now() - began;
        }
        bOrderUnderWay = command == ORDER && answer.empty();
        if (Json::Parse(answer)["ok"].Text() != "true") return false;
        if (command.starts_with("wait ")) now += ParseNumber(Split(command, ' ')[1]).value();
        ordersAnswered += command == ORDER;
        return true;
    }

    DriveProcess process_;
    Chance& chance_;
    Durations& durations_;
};

class KillGame : public GameTest {
protected:
    void KillOneDevice(int kills) {
        const TempFolder device;
        options.home = device.Path();
        Sample(SampleSave::Early);
        Quit();
        int paid = 0;
        for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
            const std::string time = "2026-03-15T" + std::to_string(10 + kill / 4) + ":" +
                                     PadWithZeros(std::to_string(kill % 4 * 15), 2) + ":00";
            Life life(device.Path(), time, chance, durations_);
            life.Live();
            SCOPED_TRACE("killed in \"" + life.lastCommand + "\" at " + time);
            ++killsIn[life.lastCommand];
            SetTime(time);
            paid = Examine(device.Path(), life, paid);
        }
        orders += paid;
    }

    Chance chance{FirstSeed()};
    std::map<std::string, int> killsIn;
    int orders = 0;

private:
    /// Starts a copy, which leaves the recovery to the next life too. Returns the orders paid so far.
    int Examine(const std::string& home, const Life& life, int paidBefore) {
        const TempFolder copy;
        std::filesystem::copy(home, copy.Path());
        const std::string sold = SqliteSettings(copy.File("store.db")).Get("pending").value_or("");
        options.home = copy.Path();
        // A tap runs a frame without moving the clock, so the ticks can only come early.
        if (life.now >= GetDriver().Now() + FIRST_TICK_BY) {
            EXPECT_GE(ParseNumber(Get("lo")), life.now - MainThread::GAME_TICK - 0.1);
        }

        Start();
        WaitFor("RoomScene");
        Wait(0.2);
        const MainThread& game = MainThread::GetInstance();
        EXPECT_EQ(game.GetTotalSurvivors(), 4);
        EXPECT_EQ(game.unsentReceipt, "");
        const int paid = ToInt(game.GetGems() / GEMS_AN_ORDER);
        // The order that was under way counts for certain once the store has it in its ledger.
        const int certain = paidBefore + life.ordersAnswered;
        EXPECT_GE(paid, certain + (life.bOrderUnderWay && !sold.empty())) << "lost";
        EXPECT_LE(paid, certain + life.bOrderUnderWay) << "paid twice";
        Crash();

        for (const auto& file : std::filesystem::directory_iterator(copy.Path())) {
            const std::string name = file.path().filename();
            EXPECT_TRUE(name.find(".copy") == name.npos && name.find(".unreadable") == name.npos) << name;
        }
        return paid;
    }

    Life::Durations durations_;
};

TEST_F(KillGame, TheNextStartHasTheLastTickAndEveryPurchaseOnce) {
    for (int left = Setting("EMBER_STRESS_KILLS", 4); left > 0; left -= KILLS_A_DEVICE)
        KillOneDevice(std::min(left, KILLS_A_DEVICE));
    std::cout << orders << " orders\n";
    for (const auto& [command, kills] : killsIn) std::cout << kills << " kills in: " << command << "\n";
}

TEST(KillDrive, WhatWasSetBeforeAnAnswerOutlivesAKill) {
    const TempFolder home;
    for (int round = 0; round < 5; ++round) {
        const std::string value = std::to_string(round) + std::string(200'000, 'v');
        DriveProcess process({"--home", home.Path()});
        process.Send("set probe " + value);
        ASSERT_EQ(Json::Parse(process.Receive())["ok"].Text(), "true");
        ASSERT_TRUE(process.Kill());
        ASSERT_TRUE(SqliteSettings(home.File("settings.db")).Get("probe") == value) << round;
    }
}

}  // namespace
}  // namespace ember::stress

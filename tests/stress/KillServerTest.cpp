/*
 * Kills a real server process again and again while one player is sending requests, and starts it
 * anew on the same database. The fixture counts what the server ought to hold, and remembers which
 * endpoint was called last. Each life begins with Examine, which settles whether the request that
 * was cut short took effect and corrects the counts; only then may PlayUntilTheServerDies build on
 * them.
 */
#include <sys/wait.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "backend/net/CurlClient.h"
#include "data/protocol/Shop.h"
#include "server/ServerTest.h"
#include "stress/Stress.h"
#include "support/ServerProcess.h"

namespace ember::stress {
namespace {

constexpr int GEMS_AN_ORDER = 70;
constexpr protocol::ShopItem ITEM = protocol::SHOP_ITEMS[0];
constexpr double LONGEST_LIFE_SECONDS = 0.04;

/// A player who buys, spends and backs up in turn, and keeps count of what the server has confirmed.
class KillServer : public testing::Test {
protected:
    server::Client Connect(const ServerProcess& process) {
        const auto transport = [this, base = process.baseUrl](const auto& endpoint, const auto& query) {
            server::Reply reply;
            http_.Get(base + "/" + endpoint + "?" + query, [&](const HttpResponse& response) {
                reply = {response.status, response.body};
            });
            // Get answers through a callback that writes to the local reply, so both calls must
            // come before the return.
            http_.WaitForReplies();
            http_.Poll();
            return reply;
        };
        return {transport, "ann"};
    }

    void PlayUntilTheServerDies(const server::Client& ann) {
        const auto confirms = [&](const std::string& endpoint, const Url::Parameters& parameters) {
            // Noted before sending, so that it names the request whose outcome is open when the
            // server dies.
            cutShort_ = endpoint;
            const int status = ann.Send(endpoint, parameters).status;
            EXPECT_THAT(status, testing::AnyOf(0, server::HTTP_OK));
            return status == server::HTTP_OK;
        };
        // An order counts as soon as it is sent, but an item or a backup only once confirmed.
        // Examine allows for this difference.
        while (confirms("send_receipt.php", Order(++orders))) {
            if (!confirms("shop.php", {{"si", std::string(ITEM.sku)}})) return;
            ++items_;
            if (!confirms("save.php", {{"d", Backup(backups_ + 1)}})) return;
            ++backups_;
        }
    }

    /// The request that was cut short has happened in full or not at all, and all before it have happened.
    void Examine(const server::Client& ann) {
        if (orders == 0) return;
        const int gems = ann.Wallet()["g"].AsInt();
        if (cutShort_ == "shop.php" && gems == GemsDue() - ITEM.cost) ++items_;
        // After three orders and no purchase 210 gems are due; 140 will pass only if the third
        // receipt was the request cut short.
        const bool bOrderUnheard = cutShort_ == "send_receipt.php" && gems == GemsDue() - GEMS_AN_ORDER;
        EXPECT_EQ(gems + bOrderUnheard * GEMS_AN_ORDER, GemsDue()) << cutShort_;
        // The game sends a receipt until it hears that it has arrived.
        EXPECT_EQ(ann.Ask("send_receipt.php", Order(orders))["g"].AsInt(), GemsDue()) << cutShort_;

        const std::string stored = ann.Send("load.php").body;
        if (cutShort_ == "save.php" && stored == Backup(backups_ + 1)) ++backups_;
        EXPECT_TRUE(backups_ == 0 || stored == Backup(backups_)) << stored.substr(0, 40);
    }

    int orders = 0;

private:
    static Url::Parameters Order(int number) {
        return {{"d", server::Receipt("gems70", std::to_string(number))}};
    }
    /// Long enough to take several pages of the database.
    static std::string Backup(int number) {
        // The letter changes from one backup to the next, so leftovers of the previous one would
        // show in the comparison.
        const std::string filling(30'000, static_cast<char>('a' + number % 26));
        return Json::Object().Set("f", std::to_string(number)).Set("sd0", filling).ToString();
    }
    int GemsDue() const { return orders * GEMS_AN_ORDER - items_ * ITEM.cost; }

    CurlClient http_;
    std::string cutShort_;
    int items_ = 0;
    int backups_ = 0;
};

TEST_F(KillServer, WhatWasAnsweredStaysAndNoReceiptPaysTwice) {
    const TempFolder folder;
    Chance chance(FirstSeed());
    // Eight kills take nine processes: the last is only examined, to judge the eighth kill.
    for (int left = Setting("EMBER_STRESS_KILLS", 8); !HasFailure(); --left) {
        ServerProcess process(folder.File("server.db"));
        const server::Client ann = Connect(process);
        Examine(ann);
        if (left == 0) break;

        // Declared after the process, so that the thread is joined before the process object goes
        // away.
        const std::jthread killer([&] {
            std::this_thread::sleep_for(
                std::chrono::duration<double>(chance.Between(0, LONGEST_LIFE_SECONDS)));
            const int status = process.Stop(SIGKILL);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it had died by itself";
        });
        PlayUntilTheServerDies(ann);
    }
    std::cout << orders << " orders\n";
}

}  // namespace
}  // namespace ember::stress

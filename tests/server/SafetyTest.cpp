/*
 * Puts a server on disk under wrong credentials, spoilt parameters, a failing insert, parallel
 * requests and balances near the limit of an int. The broadest test takes sample requests week by
 * week, spoils each in many ways, and compares dumps of the database from before and after. Others
 * look at the raw bytes of the files, or reach into the tables through a second connection to set
 * up what requests alone would not bring about.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "server/SampleRequests.h"

namespace ember::server {
namespace {

using testing::HasSubstr;
using testing::Not;

// The helpers look only at the replies; whether the database stayed as it was is for the caller to
// compare.
class Safety : public ServerOnDiskTest {
protected:
    static void ExpectStrangersRefused(const Client& client, const Client& other,
                                       const SampleRequest& sample) {
        // Each pair is wrong in one way: no token, the first eight characters of the right one,
        // another player's token, no ID, another player's ID, or an ID with SQL behind it.
        const Url::Parameters credentials = {{client.id, ""},          {client.id, client.token.substr(0, 8)},
                                             {client.id, other.token}, {"", client.token},
                                             {other.id, client.token}, {client.id + " OR 1=1", client.token}};
        for (const auto& [id, token] : credentials) {
            Client stranger = client;
            stranger.id = id;
            stranger.token = token;
            EXPECT_NE(stranger.Error(sample.endpoint, sample.parameters), "") << id;
        }
    }

    static void ExpectBadParametersRefused(const Client& client, const SampleRequest& sample) {
        // Each round starts from a fresh copy, so one parameter is wrong while the others stay
        // valid, and a refusal can be put down to that one.
        for (std::size_t i = 0; i < sample.parameters.size(); ++i) {
            Url::Parameters spoilt = sample.parameters;
            SCOPED_TRACE(spoilt[i].first);
            for (const char* value :
                 {"", "-1", "1.5", "x'; DROP TABLE accounts", "2147483647", "99999999999999999999"}) {
                // Any retrieval code may be tried, and any later version may play.
                if (spoilt[i].first == "rc" || (spoilt[i].first == "vt" && value[0] == '2')) continue;
                // The largest int is the one value here that starts with 2, so `vt` is still tried
                // with the other five. A missing `rc` or `vt` is tried below like any other.
                spoilt[i].second = value;
                EXPECT_NE(client.Error(sample.endpoint, spoilt), "") << value;
            }
            spoilt.erase(spoilt.begin() + static_cast<int>(i));
            EXPECT_NE(client.Error(sample.endpoint, spoilt), "");
        }
    }
};

TEST_F(Safety, EveryEndpointRefusesStrangersAndBadParametersAndChangesNothing) {
    Client ann = Device("ann");
    const Client bob = Device("bob");
    std::size_t endpoints = 0;
    for (const EventKind week : SAMPLE_WEEKS) {
        for (const SampleRequest& sample : PrepareSamples(ann, clock, week)) {
            SCOPED_TRACE(sample.endpoint);
            // Taken after the samples are prepared, since the preparation itself writes.
            const std::string before = Dump();
            ExpectStrangersRefused(ann, bob, sample);
            ExpectBadParametersRefused(ann, sample);
            EXPECT_NE(Json::Parse(server->Handle(sample.endpoint, "").body)["error"].Text(), "");
            EXPECT_EQ(Dump(), before);
            // The proper request comes after the comparison because it may change the tables. The
            // next sample then starts from a new dump.
            ann.Ask(sample.endpoint, sample.parameters);
            ++endpoints;
        }
    }
    // 5 in the quest map week, 2 in the scavenge week and 27 in the gather week. A sample added or
    // removed changes this sum.
    EXPECT_EQ(endpoints, 34u);
}

TEST_F(Safety, ABadAccountCheckOpensNoAccount) {
    const std::string before = Dump();
    // In turn: no `uid`, one that is only a blank (a plus stands for a space), no `p`, and one of
    // 999 characters.
    for (const std::string& query : {std::string("p=2"), std::string("uid=+&p=2"), std::string("uid=a"),
                                     "p=2&uid=" + std::string(999, 'a')}) {
        const std::string reply = server->Handle("check.php", query).body;
        EXPECT_TRUE(Json::Parse(reply)["error"]) << query;
        EXPECT_THAT(reply, Not(HasSubstr(";")));
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(Safety, ARefusedRetrievalIsAnOrdinaryReplyWithAnError) {
    const Reply reply = server->Handle("retrieve.php", "id=&t=&rc=1:abcdefgh");
    EXPECT_EQ(reply.status, HTTP_OK);
    EXPECT_NE(Json::Parse(reply.body)["error"].Text(), "");
}

TEST_F(Safety, NoSecretIsStoredInTheClear) {
    const Client ann = Device("a-device-identifier");
    Device("bob", "192.0.2.7").Send("retrieve.php", {{"rc", "1:wrong"}});
    // The server is still running, so files that SQLite keeps beside the database are searched as
    // well.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        // The first eight characters of the token are enough to find it even if it were stored cut
        // short.
        for (const std::string& secret :
             {std::string("a-device-identifier"), ann.token.substr(0, 8), std::string("192.0.2.7")}) {
            EXPECT_EQ(bytes.str().find(secret), std::string::npos) << secret << " in " << file;
        }
        EXPECT_EQ(file.status().permissions() & std::filesystem::perms::others_all,
                  std::filesystem::perms::none);
    }
}

TEST_F(Safety, AFailureHalfwayUndoesTheWholeRequest) {
    const Client ann = Device("ann");
    // The trigger makes each insert into the inbox fail, so the request breaks off partway through
    // its work.
    Database(path).RunScript(
        "CREATE TRIGGER jam BEFORE INSERT ON inbox BEGIN SELECT raise(ABORT, 'jam'); END");
    const Url::Parameters deal = {{"d", Receipt("deal20180115", "ab")}};
    EXPECT_EQ(ann.Send("send_receipt.php", deal).status, HTTP_SERVER_ERROR);
    Database(path).RunScript("DROP TRIGGER jam");
    // The same receipt is accepted now and gives exactly 500 gems. Had the first attempt left the
    // receipt marked as used, or the gems credited, this would differ.
    EXPECT_EQ(ann.Ask("send_receipt.php", deal)["g"].AsInt(), 500);
}

TEST_F(Safety, RequestsAtOnceNeitherOverdrawNorPayTwice) {
    const Client ann = Device("ann");
    std::atomic<int> bought = 0;
    {
        // The threads join when the vector leaves this block, so the counts below are read after
        // the last request.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 16; ++i) {
            threads.emplace_back([&] {
                ann.Ask("send_receipt.php", {{"d", Receipt("gems70", "ab")}});
                bought += ann.Error("shop.php", {{"si", "recycle"}}).empty();
            });
        }
    }
    // All 16 send the same receipt, which counts once for 70 gems. Two purchases at 25 leave 20,
    // too few for a third, in whatever order the threads run.
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(ann.Wallet()["g"].AsInt(), 20);
}

TEST_F(Safety, BalancesStopAtWhatTheGameCanRead) {
    constexpr int MOST = std::numeric_limits<int>::max();
    const Client ann = Device("ann");
    // One below the limit, so that any larger gain would overflow unless the sum is capped.
    Database(path).Run("UPDATE accounts SET gems = ?1, battle_tokens = ?1", MOST - 1);
    EXPECT_EQ(ann.Buy("gems70")["g"].AsInt(), MOST);
    ann.Ask("shop.php", {{"si", "battle_tokens"}});
    EXPECT_EQ(ann.Ask("pvp_status.php")["bt"].AsInt(), MOST);
}

}  // namespace
}  // namespace ember::server

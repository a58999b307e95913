/*
 * Plays a game client against a GameServer in the same process: each call becomes an endpoint and
 * a query string, which the transport hands to the server the fixture holds at that moment. The
 * account check runs in the Client's constructor, because the id and token it yields go with each
 * later request. Where a helper checks a reply with EXPECT, a bad one fails the test without
 * stopping it.
 */
#include "server/ServerTest.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <ctime>

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace ember::server {

Client::Client(Transport transport, const std::string& deviceID) : transport_(std::move(transport)) {
    const auto fields =
        Split(transport_("check.php", Url::BuildQuery({{"uid", deviceID}, {"p", "2"}})).body, ';');
    id = fields.at(0);
    token = fields.at(1);
    bHasSave = fields.at(3) == "1";
    EXPECT_EQ(fields.at(4), "26");
}

Reply Client::Send(const std::string& endpoint, const Url::Parameters& parameters) const {
    return transport_(endpoint, Url::BuildQuery({{"id", id}, {"t", token}}) + Url::BuildQuery(parameters));
}

Json Client::Ask(const std::string& endpoint, const Url::Parameters& parameters) const {
    const Reply reply = Send(endpoint, parameters);
    Json members = Json::ParseObject(reply.body);
    // The caller still gets the parsed members after a failure, whatever they hold.
    EXPECT_TRUE(reply.status == HTTP_OK && members && !members["error"]) << endpoint << ": " << reply.body;
    return members;
}

std::string Client::Error(const std::string& endpoint, const Url::Parameters& parameters) const {
    const Reply reply = Send(endpoint, parameters);
    EXPECT_NE(reply.status, HTTP_SERVER_ERROR) << endpoint;
    return Json::ParseObject(reply.body)["error"].Text();
}

Json Client::Buy(const std::string& product) const {
    // Shared by all clients in the process, so no two purchases made here carry the same order
    // number, even from different devices or threads.
    static std::atomic<int> orders = 0;
    return Ask("send_receipt.php", {{"d", Receipt(product, std::to_string(++orders))}});
}

std::vector<std::vector<std::string>> Client::Inbox(const std::string& about) const {
    std::vector<std::vector<std::string>> found;
    for (const std::string& record : Records(Wallet()["r"])) {
        auto fields = Split(record, ';');
        EXPECT_EQ(fields.size(), 6u) << record;
        // An empty `about` is found at position 0 of any text, so it keeps each record.
        if (fields.at(4).find(about) != std::string::npos) found.push_back(std::move(fields));
    }
    return found;
}

std::vector<std::string> Client::Heroes() const {
    return Records(Ask("hero_xp.php")["r"]);
}

std::pair<std::string, std::string> Client::EventID(const std::string& prefix) const {
    // "pvp" gives "pvpeid", while "ge" gives "geid".
    const std::string key = prefix == "pvp" ? "pvpeid" : prefix + "id";
    return {key, Ask(prefix + "_status.php")[key].Text()};
}

void Client::JoinSeason(const std::string& nickname, double attackPower) {
    // Kept because Report sends the same team with later attacks.
    team = NumberText(attackPower) + ":500:1:1:0:0:0:0:0:0";
    EXPECT_EQ(Ask("pvp_join.php", {EventID("pvp"), {"u", nickname}, {"d", team}, {"vt", "26"}})["s"].AsInt(),
              1);
}

std::vector<PvpTarget> Client::Targets() const {
    return Camps(Ask("pvp_status.php")["t"]);
}

Url::Parameters Client::Report(int targetID, bool bWon) const {
    return {EventID("pvp"), {"tid", std::to_string(targetID)}, {"w", bWon ? "1" : "0"}, {"d", team}};
}

void Client::WinDuel() const {
    Buy("gems70");
    Ask("shop.php", {{"si", "battle_tokens"}});
    Ask("pvp_refresh.php", {EventID("pvp"), {"p", "1"}});
    // Read after the refresh, so the target comes from the new list, and built once, so that all
    // three attacks name it.
    const Url::Parameters report = Report(Targets().at(0).targetUserID, true);
    for (int win = 0; win < 3; ++win) Ask("pvp_attack.php", report);
}

std::vector<std::string> Records(const Json& member) {
    const Json list = Json::ParseObject(member.Text());
    EXPECT_TRUE(list) << member.Text();
    std::vector<std::string> records;
    for (const auto& [key, record] : list.Members()) {
        // The number due is the count so far: r0 followed by r2 fails at the second record, where
        // r1 is expected.
        EXPECT_EQ(key, "r" + std::to_string(records.size()));
        records.push_back(record.Text());
    }
    return records;
}

std::vector<PvpTarget> Camps(const Json& member) {
    std::vector<PvpTarget> camps;
    for (const std::string& record : Records(member)) camps.push_back(PvpTarget::Parse(record).value());
    return camps;
}

std::string Receipt(const std::string& product, const std::string& order) {
    return Json::Object().Set("product", "com.orvane.emho." + product).Set("order", order).ToString();
}

TimeZone::TimeZone(const char* zone) {
    // Copied, since setenv may invalidate the pointer. A TZ that was unset leaves saved_ empty,
    // which tells the destructor to unset it again.
    if (const char* current = std::getenv("TZ")) saved_ = current;
    setenv("TZ", zone, 1);
    tzset();
}

TimeZone::~TimeZone() {
    saved_ ? setenv("TZ", saved_->c_str(), 1) : unsetenv("TZ");
    tzset();
}

ServerTest::ServerTest(bool bOnDisk) : path(bOnDisk ? folder.File("server.db") : ":memory:") {
    // The clock is set before the server exists, so even its construction sees this date.
    SetDate(3, 15);
    Restart();
}

Client ServerTest::Device(const std::string& deviceID, const std::string& peer) {
    // Looks up `server` on each call, so a client goes on working after Restart, but it must not
    // outlive the fixture.
    return {[this, peer](const auto& endpoint, const auto& query) {
                return server->Handle(endpoint, query, peer);
            },
            deviceID};
}

void ServerTest::SetDate(int month, int day, int hour, int minute) {
    clock.Set(DateTime{2026, month, day, hour, minute}.ToSeconds());
}

std::string ServerOnDiskTest::Dump() const {
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    const auto select = [connection](const std::string& sql) {
        std::vector<std::string> cells;
        // Captures nothing, as sqlite3_exec takes a plain function pointer; the cells travel
        // through its void pointer instead.
        const auto collect = [](void* into, int count, char** values, char**) {
            for (int i = 0; i < count; ++i)
                static_cast<std::vector<std::string>*>(into)->push_back(values[i]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), collect, &cells, nullptr), SQLITE_OK);
        return cells;
    };
    std::string dump;
    for (const std::string& table : select("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        // Rows are not kept apart: (1, a) and (2, b) in table t come out as "t: 1|a|2|b".
        dump += table + ": " + Join(select("SELECT * FROM " + table), "|") + "\n";
    }
    sqlite3_close(connection);
    return dump;
}

}  // namespace ember::server

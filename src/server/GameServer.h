#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ember {
class Clock;
}

namespace ember::server {

inline constexpr int HTTP_OK = 200;
inline constexpr int HTTP_NOT_FOUND = 404;
inline constexpr int HTTP_METHOD_NOT_ALLOWED = 405;
inline constexpr int HTTP_SERVER_ERROR = 500;

/// What a request is answered with. A refusal is an ordinary reply whose `error` member is not empty.
struct Reply {
    int status = HTTP_OK;
    std::string body;
};

/// The game server: accounts, cloud saves, balances, seasons and events (see docs/server.md).
/// The game calls it directly; `HttpHost` puts it on the network.
class GameServer {
public:
    /// Opens or creates the database, which may be ":memory:"; throws std::runtime_error when it cannot.
    /// The clock must outlive the server, which counts in its universal time and keeps the calendar in the
    /// host's time zone. The seed makes the rolls repeat; it never affects a token.
    GameServer(const std::string& databasePath, const Clock& clock, std::optional<std::uint64_t> seed = {});
    ~GameServer();

    /// Answers one request as one transaction, which is on disk before this returns. Safe from any thread:
    /// the requests that write are answered one at a time, while leaderboards are read beside them.
    /// `endpoint` is a name such as "check.php", `query` the still escaped text after the "?", and
    /// `peer` the sender's network address, if it has one.
    Reply Handle(std::string_view endpoint, std::string_view query, std::string_view peer = {});
    /// Whether its database could only be opened to be read: then it changes nothing.
    bool IsReadOnly() const;
    /// Writes all that it holds into a new database at `path` (empty or missing), for a server that kept
    /// its database in memory.
    void KeepAs(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ember::server

#pragma once

#include <memory>
#include <string>
#include <vector>

struct MHD_Daemon;

namespace ember::server {

class GameServer;

/// What the host answers by itself, before the game server sees the request.
inline constexpr int HTTP_BAD_REQUEST = 400;
inline constexpr int HTTP_URI_TOO_LONG = 414;

/// Serves a game server at /emho/<endpoint>, on threads of its own, for as long as it lives.
/// It logs nothing, since every address holds a token. One network address (an IPv6 /64) may hold a share of
/// its connections only, and a connection that is slow to send its request is closed.
class HttpHost {
public:
    struct Options {
        /// HOST:PORT, with an IPv6 address in square brackets. Port 0 takes any free one.
        std::string listen = "127.0.0.1:8080";
        /// PEM texts. With them the host speaks HTTPS only.
        std::string certificate;
        std::string key;
        /// The addresses of the fronts that it is hosted behind, such as a reverse proxy: their connections
        /// are not held to one address's share, and their requests are counted by the address that they add
        /// last to `X-Forwarded-For`. From any other sender, that header is ignored.
        std::vector<std::string> fronts;
    };

    /// Throws std::runtime_error when it cannot listen, or a front is no network address.
    HttpHost(GameServer& server, Options options);
    ~HttpHost();
    HttpHost(const HttpHost&) = delete;
    HttpHost& operator=(const HttpHost&) = delete;

    /// What to give the game as its server: "http://127.0.0.1:8080/emho".
    const std::string& BaseUrl() const { return baseUrl_; }

    /// How many connections one network address may hold at once.
    static constexpr int CONNECTIONS_PER_ADDRESS = 64;
    /// How long a connection has from its start, and a further request from its first byte, to send the
    /// request. Beyond that the request must keep coming at the pace of a poor mobile link.
    static constexpr double GRACE_SECONDS = 5;

    struct Shared;

private:
    Options options_;
    std::unique_ptr<Shared> shared_;
    MHD_Daemon* daemon_ = nullptr;
    std::string baseUrl_;
};

}  // namespace ember::server

#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "backend/net/CurlClient.h"
#include "server/HttpHost.h"
#include "server/ServerTest.h"
#include "support/ServerProcess.h"

namespace ember::server {
namespace {

/// Through the game's own client. Status 0 when no answer came.
Reply Fetch(std::string url, std::optional<std::string> form = {}) {
    Reply reply;
    CurlClient http;
    http.Send({std::move(url), std::move(form)}, [&](const HttpResponse& response) {
        reply = {response.status, response.body};
    });
    http.WaitForReplies();
    http.Poll();
    return reply;
}

Client::Transport Over(const std::string& baseUrl) {
    return [=](const std::string& endpoint, const std::string& query) {
        return Fetch(baseUrl + "/" + endpoint + "?" + query);
    };
}

std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

class Http : public ServerTest {
protected:
    /// With a certificate of its own for 127.0.0.1, which the game's client is then told to trust.
    HttpHost::Options Secure() {
        const std::string certificate = folder.File("certificate.pem");
        const std::string key = folder.File("key.pem");
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -out '" +
            certificate + "' -keyout '" + key + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        trusted = certificate;
        return {anyPort.listen, ReadFile(certificate), ReadFile(key)};
    }
    void TearDown() override { unsetenv("SSL_CERT_FILE"); }
    void Trust() const { setenv("SSL_CERT_FILE", trusted.c_str(), 1); }

    static void FightBefriendAndTransfer(const Client::Transport& transport) {
        Client ann(transport, "ann");
        Client bob(transport, "bob");
        ann.JoinSeason("Ann & Zoë+");
        bob.JoinSeason("Bobby", 1200);
        for (int win = 0; win < 3; ++win) ann.Ask("pvp_attack.php", ann.Report(std::stoi(bob.id), true));
        bob.Ask("pvp_cripple.php", bob.Report(std::stoi(ann.id), true));
        EXPECT_EQ(ann.Targets().at(0).winsAgainstTarget, 3);
        EXPECT_EQ(bob.Targets().at(0).points, 100);

        EXPECT_EQ(bob.Ask("friends.php", {{"fc", ann.Ask("friends.php")["fc"].Text()}})["u"].Text(),
                  "Ann & Zoë+");
        EXPECT_EQ(ann.Ask("friends_list.php")["r0"].Text(), "Bobby");

        // Every colon travels as three characters, which makes an address of 330 kB.
        const std::string save = Json::Object().Set("sd0", std::string(110'000, ':')).ToString();
        ann.Ask("save.php", {{"d", save}});
        ann.Buy("gems200");
        bob.Ask("retrieve.php", {{"rc", ann.RetrievalCode()}, {"c", "retrieve"}});
        EXPECT_TRUE(bob.Send("load.php").body == save);
        EXPECT_EQ(bob.Wallet()["g"].AsInt(), 200);
    }

    const HttpHost::Options anyPort{.listen = "127.0.0.1:0"};
    std::string trusted;
};

TEST_F(Http, TwoPlayersFightBefriendAndTransfer) {
    const HttpHost host(*server, anyPort);
    FightBefriendAndTransfer(Over(host.BaseUrl()));
}

TEST_F(Http, TheSameOverHttps) {
    const HttpHost::Options secure = Secure();
    const HttpHost host(*server, secure);
    ASSERT_THAT(host.BaseUrl(), testing::StartsWith("https://"));
    EXPECT_EQ(Fetch(host.BaseUrl() + "/check.php?uid=a&p=2&").status, 0)
        << "an unknown certificate is refused";
    Trust();
    FightBefriendAndTransfer(Over(host.BaseUrl()));
    EXPECT_THROW(HttpHost(*server, {anyPort.listen, secure.certificate, "no key"}), std::runtime_error);
}

TEST_F(Http, AnswersNothingButItsEndpoints) {
    const HttpHost host(*server, anyPort);
    const std::string origin = host.BaseUrl().substr(0, host.BaseUrl().rfind('/'));
    for (const char* path : {"/", "/emho", "/emho/", "/emho/nothing.php", "/check.php", "/emhox/check.php",
                             "/emho/a/check.php", "/emho/check.php%00x"}) {
        EXPECT_EQ(Fetch(origin + path + "?uid=a&p=2").status, HTTP_NOT_FOUND) << path;
    }
    EXPECT_EQ(Fetch(origin + "/emho/check.php?uid=a&p=2", "a=form").status, HTTP_METHOD_NOT_ALLOWED);
    EXPECT_THAT(Fetch(origin + "/emho/ping.php").body, testing::HasSubstr("could not be verified"));
}

TEST_F(Http, SaysSoWhenItCannotListen) {
    const HttpHost first(*server, anyPort);
    const std::string taken = first.BaseUrl().substr(
        std::string("http://").size(), first.BaseUrl().size() - std::string("http:///emho").size());
    for (const std::string& listen :
         {taken, std::string("8080"), std::string("127.0.0.1:70000"), std::string("127.0.0.1:x")}) {
        EXPECT_THROW(HttpHost(*server, {listen}), std::runtime_error) << listen;
    }
}

TEST_F(Http, TheProgramKeepsWhatItAnsweredThroughAKillAndEndsCleanlyOnSigterm) {
    const std::string database = folder.File("hosted.db");
    ServerProcess first(database);
    Client(Over(first.baseUrl), "ann").Buy("gems200");
    first.Stop(SIGKILL);

    ServerProcess second(database);
    EXPECT_EQ(Client(Over(second.baseUrl), "ann").Wallet()["g"].AsInt(), 200);
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A bare connection from a loopback address of its own, such as a flood makes.
class Socket {
public:
    Socket(const char* from, int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << errno;
    }
    Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }

    int Release() { return std::exchange(fd_, -1); }
    void Send(std::string_view bytes) const { send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Whether the host has closed it by now. What it sent before is read and dropped.
    bool IsClosed() const {
        char bytes[1 << 12];
        while (true) {
            const ssize_t count = recv(fd_, bytes, sizeof bytes, MSG_DONTWAIT);
            if (count == 0) return true;
            if (count < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
        }
    }

private:
    int fd_;
};

/// Carries connections to a port, and what the client sends at the given pace only, as a slow link does.
class SlowLink {
public:
    SlowLink(int hostPort, int bytesASecond) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 8);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        accepting_ = std::jthread([=, this] {
            for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
                const int host = Socket("127.0.0.1", hostPort).Release();
                sockets_.insert(sockets_.end(), {client, host});
                pumps_.emplace_back([=] { Pump(client, host, bytesASecond); });
                pumps_.emplace_back([=] { Pump(host, client, 0); });
            }
        });
    }
    ~SlowLink() {
        shutdown(listener_, SHUT_RDWR);
        accepting_.join();
        for (const int each : sockets_) shutdown(each, SHUT_RDWR);
        pumps_.clear();
        for (const int each : sockets_) close(each);
        close(listener_);
    }

    int port = 0;

private:
    /// At 0 bytes a second, as fast as it comes.
    static void Pump(int from, int to, int bytesASecond) {
        constexpr int STEPS_A_SECOND = 20;
        std::vector<char> bytes(bytesASecond > 0 ? bytesASecond / STEPS_A_SECOND : 1 << 16);
        const Clock::time_point start = Clock::now();
        double carried = 0;
        for (ssize_t count; (count = recv(from, bytes.data(), bytes.size(), 0)) > 0;) {
            send(to, bytes.data(), static_cast<std::size_t>(count), MSG_NOSIGNAL);
            carried += static_cast<double>(count);
            if (bytesASecond > 0) std::this_thread::sleep_until(start + Seconds(carried / bytesASecond));
        }
        shutdown(to, SHUT_WR);
    }

    int listener_;
    std::vector<int> sockets_;
    std::vector<std::jthread> pumps_;
    std::jthread accepting_;
};

int PortOf(const std::string& baseUrl) {
    return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
}

/// Over HTTP, and over HTTPS.
class Crowded : public Http, public testing::WithParamInterface<bool> {
protected:
    HttpHost::Options Options() {
        if (!GetParam()) return anyPort;
        HttpHost::Options secure = Secure();
        Trust();
        return secure;
    }
    /// Bytes that begin a request and would go on, or a TLS handshake's first record.
    std::string Beginning() const {
        return GetParam() ? std::string("\x16\x03\x01\x02\x00", 5)
                          : "GET /emho/check.php?uid=a&p=2 HTTP/1.1\r\n";
    }
};

INSTANTIATE_TEST_SUITE_P(Http, Crowded, testing::Bool(),
                         [](const auto& secure) { return secure.param ? "Https" : "Plain"; });

TEST_P(Crowded, OneAddressHoldsItsShareOfConnectionsAndNoMore) {
    constexpr int FLOOD = 1100;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4 * FLOOD));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);

    const HttpHost host(*server, Options());
    const int port = PortOf(host.BaseUrl());
    // Every other one trickles a request, or a handshake, a byte at a time.
    std::vector<Socket> flood;
    for (int i = 0; i < FLOOD; ++i) flood.emplace_back("127.0.0.2", port);
    const std::jthread trickle([&](const std::stop_token& stop) {
        for (std::size_t sent = 0; !stop.stop_requested(); ++sent) {
            for (int i = 1; i < FLOOD; i += 2)
                flood[i].Send(Beginning().substr(sent % Beginning().size(), 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    const Clock::time_point start = Clock::now();
    EXPECT_EQ(Fetch(host.BaseUrl() + "/check.php?uid=a&p=2").status, HTTP_OK);
    EXPECT_LT(Seconds(Clock::now() - start).count(), 1.0) << "another address is answered at once";

    const auto open =
        std::count_if(flood.begin(), flood.end(), [](const Socket& each) { return !each.IsClosed(); });
    EXPECT_EQ(open, HttpHost::CONNECTIONS_PER_ADDRESS);
    const Socket more("127.0.0.2", port);
    more.Send("GET /emho/check.php?uid=a&p=2 HTTP/1.1\r\nHost: a\r\n\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(more.IsClosed()) << "the flooding address is refused beyond its share";
}

TEST_P(Crowded, ClosesAConnectionThatIsSlowToSendItsRequest) {
    struct Case {
        const char* what;
        std::string sent;
        bool bTrickles;
        bool bCloses;
    };
    const std::string request = "GET /emho/check.php?uid=a&p=2 HTTP/1.1\r\nHost: a\r\n\r\n";
    std::vector<Case> cases = {{"silent", "", false, true}, {"trickling", "", true, true}};
    if (!GetParam()) {
        cases.push_back({"quiet after its answer", request, false, false});
        cases.push_back({"trickling after its answer", request, true, true});
    }

    const HttpHost host(*server, Options());
    std::vector<Socket> sockets;
    for (const Case& each : cases) sockets.emplace_back("127.0.0.1", PortOf(host.BaseUrl())).Send(each.sent);
    const auto end = Clock::now() + Seconds(HttpHost::GRACE_SECONDS + 3);
    std::vector<bool> closed(cases.size());
    for (std::size_t sent = 0; Clock::now() < end; ++sent) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            closed[i] = closed[i] || sockets[i].IsClosed();
            if (cases[i].bTrickles) sockets[i].Send(Beginning().substr(sent % Beginning().size(), 1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(bool{closed[i]}, cases[i].bCloses) << cases[i].what;
}

TEST_P(Crowded, TakesALateGamesCloudSaveOverASlowLink) {
    constexpr int LINK_BYTES_A_SECOND = 48'000;
    const HttpHost host(*server, Options());
    const SlowLink link(PortOf(host.BaseUrl()), LINK_BYTES_A_SECOND);
    const std::string baseUrl =
        host.BaseUrl().substr(0, host.BaseUrl().rfind(':') + 1) + std::to_string(link.port) + "/emho";
    Client ann(Over(baseUrl), "ann");

    // Every colon travels as three characters: 400 kB of address, which takes more than 8 s.
    const std::string save = Json::Object().Set("sd0", std::string(133'000, ':')).ToString();
    EXPECT_EQ(ann.Send("save.php", {{"d", save}}).status, HTTP_OK);
    EXPECT_TRUE(ann.Send("load.php").body == save);
}

TEST_P(Crowded, RefusesAtOnceWhatItCannotTakeApart) {
    const HttpHost host(*server, Options());
    const auto repeated = [](int times, const std::string& text) {
        std::string all;
        for (int i = 0; i < times; ++i) all += text;
        return all;
    };
    const struct {
        std::string more;
        int status;
        std::string error;
    } cases[] = {
        {repeated(20'000, "&a=1"), HTTP_BAD_REQUEST, "The request has too many parameters."},
        // Few parameters, but with so long an address that their records would not fit beside it.
        {repeated(50, "&a=1") + "&d=" + std::string(1'046'000, 'x'), HTTP_URI_TOO_LONG,
         "The request is too long."},
        {repeated(50, "&a=1"), HTTP_OK, ""},
    };
    for (const auto& each : cases) {
        const Reply reply = Fetch(host.BaseUrl() + "/check.php?uid=a&p=2" + each.more);
        EXPECT_EQ(reply.status, each.status) << each.more.size();
        if (reply.status != HTTP_OK) {
            EXPECT_EQ(Json::Parse(reply.body)["error"].Text(), each.error);
        }
    }
}

}  // namespace
}  // namespace ember::server

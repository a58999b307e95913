#include <arpa/inet.h>
#include <gnutls/gnutls.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "backend/net/CurlClient.h"
#include "server/HttpHost.h"
#include "server/Rules.h"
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

/// A client's end of TLS. It trusts any certificate: the tests look only at how the host times it.
struct TlsClient {
    explicit TlsClient(int fd) {
        gnutls_certificate_allocate_credentials(&credentials);
        gnutls_init(&session, GNUTLS_CLIENT);
        gnutls_set_default_priority(session);
        gnutls_credentials_set(session, GNUTLS_CRD_CERTIFICATE, credentials);
        gnutls_transport_set_int(session, fd);
        // What is sent to a connection that the host has cut fails, and ends nothing else.
        gnutls_transport_set_push_function(
            session, [](gnutls_transport_ptr_t to, const void* data, size_t size) {
                return send(static_cast<int>(reinterpret_cast<std::intptr_t>(to)), data, size, MSG_NOSIGNAL);
            });
        int result = 0;
        do {
            result = gnutls_handshake(session);
        } while (result < 0 && gnutls_error_is_fatal(result) == 0);
        EXPECT_EQ(result, 0) << gnutls_strerror(result);
    }
    ~TlsClient() {
        gnutls_deinit(session);
        gnutls_certificate_free_credentials(credentials);
    }
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;

    gnutls_session_t session = nullptr;
    gnutls_certificate_credentials_t credentials = nullptr;
};

/// A bare connection from a loopback address of its own, such as a flood makes.
class Socket {
public:
    Socket(const char* from, int port, const char* to = "127.0.0.1") : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, to, &address.sin_addr);
        EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << errno;
    }
    explicit Socket(int fd) : fd_(fd) {}
    Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)), tls_(std::move(other.tls_)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        tls_.reset();
        if (fd_ >= 0) close(fd_);
    }

    int Release() { return std::exchange(fd_, -1); }
    /// Makes a TLS handshake, after which each `Send` is one record.
    void StartTls() { tls_ = std::make_unique<TlsClient>(fd_); }
    bool IsSecure() const { return tls_ != nullptr; }
    void Send(std::string_view bytes) const {
        if (!tls_) {
            send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        } else if (!bytes.empty()) {
            gnutls_record_send(tls_->session, bytes.data(), bytes.size());
        }
    }
    /// Sends a whole request and reads to the end of the connection.
    std::string Exchange(std::string_view request) const {
        Send(request);
        std::string reply;
        char bytes[1 << 12];
        for (ssize_t count; (count = recv(fd_, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, count);
        return reply;
    }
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
    std::unique_ptr<TlsClient> tls_;
};

/// Carries each connection made to its port on to a host, through a pump for each way.
class Relay {
public:
    /// From the client to the host, knowing the client's address; and back.
    using Pump = std::function<void(int from, int to, const std::string& clientAddress)>;

    Relay(const char* hostAddress, int hostPort, int backlog, Pump up, Pump down)
        : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, backlog);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        accepting_ = std::jthread([=, this] {
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            for (int client;
                 (client = accept(listener_, reinterpret_cast<sockaddr*>(&from), &fromSize)) >= 0;) {
                char text[INET_ADDRSTRLEN] = "";
                inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
                const int host = Socket(hostAddress, hostPort).Release();
                sockets_.insert(sockets_.end(), {client, host});
                pumps_.emplace_back(
                    [=, clientAddress = std::string(text)] { up(client, host, clientAddress); });
                pumps_.emplace_back(
                    [=, clientAddress = std::string(text)] { down(host, client, clientAddress); });
            }
        });
    }
    ~Relay() {
        shutdown(listener_, SHUT_RDWR);
        accepting_.join();
        for (const int each : sockets_) shutdown(each, SHUT_RDWR);
        pumps_.clear();
        for (const int each : sockets_) close(each);
        close(listener_);
    }

    int port = 0;

private:
    int listener_;
    std::vector<int> sockets_;
    std::vector<std::jthread> pumps_;
    std::jthread accepting_;
};

/// At 0 bytes a second, as fast as it comes.
void Carry(int from, int to, int bytesASecond) {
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

/// Carries connections to a port, and what the client sends at the given pace only, as a slow link does.
class SlowLink : public Relay {
public:
    SlowLink(int hostPort, int bytesASecond)
        : Relay(
              "127.0.0.1", hostPort, 8,
              [bytesASecond](int from, int to, const std::string&) { Carry(from, to, bytesASecond); },
              [](int from, int to, const std::string&) { Carry(from, to, 0); }) {}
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
        return GetParam() ? std::string("\x16\x03\x01\x02\x00", 5) : REQUEST_LINE;
    }
    static constexpr const char* REQUEST_LINE = "GET /emho/check.php?uid=a&p=2 HTTP/1.1\r\n";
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

    // The host may still be taking the last of the flood from its backlog, and each is cut as it comes.
    const auto openNow = [&] {
        return std::count_if(flood.begin(), flood.end(), [](const Socket& each) { return !each.IsClosed(); });
    };
    const Clock::time_point settled = Clock::now() + std::chrono::seconds(10);
    while (openNow() > HttpHost::CONNECTIONS_PER_ADDRESS && Clock::now() < settled)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(openNow(), HttpHost::CONNECTIONS_PER_ADDRESS);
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
    const std::vector<Case> cases = {
        {"silent", "", false, true},
        {"trickling", "", true, true},
        {"quiet after its answer", request, false, false},
        {"quiet after the start of a next request that came with its end", request + "GET /emho/ch", false,
         true},
        {"trickling after its answer", request, true, true},
    };

    const HttpHost host(*server, Options());
    std::vector<Socket> sockets;
    for (const Case& each : cases) {
        Socket& socket = sockets.emplace_back("127.0.0.1", PortOf(host.BaseUrl()));
        // Over TLS, a request comes in one record, the start of the next in the same one.
        if (GetParam() && !each.sent.empty()) socket.StartTls();
        socket.Send(each.sent);
    }
    const auto end = Clock::now() + Seconds(HttpHost::GRACE_SECONDS + 3);
    std::vector<bool> closed(cases.size());
    for (std::size_t sent = 0; Clock::now() < end; ++sent) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            closed[i] = closed[i] || sockets[i].IsClosed();
            const std::string trickled = sockets[i].IsSecure() ? REQUEST_LINE : Beginning();
            if (cases[i].bTrickles) sockets[i].Send(trickled.substr(sent % trickled.size(), 1));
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

/// A request as a client writes it, with headers of its own.
std::string RequestFor(const std::string& query, const std::string& headers = "") {
    return "GET /emho/" + query + " HTTP/1.1\r\nHost: a\r\n" + headers + "Connection: close\r\n\r\n";
}

std::string BodyOf(const std::string& reply) {
    const std::size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? "" : reply.substr(end + 4);
}

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

/// A front such as a load balancer: a connection to the host from its own address for each of its clients,
/// kept as long as the client's, and to each request it adds the client's address to `X-Forwarded-For`, as
/// nginx's `$proxy_add_x_forwarded_for` does.
class ForwardingFront : public Relay {
public:
    static constexpr const char* ADDRESS = "127.0.0.6";

    explicit ForwardingFront(int hostPort)
        : Relay(ADDRESS, hostPort, 256, Forward,
                [](int from, int to, const std::string&) { Carry(from, to, 0); }) {}

private:
    /// Each request's headers as they end, with what the client wrote into the header kept before its own
    /// address.
    static void Forward(int client, int host, const std::string& clientAddress) {
        std::string pending;
        char bytes[1 << 12];
        for (ssize_t count; (count = recv(client, bytes, sizeof bytes, 0)) > 0;) {
            pending.append(bytes, count);
            for (std::size_t end; (end = pending.find("\r\n\r\n")) != std::string::npos;) {
                std::istringstream lines(pending.substr(0, end + 2));
                pending.erase(0, end + 4);
                std::string request;
                std::string forwarded;
                for (std::string line; std::getline(lines, line);) {
                    if (line.starts_with("X-Forwarded-For: ")) {
                        forwarded += line.substr(17, line.size() - 18) + ", ";
                    } else {
                        request += line + "\n";
                    }
                }
                request += "X-Forwarded-For: " + forwarded + clientAddress + "\r\n\r\n";
                send(host, request.data(), request.size(), MSG_NOSIGNAL);
            }
        }
        shutdown(host, SHUT_WR);
    }
};

/// A real nginx in front of the host, from a configuration of its own in a folder of its own, on a loopback
/// port, as one process that ends with the test.
class Nginx {
public:
    static constexpr const char* ADDRESS = "127.0.0.5";

    Nginx(const std::string& folder, int hostPort) : port(FreePort()) {
        std::filesystem::create_directories(folder);
        const std::string configuration = folder + "/nginx.conf";
        std::ofstream(configuration) << "daemon off; master_process off; error_log " << folder
                                     << "/error.log; pid " << folder << "/nginx.pid;\n"
                                     << "events { worker_connections 1024; }\n"
                                     << "http { access_log off;\n"
                                     << "  client_body_temp_path " << folder << "; proxy_temp_path " << folder
                                     << "; fastcgi_temp_path " << folder << "; uwsgi_temp_path " << folder
                                     << "; scgi_temp_path " << folder << ";\n"
                                     << "  server { listen 127.0.0.1:" << port << ";\n"
                                     << "    location /emho/ {\n"
                                     << "      proxy_pass http://127.0.0.1:" << hostPort << ";\n"
                                     << "      proxy_set_header X-Forwarded-For $proxy_add_x_forwarded_for;\n"
                                     << "      proxy_bind " << ADDRESS << "; } } }\n";
        const std::string log = folder + "/error.log";
        const char* arguments[] = {"nginx",        "-e", log.c_str(),           "-p",
                                   folder.c_str(), "-c", configuration.c_str(), nullptr};
        EXPECT_EQ(
            posix_spawn(&pid_, "/usr/sbin/nginx", nullptr, nullptr, const_cast<char**>(arguments), environ),
            0);
        for (int tries = 0; tries < 100 && !IsListening(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(IsListening()) << ReadFile(log);
    }
    ~Nginx() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    static bool IsInstalled() { return access("/usr/sbin/nginx", X_OK) == 0; }

    const int port;

private:
    bool IsListening() const {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        const bool bListening = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        return bListening;
    }

    pid_t pid_ = 0;
};

TEST_F(Http, HoldsAFrontsConnectionsToNoAddresssShare) {
    constexpr int PLAYERS = 150;
    HttpHost::Options options = anyPort;
    options.fronts = {ForwardingFront::ADDRESS};
    const HttpHost host(*server, options);
    const ForwardingFront front(PortOf(host.BaseUrl()));
    std::vector<Socket> players;
    for (int i = 0; i < PLAYERS; ++i) players.emplace_back("127.0.0.7", front.port);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    int answered = 0;
    for (const Socket& player : players)
        answered += BodyOf(player.Exchange(RequestFor("check.php?uid=a&p=2"))).empty() ? 0 : 1;
    EXPECT_EQ(answered, PLAYERS) << "each kept a connection of its own through the front";
}

/// Behind the front written here, and behind nginx.
class Fronted : public Http, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Http, Fronted, testing::Bool(),
                         [](const auto& nginx) { return nginx.param ? "Nginx" : "Forwarding"; });

TEST_P(Fronted, CountsEachRequestByTheAddressThatTheFrontAddedLast) {
    if (GetParam() && !Nginx::IsInstalled())
        GTEST_SKIP() << "nginx is not installed (tools/install-packages --tests)";
    HttpHost::Options options = anyPort;
    options.fronts = {ForwardingFront::ADDRESS, Nginx::ADDRESS};
    const HttpHost host(*server, options);
    const int hostPort = PortOf(host.BaseUrl());
    std::optional<ForwardingFront> forwarding;
    std::optional<Nginx> nginx;
    GetParam() ? static_cast<void>(nginx.emplace(folder.File("nginx"), hostPort))
               : static_cast<void>(forwarding.emplace(hostPort));
    const int frontPort = GetParam() ? nginx->port : forwarding->port;
    ASSERT_FALSE(HasFailure());

    int devices = 0;
    // A wrong code, from a device of its own: an empty reply while the address may guess, a refusal after.
    const auto guess = [&](const char* from, int port, const std::string& headers = "") {
        const Client device(Over(host.BaseUrl()), "device" + std::to_string(++devices));
        const std::string query = "retrieve.php?id=" + device.id + "&t=" + device.token + "&rc=1:wrong";
        return BodyOf(Socket(from, port).Exchange(RequestFor(query, headers)));
    };
    const std::string refused = R"({"error":"Too many wrong codes. Please try again later."})";

    // Ten players behind the front, on one address, each try ten wrong codes.
    for (int i = 0; i < rules::WRONG_CODES_PER_PEER; ++i) ASSERT_EQ(guess("127.0.0.7", frontPort), "") << i;

    const struct {
        const char* what;
        const char* from;
        bool bThroughFront;
        std::string forged;
        bool bRefused;
    } cases[] = {
        {"another player behind the front", "127.0.0.8", true, "", false},
        {"the player whose address guessed", "127.0.0.7", true, "", true},
        {"another player who names that address", "127.0.0.8", true, "127.0.0.7", false},
        {"the player who names another address", "127.0.0.7", true, "127.0.0.8", true},
        {"a client that is no front and names that address", "127.0.0.2", false, "127.0.0.7", false},
        {"that address straight, naming another", "127.0.0.7", false, "127.0.0.8", true},
    };
    for (const auto& each : cases) {
        const std::string headers = each.forged.empty() ? "" : "X-Forwarded-For: " + each.forged + "\r\n";
        EXPECT_EQ(guess(each.from, each.bThroughFront ? frontPort : hostPort, headers) == refused,
                  each.bRefused)
            << each.what;
    }
}

/// Makes every sync of the files that SQLite opens from now on slower, as a slow disk does.
class SlowDisk {
public:
    explicit SlowDisk(std::chrono::milliseconds delay) : real_(sqlite3_vfs_find(nullptr)) {
        delay_ = delay;
        vfs_ = *real_;
        vfs_.zName = "slow";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = real_;
        vfs_.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* opened, int flags, int* outFlags) {
            auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
            auto& file = *reinterpret_cast<File*>(opened);
            file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
            const int result = real->xOpen(real, name, file.real, flags, outFlags);
            file.base.pMethods = file.real->pMethods ? Methods(file.real->pMethods) : nullptr;
            return result;
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SlowDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    /// Those of the real files, with the sync slower, and the real file's handed on.
    static const sqlite3_io_methods* Methods(const sqlite3_io_methods* real) {
        static const sqlite3_io_methods* realMethods = real;
        static const sqlite3_io_methods methods = {
            .iVersion = 3,
            .xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
            .xRead = [](sqlite3_file* f, void* b, int n,
                        sqlite3_int64 at) { return realMethods->xRead(Real(f), b, n, at); },
            .xWrite = [](sqlite3_file* f, const void* b, int n,
                         sqlite3_int64 at) { return realMethods->xWrite(Real(f), b, n, at); },
            .xTruncate = [](sqlite3_file* f,
                            sqlite3_int64 size) { return realMethods->xTruncate(Real(f), size); },
            .xSync =
                [](sqlite3_file* f, int flags) {
                    std::this_thread::sleep_for(delay_);
                    return realMethods->xSync(Real(f), flags);
                },
            .xFileSize = [](sqlite3_file* f,
                            sqlite3_int64* size) { return realMethods->xFileSize(Real(f), size); },
            .xLock = [](sqlite3_file* f, int level) { return realMethods->xLock(Real(f), level); },
            .xUnlock = [](sqlite3_file* f, int level) { return realMethods->xUnlock(Real(f), level); },
            .xCheckReservedLock = [](sqlite3_file* f,
                                     int* out) { return realMethods->xCheckReservedLock(Real(f), out); },
            .xFileControl = [](sqlite3_file* f, int op,
                               void* arg) { return realMethods->xFileControl(Real(f), op, arg); },
            .xSectorSize = [](sqlite3_file* f) { return realMethods->xSectorSize(Real(f)); },
            .xDeviceCharacteristics =
                [](sqlite3_file* f) { return realMethods->xDeviceCharacteristics(Real(f)); },
            .xShmMap =
                [](sqlite3_file* f, int page, int size, int extend, void volatile** at) {
                    return realMethods->xShmMap(Real(f), page, size, extend, at);
                },
            .xShmLock = [](sqlite3_file* f, int offset, int n,
                           int flags) { return realMethods->xShmLock(Real(f), offset, n, flags); },
            .xShmBarrier = [](sqlite3_file* f) { realMethods->xShmBarrier(Real(f)); },
            .xShmUnmap = [](sqlite3_file* f, int remove) { return realMethods->xShmUnmap(Real(f), remove); },
            .xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n,
                         void** p) { return realMethods->xFetch(Real(f), at, n, p); },
            .xUnfetch = [](sqlite3_file* f, sqlite3_int64 at,
                           void* p) { return realMethods->xUnfetch(Real(f), at, p); },
        };
        return &methods;
    }

    static inline std::chrono::milliseconds delay_{};
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
};

TEST_P(Crowded, AnswersEveryRequestThatCameOnTimeOnASlowDisk) {
    constexpr int PLAYERS = 20;
    const SlowDisk disk(std::chrono::milliseconds(300));
    path = folder.File("slow.db");
    Restart();
    // Its files are closed while the slow disk is there.
    const struct Closing {
        std::optional<GameServer>& server;
        ~Closing() { server.reset(); }
    } closing{server};
    const HttpHost host(*server, Options());

    std::vector<int> statuses(PLAYERS);
    {
        std::vector<std::jthread> players;
        for (int i = 0; i < PLAYERS; ++i) {
            players.emplace_back([&, i] {
                statuses[i] =
                    Fetch(host.BaseUrl() + "/check.php?uid=player" + std::to_string(i) + "&p=2").status;
            });
        }
    }
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), HTTP_OK), PLAYERS)
        << "each sign-in came at once, and the server's time waiting for the disk is its own";
}

}  // namespace
}  // namespace ember::server

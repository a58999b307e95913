#include "server/HttpHost.h"

#include <linux/tcp.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Url.h"
#include "platform/services/HttpClient.h"
#include "server/Answer.h"
#include "server/GameServer.h"

namespace ember::server {
namespace {

constexpr std::string_view ROOT = "/emho";
constexpr int THREADS = 4;
constexpr int MAX_CONNECTIONS = 1000;
/// Silence between two requests of a kept connection, or while a reply is read.
constexpr int IDLE_SECONDS = 30;
/// The whole address must fit, and a late game's cloud save makes one of 400 kB.
constexpr int MEMORY_PER_CONNECTION = 1 << 20;
/// The library keeps a record of each parameter in what the address leaves of the connection's memory, and
/// where they do not fit, it neither answers nor reads on. The game sends fewer than ten.
constexpr std::size_t MOST_PARAMETERS = 100;
constexpr std::size_t LONGEST_ADDRESS = MEMORY_PER_CONNECTION / 4 * 3;

/// Past its grace, a request must have come at 64 kbit/s, a poor mobile link, and so a cloud save of 400 kB
/// has 55 s. None has longer than the game waits for its answer.
constexpr double SLOWEST_BYTES_A_SECOND = 8'000;
constexpr double LONGEST_REQUEST_SECONDS = HttpClient::TIMEOUT_SECONDS;
constexpr std::chrono::milliseconds WATCH_INTERVAL{250};

}  // namespace

/// Closes the connections that are too slow to send their requests. The library's own timer counts only
/// silence, which a byte now and then keeps away, and it never starts before a TLS handshake.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// A connection, from its start to its end. Its own thread moves it on, and the watch when the next
    /// request begins.
    struct Link {
        enum Phase { READING, ANSWERING, WAITING };
        int socket = -1;
        /// It reads from the start, and then from the first byte that follows a reply.
        std::atomic<Phase> phase = READING;
        std::atomic<std::uint64_t> bytesBefore = 0;
        /// The watch's own.
        Clock::time_point since = Clock::now();
        bool bCut = false;

        /// Its request has come whole.
        void Read() { phase = ANSWERING; }
        /// It has answered, and the next request may come.
        void Answered() {
            bytesBefore = Received(socket);
            phase = WAITING;
        }
    };

    ConnectionWatch() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

    Link* Open(int socket) {
        auto link = std::make_unique<Link>();
        link->socket = socket;
        const std::lock_guard lock(mutex_);
        return links_.emplace(link.get(), std::move(link)).first->first;
    }
    void Close(Link* link) {
        const std::lock_guard lock(mutex_);
        links_.erase(link);
    }

private:
    /// What has reached the socket, counted by the system whether or not the library has read it yet.
    static std::uint64_t Received(int socket) {
        tcp_info info{};
        socklen_t size = sizeof info;
        if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
        return info.tcpi_bytes_received;
    }

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!tick_.wait_for(lock, stop, WATCH_INTERVAL, [&] { return stop.stop_requested(); })) {
            const Clock::time_point now = Clock::now();
            for (const auto& [key, link] : links_) Check(*link, now);
        }
    }

    static void Check(Link& link, Clock::time_point now) {
        Link::Phase phase = link.phase;
        if (link.bCut || phase == Link::ANSWERING) return;
        const std::uint64_t received = Received(link.socket);
        const std::uint64_t before = link.bytesBefore;
        // Between requests, the library's own timer ends a silent connection.
        if (phase == Link::WAITING) {
            if (received > before && link.phase.compare_exchange_strong(phase, Link::READING))
                link.since = now;
            return;
        }
        const double allowed = std::min(
            HttpHost::GRACE_SECONDS + static_cast<double>(received - before) / SLOWEST_BYTES_A_SECOND,
            LONGEST_REQUEST_SECONDS);
        if (std::chrono::duration<double>(now - link.since).count() > allowed) {
            // The library finds the connection ended and closes it, and it tells of that before it lets the
            // socket go, so that the number cannot be another connection's by now.
            shutdown(link.socket, SHUT_RDWR);
            link.bCut = true;
        }
    }

    std::mutex mutex_;
    std::condition_variable_any tick_;
    std::unordered_map<Link*, std::unique_ptr<Link>> links_;
    std::jthread thread_;
};

namespace {

/// A request while it is being read.
struct Incoming {
    std::string address;
    bool bHeadersSeen = false;
    /// Set when the address is refused before the library takes it apart.
    std::optional<Reply> refusal;
};

/// Keeps the address as it was sent, before the library takes it apart by rules of its own.
void* OnAddress(void* /*context*/, const char* address, MHD_Connection* /*connection*/) {
    auto* incoming = new Incoming{address ? address : ""};
    const std::string& text = incoming->address;
    const std::size_t query = text.find('?');
    if (query == std::string::npos) return incoming;
    if (text.size() > LONGEST_ADDRESS) {
        incoming->refusal = ErrorReply(HTTP_URI_TOO_LONG, "The request is too long.");
    } else if (static_cast<std::size_t>(std::count(text.begin() + query, text.end(), '&')) + 1 >
               MOST_PARAMETERS) {
        incoming->refusal = ErrorReply(HTTP_BAD_REQUEST, "The request has too many parameters.");
    }
    // The library takes the query apart right after this, where the address lies in its own memory, and
    // never answers when the parameters do not fit. So it is left an empty query; the address is kept above.
    if (incoming->refusal) const_cast<char*>(address)[query + 1] = '\0';
    return incoming;
}

ConnectionWatch::Link& LinkOf(MHD_Connection* connection) {
    return *static_cast<ConnectionWatch::Link*>(
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
}

void OnConnection(void* watch, MHD_Connection* connection, void** link, MHD_ConnectionNotificationCode what) {
    auto& connections = *static_cast<ConnectionWatch*>(watch);
    if (what == MHD_CONNECTION_NOTIFY_STARTED) {
        *link = connections.Open(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
    } else {
        connections.Close(static_cast<ConnectionWatch::Link*>(*link));
    }
}

void OnFinished(void* /*context*/, MHD_Connection* connection, void** incoming,
                MHD_RequestTerminationCode /*why*/) {
    delete static_cast<Incoming*>(*incoming);
    *incoming = nullptr;
    LinkOf(connection).Answered();
}

std::string PeerOf(MHD_Connection* connection) {
    const sockaddr* address =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    const socklen_t length = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    char host[NI_MAXHOST];
    return getnameinfo(address, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0 ? host
                                                                                            : "unknown";
}

MHD_Result Send(MHD_Connection* connection, Reply reply) {
    LinkOf(connection).Read();
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    const MHD_Result result = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Result OnRequest(void* server, MHD_Connection* connection, const char* /*url*/, const char* method,
                     const char* /*version*/, const char* /*body*/, std::size_t* bodySize, void** state) {
    if (std::strcmp(method, MHD_HTTP_METHOD_GET) != 0) {
        return Send(connection, ErrorReply(HTTP_METHOD_NOT_ALLOWED, "Only GET is served."));
    }
    // An answer given before the library has seen the request's end would cost the connection its keep-alive.
    Incoming& incoming = *static_cast<Incoming*>(*state);
    if (!incoming.bHeadersSeen || *bodySize != 0) {
        incoming.bHeadersSeen = true;
        *bodySize = 0;
        return MHD_YES;
    }
    if (incoming.refusal) return Send(connection, *incoming.refusal);

    const std::string_view path = std::string_view(incoming.address).substr(0, incoming.address.find('?'));
    const bool bOurs = path.starts_with(ROOT) && path.substr(ROOT.size()).starts_with('/');
    const std::string_view endpoint = bOurs ? path.substr(ROOT.size() + 1) : "";
    return Send(connection, static_cast<GameServer*>(server)->Handle(endpoint, Url::QueryOf(incoming.address),
                                                                     PeerOf(connection)));
}

using Address = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

Address Resolve(const std::string& listen) {
    constexpr int LAST_PORT = 65535;
    const std::size_t colon = listen.rfind(':');
    const int port = colon == std::string::npos ? -1 : ParseInt(listen.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > LAST_PORT) throw std::runtime_error("'" + listen + "' is not HOST:PORT");

    std::string host = listen.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        throw std::runtime_error("the host '" + host + "' is unknown");
    }
    return {found, freeaddrinfo};
}

}  // namespace

HttpHost::HttpHost(GameServer& server, Options options)
    : options_(std::move(options)), watch_(std::make_unique<ConnectionWatch>()) {
    const Address address = Resolve(options_.listen);
    const bool bSecure = !options_.certificate.empty() || !options_.key.empty();

    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD;
    if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
    std::vector<MHD_OptionItem> settings = {
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_THREAD_POOL_SIZE, THREADS},
        {MHD_OPTION_CONNECTION_LIMIT, MAX_CONNECTIONS},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, CONNECTIONS_PER_ADDRESS},
        {MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, MEMORY_PER_CONNECTION},
    };
    if (bSecure) {
        flags |= MHD_USE_TLS;
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, options_.certificate.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, options_.key.data()});
    }
    settings.push_back({MHD_OPTION_END});

    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, OnRequest, &server, MHD_OPTION_ARRAY,
                               settings.data(), MHD_OPTION_URI_LOG_CALLBACK, OnAddress, nullptr,
                               MHD_OPTION_NOTIFY_COMPLETED, OnFinished, nullptr, MHD_OPTION_NOTIFY_CONNECTION,
                               OnConnection, watch_.get(), MHD_OPTION_END);
    if (!daemon_) {
        throw std::runtime_error("cannot listen on " + options_.listen +
                                 (bSecure ? " with this certificate and key" : ""));
    }

    const int port = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
    const std::string host = options_.listen.substr(0, options_.listen.rfind(':'));
    baseUrl_ = (bSecure ? "https://" : "http://") + host + ":" + std::to_string(port) + std::string(ROOT);
}

HttpHost::~HttpHost() {
    // The connections end first, and with them their links.
    MHD_stop_daemon(daemon_);
}

}  // namespace ember::server

#include "server/HttpHost.h"

#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Url.h"
#include "platform/services/HttpClient.h"
#include "server/Answer.h"
#include "server/ConnectionWatch.h"
#include "server/DecryptedBytes.h"
#include "server/GameServer.h"
#include "server/NetworkAddress.h"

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

/// A request while it is being read.
struct Incoming {
    std::string address;
    bool bHeadersSeen = false;
    /// What came after the headers, which the library has read.
    std::uint64_t bodySize = 0;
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

NetworkAddress SenderOf(MHD_Connection* connection) {
    return NetworkAddress::Of(
        *MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
}

}  // namespace

struct HttpHost::Shared {
    GameServer& server;
    std::vector<NetworkAddress> fronts;
    bool bSecure = false;
    ConnectionWatch watch;

    bool IsFront(const NetworkAddress& address) const {
        return std::ranges::find(fronts, address) != fronts.end();
    }

    /// The address that a request is counted by: the sender's own, or for a front the one that it adds last
    /// to `X-Forwarded-For`. What came before that was written by someone else and is not believed.
    std::string PeerOf(MHD_Connection* connection) const {
        const NetworkAddress sender = SenderOf(connection);
        if (!IsFront(sender)) return sender.Share();
        std::optional<std::string_view> forwarded;
        MHD_get_connection_values(
            connection, MHD_HEADER_KIND,
            [](void* found, MHD_ValueKind /*kind*/, const char* name, const char* value) {
                if (strcasecmp(name, "X-Forwarded-For") == 0 && value)
                    *static_cast<std::optional<std::string_view>*>(found) = value;
                return MHD_YES;
            },
            &forwarded);
        const std::optional<NetworkAddress> client = forwarded ? LastForwarded(*forwarded) : std::nullopt;
        return (client ? *client : sender).Share();
    }
};

namespace {

void OnConnection(void* shared, MHD_Connection* connection, void** link,
                  MHD_ConnectionNotificationCode what) {
    auto& host = *static_cast<HttpHost::Shared*>(shared);
    if (what == MHD_CONNECTION_NOTIFY_STARTED) {
        // A front limits its own clients, and holds a connection for each of them.
        const NetworkAddress sender = SenderOf(connection);
        const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        ConnectionWatch::Link::Counter received = ConnectionWatch::OnTheWire(socket);
        // Over TLS, the bytes on the wire are not those of the requests.
        const MHD_ConnectionInfo* tls =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_GNUTLS_SESSION);
        if (host.bSecure && tls) {
            auto decrypted = std::make_shared<DecryptedBytes>(tls->tls_session);
            received = [decrypted] { return decrypted->Count(); };
        }
        *link = host.watch.Open(socket, std::move(received), host.IsFront(sender) ? "" : sender.Share());
    } else {
        host.watch.Close(static_cast<ConnectionWatch::Link*>(*link));
    }
}

void OnFinished(void* /*context*/, MHD_Connection* connection, void** incoming,
                MHD_RequestTerminationCode /*why*/) {
    delete static_cast<Incoming*>(*incoming);
    *incoming = nullptr;
    LinkOf(connection).Answered();
}

MHD_Result Send(MHD_Connection* connection, Reply reply) {
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    const MHD_Result result = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return result;
}

/// From the moment the request has come whole, its time is the server's. No request is answered once its
/// connection has been cut, so that none is done that the client is not told of.
MHD_Result Answer(MHD_Connection* connection, const Incoming& incoming, const std::function<Reply()>& reply) {
    ConnectionWatch::Link& link = LinkOf(connection);
    const MHD_ConnectionInfo* header =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    const std::uint64_t size = (header ? header->header_size : 0) + incoming.bodySize;
    if (!link.Read(size, ConnectionWatch::Clock::now())) return MHD_NO;
    link.worker.Begin(ConnectionWatch::Clock::now());
    const Reply answer = reply();
    link.worker.End(ConnectionWatch::Clock::now());
    return Send(connection, answer);
}

MHD_Result OnRequest(void* shared, MHD_Connection* connection, const char* /*url*/, const char* method,
                     const char* /*version*/, const char* /*body*/, std::size_t* bodySize, void** state) {
    Incoming& incoming = *static_cast<Incoming*>(*state);
    if (std::strcmp(method, MHD_HTTP_METHOD_GET) != 0) {
        return Answer(connection, incoming,
                      [] { return ErrorReply(HTTP_METHOD_NOT_ALLOWED, "Only GET is served."); });
    }
    // An answer given before the library has seen the request's end would cost the connection its keep-alive.
    if (!incoming.bHeadersSeen || *bodySize != 0) {
        incoming.bHeadersSeen = true;
        incoming.bodySize += *bodySize;
        *bodySize = 0;
        return MHD_YES;
    }
    if (incoming.refusal) return Answer(connection, incoming, [&] { return *incoming.refusal; });

    const auto& host = *static_cast<const HttpHost::Shared*>(shared);
    return Answer(connection, incoming, [&] {
        const std::string_view path =
            std::string_view(incoming.address).substr(0, incoming.address.find('?'));
        const bool bOurs = path.starts_with(ROOT) && path.substr(ROOT.size()).starts_with('/');
        const std::string_view endpoint = bOurs ? path.substr(ROOT.size() + 1) : "";
        return host.server.Handle(endpoint, Url::QueryOf(incoming.address), host.PeerOf(connection));
    });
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
    : options_(std::move(options)), shared_(std::make_unique<Shared>(server)) {
    const Address address = Resolve(options_.listen);
    const bool bSecure = !options_.certificate.empty() || !options_.key.empty();
    shared_->bSecure = bSecure;
    for (const std::string& front : options_.fronts) {
        const std::optional<NetworkAddress> parsed = NetworkAddress::Parse(front);
        if (!parsed) throw std::runtime_error("the front '" + front + "' is not a network address");
        shared_->fronts.push_back(*parsed);
    }

    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD;
    if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
    std::vector<MHD_OptionItem> settings = {
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_THREAD_POOL_SIZE, THREADS},
        {MHD_OPTION_CONNECTION_LIMIT, MAX_CONNECTIONS},
        {MHD_OPTION_CONNECTION_TIMEOUT, IDLE_SECONDS},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, MEMORY_PER_CONNECTION},
    };
    if (bSecure) {
        flags |= MHD_USE_TLS;
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, options_.certificate.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, options_.key.data()});
    }
    settings.push_back({MHD_OPTION_END});

    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, OnRequest, shared_.get(), MHD_OPTION_ARRAY,
                               settings.data(), MHD_OPTION_URI_LOG_CALLBACK, OnAddress, nullptr,
                               MHD_OPTION_NOTIFY_COMPLETED, OnFinished, nullptr, MHD_OPTION_NOTIFY_CONNECTION,
                               OnConnection, shared_.get(), MHD_OPTION_END);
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

#include "server/HttpHost.h"

#include <microhttpd.h>
#include <netdb.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Url.h"
#include "server/Answer.h"
#include "server/GameServer.h"

namespace ember::server {
namespace {

constexpr std::string_view ROOT = "/emho";
constexpr int THREADS = 4;
constexpr int MAX_CONNECTIONS = 1000;
constexpr int IDLE_SECONDS = 30;
/// The whole address must fit, and a late game's cloud save makes one of 300 kB.
constexpr int MEMORY_PER_CONNECTION = 1 << 20;

/// A request while it is being read.
struct Incoming {
    std::string address;
    bool bHeadersSeen = false;
};

/// Keeps the address as it was sent, before the library takes it apart by rules of its own.
void* OnAddress(void* /*context*/, const char* address, MHD_Connection* /*connection*/) {
    return new Incoming{address ? address : ""};
}

void OnFinished(void* /*context*/, MHD_Connection* /*connection*/, void** incoming,
                MHD_RequestTerminationCode /*why*/) {
    delete static_cast<Incoming*>(*incoming);
    *incoming = nullptr;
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

HttpHost::HttpHost(GameServer& server, Options options) : options_(std::move(options)) {
    const Address address = Resolve(options_.listen);
    const bool bSecure = !options_.certificate.empty() || !options_.key.empty();

    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD;
    if (address->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
    std::vector<MHD_OptionItem> settings = {
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_THREAD_POOL_SIZE, THREADS},
        {MHD_OPTION_CONNECTION_LIMIT, MAX_CONNECTIONS},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, HttpHost::CONNECTIONS_PER_ADDRESS},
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
                               MHD_OPTION_NOTIFY_COMPLETED, OnFinished, nullptr, MHD_OPTION_END);
    if (!daemon_) {
        throw std::runtime_error("cannot listen on " + options_.listen +
                                 (bSecure ? " with this certificate and key" : ""));
    }

    const int port = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
    const std::string host = options_.listen.substr(0, options_.listen.rfind(':'));
    baseUrl_ = (bSecure ? "https://" : "http://") + host + ":" + std::to_string(port) + std::string(ROOT);
}

HttpHost::~HttpHost() {
    MHD_stop_daemon(daemon_);
}

}  // namespace ember::server

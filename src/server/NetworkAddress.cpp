/*
 * Brings addresses from text and from sockets into one comparable form, and names the share each
 * is counted under. Both ways in send IPv6 through FromIPv6, so the same address compares equal
 * whichever way it came. No state is kept between calls.
 */
#include "server/NetworkAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

#include "platform/Strings.h"

namespace ember::server {
namespace {

constexpr std::size_t IPV4_SIZE = 4;
constexpr std::size_t PREFIX_SIZE = 8;

NetworkAddress FromIPv6(const in6_addr& address) {
    NetworkAddress result;
    if (IN6_IS_ADDR_V4MAPPED(&address)) {
        std::memcpy(result.bytes.data(), address.s6_addr + 12, IPV4_SIZE);
    } else {
        result.bIPv6 = true;
        std::memcpy(result.bytes.data(), address.s6_addr, result.bytes.size());
    }
    return result;
}

}  // namespace

std::optional<NetworkAddress> NetworkAddress::Parse(std::string_view text) {
    // inet_pton needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    in_addr v4{};
    if (inet_pton(AF_INET, copy.c_str(), &v4) == 1) {
        // The twelve bytes left over stay zero, since operator== compares all sixteen.
        NetworkAddress result;
        std::memcpy(result.bytes.data(), &v4, IPV4_SIZE);
        return result;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, copy.c_str(), &v6) == 1) return FromIPv6(v6);
    return std::nullopt;
}

NetworkAddress NetworkAddress::Of(const sockaddr& address) {
    if (address.sa_family == AF_INET6)
        return FromIPv6(reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    NetworkAddress result;
    std::memcpy(result.bytes.data(), &reinterpret_cast<const sockaddr_in&>(address).sin_addr, IPV4_SIZE);
    return result;
}

std::string NetworkAddress::Share() const {
    char text[INET6_ADDRSTRLEN] = "";
    if (!bIPv6) {
        inet_ntop(AF_INET, bytes.data(), text, sizeof text);
        return text;
    }
    // The last eight bytes stay zero, so every address in one /64 gives the same text.
    in6_addr prefix{};
    std::copy_n(bytes.begin(), PREFIX_SIZE, prefix.s6_addr);
    inet_ntop(AF_INET6, &prefix, text, sizeof text);
    return std::string(text) + "/64";
}

std::optional<NetworkAddress> LastForwarded(std::string_view header) {
    const std::size_t comma = header.rfind(',');
    // A header ending in a comma leaves empty text, which parses to nothing.
    return NetworkAddress::Parse(Trim(comma == std::string_view::npos ? header : header.substr(comma + 1)));
}

}  // namespace ember::server

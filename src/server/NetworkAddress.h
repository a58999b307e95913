#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sockaddr;

namespace ember::server {

/// An IPv4 or IPv6 address, with an IPv4 address mapped into IPv6 taken as the IPv4 one.
struct NetworkAddress {
    bool bIPv6 = false;
    /// IPv4 in the first four.
    std::array<std::uint8_t, 16> bytes{};

    /// "127.0.0.1" or "::1", with no port; nothing for any other text.
    static std::optional<NetworkAddress> Parse(std::string_view text);
    static NetworkAddress Of(const sockaddr& address);

    /// The name under which the host counts what comes from it: the address for IPv4, and for IPv6 the /64
    /// that holds it, since one host is given a /64 of its own ("2001:db8:0:1::/64").
    std::string Share() const;

    bool operator==(const NetworkAddress&) const = default;
};

/// The last address in an `X-Forwarded-For` header: the one that the nearest front added. Nothing when it is
/// no address.
std::optional<NetworkAddress> LastForwarded(std::string_view header);

}  // namespace ember::server

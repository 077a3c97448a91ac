#pragma once
// An IPv4 UDP endpoint and the two text forms the network code uses: the address text of the service and peer
// messages ("ip,port") and the plain form of logs and lookups ("ip:port"). Addresses that arrive in messages are
// parsed strictly: a dotted quad of four decimal numbers 0-255 without leading zeros, a unicast address, and a
// port from 1 to 65535.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

struct Endpoint {
    std::uint32_t ip = 0;  // host byte order
    std::uint16_t port = 0;

    bool operator==(const Endpoint&) const = default;
    // "a.b.c.d"
    std::string IpText() const;
    // "a.b.c.d,port", the form messages carry
    std::string AddressText() const;
    // "a.b.c.d:port"
    std::string ToString() const;
};

std::optional<std::uint32_t> ParseIpv4(std::string_view text);
// Neither "this network" (0/8), multicast (224/4), reserved (240/4) nor the broadcast address.
bool IsUnicastIpv4(std::uint32_t ip);
// "ip,port" with a unicast address and a port of 1-65535.
std::optional<Endpoint> ParseAddressText(std::string_view text);
// "ip" "port" as separate fields, with the same checks.
std::optional<Endpoint> MakeEndpoint(std::string_view ip, std::string_view port);

// "HOST:PORT" as given on a command line: a non-empty host (a name or a dotted quad) and a port of 1-65535.
struct HostPort {
    std::string host;
    int port = 0;
};
std::optional<HostPort> ParseHostPort(std::string_view text);

}  // namespace net

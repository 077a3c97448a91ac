/*
 * Converts between packed IPv4 endpoints and their text forms. Parsing is layered: the address
 * parser checks only the dotted quad, the endpoint maker adds the unicast and port checks, and the
 * comma form splits its text and hands both halves to that maker. Failure at any layer comes back
 * as an empty optional, with no partial result.
 */
#include "game/net/Endpoint.h"

#include <fmt/format.h>

#include "engine/text/StrictParse.h"

namespace net {

std::string Endpoint::IpText() const {
    // The first number sits in the top byte, so 0x7f000001 prints as 127.0.0.1.
    return fmt::format("{}.{}.{}.{}", ip >> 24, (ip >> 16) & 0xff, (ip >> 8) & 0xff, ip & 0xff);
}

std::string Endpoint::AddressText() const { return fmt::format("{},{}", IpText(), port); }

std::string Endpoint::ToString() const { return fmt::format("{}:{}", IpText(), port); }

std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
    std::uint32_t ip = 0;
    int parts = 0;
    std::size_t at = 0;
    while (parts < 4) {
        std::size_t end = text.find('.', at);
        // The fourth part must run to the end of the text, so a further dot, as in "1.2.3.4.5", is
        // refused. Earlier parts must end at a dot.
        if (parts == 3) {
            if (end != std::string_view::npos) return std::nullopt;
            end = text.size();
        } else if (end == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view part = text.substr(at, end - at);
        // Three digits at most keep the value at 999 or less, so the sum below cannot overflow
        // before the 255 check.
        if (part.empty() || part.size() > 3) return std::nullopt;
        if (part.size() > 1 && part[0] == '0') return std::nullopt;  // no octal look-alikes
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return std::nullopt;
        ip = (ip << 8) | static_cast<std::uint32_t>(value);
        ++parts;
        at = end + 1;
    }
    return ip;
}

bool IsUnicastIpv4(std::uint32_t ip) {
    std::uint32_t top = ip >> 24;
    if (top == 0) return false;    // "this network"
    if (top >= 224) return false;  // multicast, reserved and broadcast
    return true;
}

std::optional<Endpoint> MakeEndpoint(std::string_view ipText, std::string_view portText) {
    auto ip = ParseIpv4(ipText);
    auto port = engine::text::ParseInt(portText);
    if (!ip || !IsUnicastIpv4(*ip) || !port || *port < 1 || *port > 65535) return std::nullopt;
    // A number with a sign is refused even when its value is in range, such as "+5000".
    if (portText.front() == '+' || portText.front() == '-') return std::nullopt;
    return Endpoint{*ip, static_cast<std::uint16_t>(*port)};
}

std::optional<Endpoint> ParseAddressText(std::string_view text) {
    // The first comma splits the text, so a second one stays in the port part.
    auto comma = text.find(',');
    if (comma == std::string_view::npos || comma + 1 >= text.size()) return std::nullopt;
    return MakeEndpoint(text.substr(0, comma), text.substr(comma + 1));
}

std::optional<HostPort> ParseHostPort(std::string_view text) {
    // The last colon splits host from port. A colon left in the host is refused below, which rules
    // out bare IPv6 addresses.
    auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string_view portText = text.substr(colon + 1);
    auto port = engine::text::ParseInt(portText);
    if (portText.empty() || portText.front() == '+' || !port || *port < 1 || *port > 65535) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.find_first_of(" \t:") != std::string_view::npos) return std::nullopt;
    return HostPort{std::string(host), *port};
}

}  // namespace net

/*
 * Turns the command line into a ServiceOptions value, or into nullopt plus a message for the
 * caller to print. Arguments are read left to right over the defaults, so the last of several
 * --listen options wins and the first bad argument ends the parse.
 */
#include "roomservice/ServiceOptions.h"

#include <string_view>

#include "game/net/UdpSocket.h"

namespace roomservice {

const char* ServiceUsage() {
    return "usage: tavik-roomservice [options]\n"
           "  --listen HOST:PORT  the IPv4 address and UDP port to answer on (default 127.0.0.1:40000)\n"
           "  --help              this text\n";
}

std::optional<ServiceOptions> ParseServiceOptions(int argc, char** argv, std::string* error) {
    ServiceOptions o;
    auto fail = [&](std::string msg) -> std::optional<ServiceOptions> {
        if (error) *error = std::move(msg);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so an unknown argument behind it still fails.
            o.help = true;
        } else if (a == "--listen") {
            if (i + 1 >= argc) return fail("--listen takes HOST:PORT");
            // Advancing i consumes the value, so the loop does not take it for an option.
            auto hostPort = net::ParseHostPort(argv[++i]);
            if (!hostPort) return fail("--listen takes HOST:PORT with a port of 1-65535");
            auto ip = net::ParseIpv4(hostPort->host);
            if (!ip) ip = net::ResolveIpv4(hostPort->host);
            if (!ip) return fail("--listen: no IPv4 address for '" + hostPort->host + "'");
            o.listen = net::Endpoint{*ip, static_cast<std::uint16_t>(hostPort->port)};
        } else {
            return fail("unknown argument '" + std::string(a) + "'");
        }
    }
    return o;
}

}  // namespace roomservice

// tavik-roomservice: pairs players for quick races and keeps the rooms of codes, over UDP.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>

#include "game/net/NetSalt.h"
#include "roomservice/RoomService.h"
#include "roomservice/ServiceLoop.h"
#include "roomservice/ServiceOptions.h"

namespace {
// Shared by the signal handler and the loop in Run. Setting a flag is all the handler does, as
// very little else may be done in signal context.
std::atomic<bool> stopRequested{false};
extern "C" void OnStopSignal(int) { stopRequested = true; }
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = roomservice::ParseServiceOptions(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "tavik-roomservice: %s\n%s", error.c_str(), roomservice::ServiceUsage());
        // Exit codes: 2 for a bad command line, 1 when the socket cannot be opened or fails, 0 for
        // help or a requested stop.
        return 2;
    }
    if (options->help) {
        std::fputs(roomservice::ServiceUsage(), stdout);
        return 0;
    }
    struct sigaction action {};
    // Installed before the socket opens, so a signal during startup is remembered and ends Run at
    // its first check.
    action.sa_handler = OnStopSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    std::random_device entropy;
    // Two 32-bit draws fill the 64-bit seed.
    std::uint64_t seed = (std::uint64_t{entropy()} << 32) | entropy();
    roomservice::RoomService service(std::string(net::kNetworkSalt), roomservice::Limits{}, seed,
                                     [](const std::string& line) {
                                         std::printf("%s\n", line.c_str());
                                         // Stdout to a pipe or file is block-buffered; flushing
                                         // makes each line appear at once.
                                         std::fflush(stdout);
                                     });
    // The loop keeps a reference to service, which must therefore be declared first and outlive
    // it.
    roomservice::ServiceLoop loop(options->listen, service, &error);
    if (!loop.IsOpen()) {
        std::fprintf(stderr, "tavik-roomservice: cannot listen on %s: %s\n", options->listen.ToString().c_str(),
                     error.c_str());
        return 1;
    }
    std::printf("tavik-roomservice listening on %s\n", loop.Local().ToString().c_str());
    std::fflush(stdout);
    return loop.Run(stopRequested);
}

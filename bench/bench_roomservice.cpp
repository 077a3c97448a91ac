// The room service under load: requests it parses and answers per second (in process, and over loopback
// through its socket loop), and its memory with 10 000 waiting clients at synthetic addresses (no traffic
// leaves the machine; the in-process case sends nothing at all).
#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "game/net/ServiceWire.h"
#include "game/net/UdpSocket.h"
#include "roomservice/RoomService.h"
#include "roomservice/ServiceLoop.h"

namespace {

const std::string kSalt = "abc123def45";
constexpr std::uint32_t kLoopback = 0x7f000001;

roomservice::Limits Unthrottled() {
    roomservice::Limits limits;
    limits.answersPerSecond = 1e9;
    return limits;
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Parse, digest check and answer of a keep-alive, with no socket.
void BM_ServiceHandlesRequests(benchmark::State& state) {
    roomservice::RoomService service(kSalt, Unthrottled(), 1, [](const std::string&) {});
    std::string request = net::EncodeServiceRequest(kSalt, 400, {1, "10.0.0.1", 12128, "000"});
    net::Endpoint from{kLoopback, 5000};
    double now = 0;
    for (auto _ : state) {
        auto replies = service.Handle(from, request, now);
        benchmark::DoNotOptimize(replies);
        now += 1e-6;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServiceHandlesRequests);

// Round trips through the service's socket loop on loopback, 64 requests in flight.
void BM_ServiceAnswersOnLoopback(benchmark::State& state) {
    roomservice::RoomService service(kSalt, Unthrottled(), 1, [](const std::string&) {});
    std::string error;
    roomservice::ServiceLoop loop(net::Endpoint{kLoopback, 0}, service, &error);
    if (!loop.IsOpen()) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::atomic<bool> stop{false};
    std::thread thread([&] { loop.Run(stop); });
    net::UdpSocket client(kLoopback, 0, &error);
    net::Endpoint to = loop.Local();
    std::string request = net::EncodeServiceRequest(kSalt, 400, {1, "10.0.0.1", 12128, "000"});
    std::string buffer(net::kMaxDatagram, '\0');
    constexpr int kBatch = 64;
    std::int64_t answered = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) client.SendTo(to, request);
        int got = 0;
        pollfd fd{client.Fd(), POLLIN, 0};
        while (got<kBatch&& ::poll(&fd, 1, 100)> 0) {  // a lost datagram ends the batch after 100 ms
            std::size_t length;
            net::Endpoint from;
            while (got < kBatch && client.ReceiveFrom(buffer, length, from) == net::UdpSocket::ReceiveResult::Datagram)
                ++got;
        }
        answered += got;
    }
    stop = true;
    thread.join();
    state.SetItemsProcessed(answered);
}
BENCHMARK(BM_ServiceAnswersOnLoopback)->UseRealTime();

// Memory of 10 000 waiting clients: each has said hello and not yet acknowledged, so none is paired away.
void BM_ServiceMemoryWithWaitingClients(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    std::string hello = net::EncodeServiceRequest(kSalt, 400, {0, "10.0.0.1", 12128, "000"});
    long grownKiB = 0;
    for (auto _ : state) {
        long before = ResidentKiB();
        auto service =
            std::make_unique<roomservice::RoomService>(kSalt, roomservice::Limits{}, 1, [](const std::string&) {});
        for (int i = 0; i < clients; ++i) {
            net::Endpoint from{0x0a000000u + static_cast<std::uint32_t>(i),
                               static_cast<std::uint16_t>(1000 + i % 60000)};
            benchmark::DoNotOptimize(service->Handle(from, hello, 0.0));
        }
        grownKiB = ResidentKiB() - before;
        if (service->WaitingCount() != static_cast<std::size_t>(clients)) state.SkipWithError("clients not waiting");
    }
    state.counters["waiting"] = clients;
    state.counters["rss_growth_KiB"] = static_cast<double>(grownKiB);
    state.counters["bytes_per_client"] = grownKiB * 1024.0 / clients;
}
BENCHMARK(BM_ServiceMemoryWithWaitingClients)->Arg(10000)->Iterations(1);

}  // namespace

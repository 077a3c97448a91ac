// The tavik-roomservice executable: its options, and a hello answered on loopback with the shared salt.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "game/net/NetSalt.h"
#include "game/net/ServiceWire.h"
#include "game/net/UdpSocket.h"
#include "support/RunTavik.h"

namespace {

constexpr std::uint32_t kLoopback = 0x7f000001;

RunResult RunService(const std::string& args) { return RunProgram(TAVIK_ROOMSERVICE_BINARY, args); }

TEST(RoomServiceRun, HelpAndBadArguments) {
    auto help = RunService("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.Has("--listen HOST:PORT"));
    // Covers an unknown option, a missing value, a missing port, port 0, one above the highest
    // port 65535, a port that is no number and a missing host.
    for (const char* bad : {"--bogus", "--listen", "--listen 127.0.0.1", "--listen 127.0.0.1:0",
                            "--listen 127.0.0.1:65536", "--listen 127.0.0.1:x", "--listen :40000"}) {
        auto r = RunService(bad);
        EXPECT_EQ(r.exitCode, 2) << bad << "\n" << r.output;
        EXPECT_TRUE(r.Has("usage:")) << bad;
    }
}

TEST(RoomServiceRun, AnswersAHelloFromTheAddressItListensOn) {
    // Binding to port 0 lets the system pick a free port. The probe is gone when the lambda
    // returns, so the service can bind that number.
    int port = [] {
        net::UdpSocket probe(kLoopback, 0, nullptr);
        return probe.Local().port;
    }();
    // The service runs until it is stopped, so it gets a thread of its own and a TERM after two
    // seconds. With --preserve-status the exit code is the service's, not timeout's 124.
    auto run = std::async(std::launch::async, [port] {
        return RunProgram("timeout", "--preserve-status -s TERM 2 " + std::string(TAVIK_ROOMSERVICE_BINARY) +
                                         " --listen 127.0.0.1:" + std::to_string(port));
    });
    net::UdpSocket client(kLoopback, 0, nullptr);
    std::string hello = net::EncodeServiceRequest(net::kNetworkSalt, 321, {0, "127.0.0.1", 1, "000"});
    std::string buffer(1024, '\0');
    std::string answer;
    net::Endpoint from;
    // The service may not be listening yet and UDP drops what nobody receives, so the hello is
    // sent again every 20 ms, for at least two seconds in all.
    for (int i = 0; i < 100 && answer.empty(); ++i) {
        client.SendTo({kLoopback, static_cast<std::uint16_t>(port)}, hello);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::size_t length = 0;
        if (client.ReceiveFrom(buffer, length, from) == net::UdpSocket::ReceiveResult::Datagram)
            answer = buffer.substr(0, length);
    }
    EXPECT_EQ(answer, "001");
    EXPECT_EQ(from, (net::Endpoint{kLoopback, static_cast<std::uint16_t>(port)}));
    // Waits for the TERM, so the test lasts about two seconds even when the answer comes at once.
    auto r = run.get();
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("listening on 127.0.0.1:" + std::to_string(port))) << r.output;
    // The salt is shared between both ends and must not show up in the service's output.
    EXPECT_FALSE(r.Has(std::string(net::kNetworkSalt)));
}

}  // namespace

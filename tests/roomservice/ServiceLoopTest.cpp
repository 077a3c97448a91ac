// The service's socket loop answers from the address a request was sent to, even when it listens on every
// address of the machine.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "game/net/ServiceWire.h"
#include "game/net/UdpSocket.h"
#include "roomservice/RoomService.h"
#include "roomservice/ServiceLoop.h"

using namespace std::chrono_literals;

// Runs the loop on its own thread and plays a client against it over loopback, sending one encoded
// request to each of two local addresses and comparing the source of each reply with the address
// it targeted.
TEST(ServiceLoop, AnswersFromTheAddressTheRequestWasSentTo) {
    const std::string salt = "abc123def45";
    roomservice::RoomService service(salt, {}, 3, [](const std::string&) {});
    std::string error;
    // Port 0 lets the system pick a free port, so the client has to read the real one from
    // loop.Local().
    roomservice::ServiceLoop loop(net::Endpoint{0, 0}, service, &error);
    ASSERT_TRUE(loop.IsOpen()) << error;
    ASSERT_TRUE(error.empty()) << error;
    std::atomic<bool> stop{false};
    std::thread thread([&] { loop.Run(stop); });

    net::UdpSocket client(0x7f000001, 0, &error);
    std::string buffer(1024, '\0');
    for (std::uint32_t address : {0x7f000002u, 0x7f000001u}) {
        net::Endpoint to{address, loop.Local().port};
        std::string hello = net::EncodeServiceRequest(salt, 222, {1, "", 1, "000"});
        net::Endpoint from;
        std::size_t length = 0;
        bool got = false;
        // Sends again on each try, up to 100 times 10 ms apart, so a missing answer fails after
        // about a second.
        for (int i = 0; i < 100 && !got; ++i) {
            client.SendTo(to, hello);
            std::this_thread::sleep_for(10ms);
            got = client.ReceiveFrom(buffer, length, from) == net::UdpSocket::ReceiveResult::Datagram;
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(buffer.substr(0, length), "000");
        EXPECT_EQ(from, to);
    }
    // Must precede the join, which waits for Run to return.
    stop = true;
    thread.join();
}

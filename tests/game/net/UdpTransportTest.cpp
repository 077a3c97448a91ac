// The receive thread: datagrams reach the handler, Close wakes a waiting thread at once, and the port is free
// again right after.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "game/net/UdpTransport.h"

using namespace net;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t kLoopback = 0x7f000001;

// Polls every 5 ms for at most 400 rounds, so it gives up after about two seconds. The last call
// to done() decides the result, which counts a change made during the final sleep.
template <typename F>
bool WaitFor(F done) {
    for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(5ms);
    return done();
}

}  // namespace

TEST(UdpTransport, DeliversDatagramsAndClosesPromptlyWhileWaiting) {
    UdpTransport transport;
    std::mutex mutex;
    // Filled by the handler on the receive thread and read by the test, so both sides hold the
    // mutex.
    std::vector<std::string> got;
    std::string error;
    // Port 0 lets the system pick a free port; the real number is then read back from Local().
    ASSERT_TRUE(transport.Open(
        0,
        [&](const Endpoint&, std::string_view bytes) {
            std::lock_guard lock(mutex);
            got.emplace_back(bytes);
        },
        &error))
        << error;
    std::uint16_t port = transport.Local().port;
    ASSERT_NE(port, 0);

    UdpSocket sender(kLoopback, 0, &error);
    ASSERT_TRUE(sender.IsOpen());
    std::string oversize(1500, 'x');
    ASSERT_TRUE(sender.SendTo({kLoopback, port}, oversize));  // longer than any message: dropped, loop goes on
    // An empty datagram is valid in UDP and must reach the handler as an empty string.
    ASSERT_TRUE(sender.SendTo({kLoopback, port}, ""));
    ASSERT_TRUE(sender.SendTo({kLoopback, port}, "hello"));
    EXPECT_TRUE(WaitFor([&] {
        std::lock_guard lock(mutex);
        return !got.empty() && got.back() == "hello";
    }));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(got.size(), 2u);  // the empty one and "hello"
    }

    std::this_thread::sleep_for(20ms);  // the thread is back in poll
    auto before = std::chrono::steady_clock::now();
    transport.Close();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 200ms);
    EXPECT_FALSE(transport.IsOpen());
    EXPECT_FALSE(transport.Failed());

    ASSERT_TRUE(transport.Open(
        port, [](const Endpoint&, std::string_view) {}, &error))
        << error;
    EXPECT_EQ(transport.Local().port, port);
    transport.Close();
    // This bind succeeds only if the second Close also released the port.
    UdpSocket again(0, port, &error);
    EXPECT_TRUE(again.IsOpen()) << error;
}

TEST(UdpTransport, BindingAPortInUseFailsWithAReason) {
    std::string error;
    // The holder lives to the end of the test, so its port stays taken while Open tries it.
    UdpSocket holder(0, 0, &error);
    ASSERT_TRUE(holder.IsOpen());
    UdpTransport transport;
    EXPECT_FALSE(transport.Open(
        holder.Local().port, [](const Endpoint&, std::string_view) {}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(transport.IsOpen());
}

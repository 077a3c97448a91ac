#pragma once
// Loopback ports for tests that start the game's network session: a local port no other test process holds at the
// moment, and a room service that takes datagrams and never answers, so a session waits instead of failing.
#include <cstdint>

#include "game/net/UdpSocket.h"

namespace tests {

constexpr std::uint32_t kLoopbackAddress = 0x7f000001;

inline int FreeUdpPort() {
    net::UdpSocket probe(kLoopbackAddress, 0, nullptr);
    return probe.Local().port;
}

class SilentUdpService {
public:
    SilentUdpService() : socket_(kLoopbackAddress, 0, nullptr) {}
    int Port() const { return socket_.Local().port; }

private:
    net::UdpSocket socket_;
};

}  // namespace tests

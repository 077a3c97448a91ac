// Feeds arbitrary datagrams to the session's service-reply dispatcher, from every handshake and room state the
// first input byte selects. Nothing may crash, and the session must stay within its own rules: at most 8 peers,
// indices inside the peer list after a match.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzNetSession.h"
#include "game/net/ServiceWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto& net = FuzzNetSession();
    std::uint8_t state = data[0];
    net.ClearPeers();
    net.connected = 1;
    net.started = true;
    net.sessionMode = state & 1;
    net.quickMatchActive = (state & 2) != 0;
    net.handshakeStage = (state >> 2) & 3;
    net.isRoomHost = (state & 16) != 0;
    net.roomStage = (state & 32) ? 1 : 0;
    if (state & 64) net.JoinRoom("12.123456");
    // Datagrams are separated by newlines, so one input can walk through a conversation.
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!rest.empty()) {
        auto end = rest.find('\n');
        std::string datagram(rest.substr(0, end));
        if (datagram.size() >= 3 && !net.HandleServiceDatagram(datagram)) break;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (net.peers.size() > net::kMaxPeers) std::abort();
    if (!net.peers.empty() && net.handshakeStage == 0 && net.sessionMode == 0 &&
        (net.ownIndex < 0 || static_cast<std::size_t>(net.ownIndex) >= net.peers.size()))
        std::abort();
    return 0;
}

// Feeds arbitrary datagrams to the peer side of the session: the tag check of the receive thread, then the main
// thread's handler (admission of joiners, the peer list, drops), as a room host or a joiner by the first input
// byte. Half the inputs get a correct tag, so the handler behind the check is reached. Nothing may crash, and the
// peer list never holds more than 8 players.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzNetSession.h"
#include "game/net/PeerWire.h"
#include "game/net/ServiceWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    auto& net = FuzzNetSession();
    std::uint8_t state = data[0];
    net.ClearPeers();
    net.sessionMode = 1;
    net.directPeers = true;
    net.isRoomHost = (state & 1) != 0;
    net.roomStage = net.isRoomHost ? 1 : 2;
    net.roomOwnerAddress = "127.0.0.1,5000";
    net.AddPeer(net.isRoomHost ? "127.0.0.1,5000" : net.roomOwnerAddress);
    bool tagged = (state & 2) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::uint16_t port = 5000;
    while (!rest.empty()) {
        auto end = rest.find('\n');
        std::string_view bytes = rest.substr(0, end);
        std::string datagram = tagged ? net::EncodePeerDatagram(net.settings.salt, bytes) : std::string(bytes);
        if (auto message = net::ParsePeerDatagram(net.settings.salt, datagram))
            net.HandlePeerDatagram(net::Endpoint{0x7f000001, port}, *message);
        port = static_cast<std::uint16_t>(port + 1 + (state >> 4));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (net.peers.size() > net::kMaxPeers) std::abort();
    return 0;
}

// Feeds arbitrary datagrams to the room service's request parser and its answers, from a few source
// addresses. Half the inputs are wrapped with a correct digest so the conversation behind the check is reached.
// Nothing may crash, and every reply stays under 1024 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/net/ServiceWire.h"
#include "roomservice/RoomService.h"

namespace {
const std::string kSalt = "abc123def45";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static roomservice::RoomService service(kSalt, roomservice::Limits{}, 1, [](const std::string&) {});
    static double now = 0;
    std::uint8_t mode = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!rest.empty()) {
        auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        std::string datagram = (mode & 1)
                                   ? net::EncodeServiceRequest(kSalt, 500, {(mode >> 1) & 1, "x", 1, std::string(line)})
                                   : std::string(line);
        net::Endpoint from{0x7f000001u + ((mode >> 2) & 3), static_cast<std::uint16_t>(4000 + (mode >> 4))};
        for (const auto& reply : service.Handle(from, datagram, now)) {
            if (reply.bytes.size() >= net::kMaxDatagram || reply.bytes.size() < 3) std::abort();
        }
        now += 0.25;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return 0;
}

#pragma once
// The network settings a run of the game may override from its command line (--room-service, --net-port).
// The session reads them when it wakes; they win over the scene's values and the stored port.
#include <optional>

#include "game/net/Endpoint.h"

namespace net {

struct NetOverrides {
    std::optional<HostPort> roomService;
    std::optional<int> localPort;
};

const NetOverrides& CurrentNetOverrides();
void SetNetOverrides(NetOverrides overrides);

}  // namespace net

#pragma once
// One device of a match or room, this one included, in the order every device shares.
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/net/Endpoint.h"

namespace net {

struct P2PPeer {
    int index = 0;
    std::string address;  // "ip,port"
    int signedIn = 0;
    std::string name = "#";  // "#": no name reported yet
    std::int64_t lastHeard = 0;
    int status = 0;  // 1 racing, 2 won, 0 lobby, -1 lost or behind, -10 gone; present while >= -9
    engine::Ref<engine::SceneObject> figure;
    int score = 0;
    std::int64_t lastSeq = 0;
    float lastStamp = -1;

    bool Present() const { return status >= -9; }
    std::string DisplayName() const {
        if (name.empty() || name == "#") return fmt::format("#Guest {:02}", index);
        return signedIn == 1 ? name : "#" + name;
    }
};

}  // namespace net

#pragma once
// The network salt: mixed into every service digest and every peer tag, so the game, its peers and the room
// service must all use the same value. It is a setting of the game and of the service; it is never logged.
#include <string_view>

namespace net {

// Eleven lower-case letters and digits.
inline constexpr std::string_view kNetworkSalt = "k7vq2r9tm4x";

}  // namespace net

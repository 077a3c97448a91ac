#pragma once
// The datagrams between a device and the room service, as pure functions on bytes. Nothing here throws; a
// datagram that cannot be used gives nullopt.
//
// Device -> service: digest (29 hex digits) + number (3 digits, 100-998) + body, where the body is
// sessionMode "&" localAddress "&" localPort "&" payload. With N the number and B the body,
// D1 = md5(salt + N + B), D2 = md5(salt + D1 + N + B) and the digest is the first 29 digits of D2.
// Service -> device: a 3-character code and a payload (possibly empty).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/Endpoint.h"

namespace net {

inline constexpr std::size_t kServiceDigestLength = 29;
// Every datagram, both ways, fits one receive buffer of this size.
inline constexpr std::size_t kMaxDatagram = 1024;
// A match or room never holds more players than this.
inline constexpr std::size_t kMaxPeers = 8;

struct ServiceRequest {
    int sessionMode = 0;
    std::string localAddress;
    int localPort = 0;
    std::string payload;
};

std::string ServiceDigest(std::string_view salt, std::string_view number, std::string_view body);
// `number` is clamped into 100-998.
std::string EncodeServiceRequest(std::string_view salt, int number, const ServiceRequest& request);
// Checks the digest, the number and the body's fields; the payload is what follows the third "&".
std::optional<ServiceRequest> ParseServiceRequest(std::string_view salt, std::string_view bytes);

struct ServiceReply {
    std::string code;
    std::string payload;
};

std::string EncodeServiceReply(std::string_view code, std::string_view payload = {});
// At least 3 bytes of well-formed UTF-8 whose first 3 characters are ASCII.
std::optional<ServiceReply> ParseServiceReply(std::string_view bytes);

// The "003"/"004" payload: host index "&" own index "&" level seed "&" peer list ("ip,port|" per peer).
struct MatchInfo {
    int hostIndex = 0;
    int ownIndex = 0;
    std::string levelSeed;
    std::vector<Endpoint> peers;
};

std::string EncodeMatch(const MatchInfo& match);
// Needs 4 fields, 1 to 8 well-formed peers (empty entries skipped) and both indices inside the list.
std::optional<MatchInfo> ParseMatch(std::string_view payload);

// The "102" payload: room code "," ip "," port.
struct RoomCreated {
    std::string code;
    Endpoint self;
};

// nullopt for fewer than 3 fields or an address that is not a unicast endpoint: the device treats that as "103".
std::optional<RoomCreated> ParseRoomCreated(std::string_view payload);

// The room code as the player typed it, trimmed of blanks and cut to 20 characters.
std::string TrimRoomCode(std::string_view typed);
// A code that may be sent: its first "." is present and not its first character ("1.5" yes, ".5" and "15" no).
bool IsJoinCodeShaped(std::string_view code);

}  // namespace net

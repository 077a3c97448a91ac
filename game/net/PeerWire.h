#pragma once
// The datagrams between devices, as pure functions on bytes. A peer datagram is a 6-digit tag followed by the
// message; the tag of message M is the xxHash32 (seed 0) of M followed by the salt, in decimal, padded with "0"
// to at least 6 digits, of which the last 6 are kept. A message is a 3-character code and a payload.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/Endpoint.h"

namespace net {

inline constexpr std::size_t kPeerTagLength = 6;
// The smallest datagram worth reading: a tag and a 3-character code.
inline constexpr std::size_t kMinPeerDatagram = kPeerTagLength + 3;

std::string MakePeerTag(std::string_view salt, std::string_view message);
std::string EncodePeerDatagram(std::string_view salt, std::string_view message);
// The message of a datagram of at least 9 bytes, well-formed UTF-8, with six ASCII digits as its tag and the
// tag matching the message.
std::optional<std::string> ParsePeerDatagram(std::string_view salt, std::string_view bytes);

// The "011" payload: each peer's address text, ",1" after the addressee's, then "|".
std::string EncodePeerList(const std::vector<Endpoint>& peers, int addressee);

struct PeerListEntry {
    Endpoint endpoint;
    bool isAddressee = false;
};

// Entries without "," are skipped; entries whose address is not a unicast endpoint are skipped; at most 8.
std::vector<PeerListEntry> ParsePeerList(std::string_view payload);

// The "010" payload of a joiner and the player info kept per peer: signed-in flag "," name.
struct PlayerInfo {
    int signedIn = 0;
    std::string name;
};

std::string EncodePlayerInfo(const PlayerInfo& info);
// The flag must be "0" or "1"; the name goes through CleanRemoteName.
std::optional<PlayerInfo> ParsePlayerInfo(std::string_view payload);

}  // namespace net

/*
 * Builds and checks the bytes that devices send each other. Outgoing messages get a salted tag in
 * front; incoming ones pass size, digit, UTF-8 and tag checks, in that order, before the message
 * is returned without its tag. The list and player payloads are encoded and parsed separately and
 * know nothing of the tag.
 */
#include "game/net/PeerWire.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "game/net/RaceWire.h"
#include "game/net/ServiceWire.h"
#include "game/net/TextFields.h"
#include "game/state/XxHash32.h"

namespace net {

std::string MakePeerTag(std::string_view salt, std::string_view message) {
    static const XxHash32 hasher{0};
    std::string salted(message);
    salted += salt;
    std::string digits = std::to_string(hasher.HashText(salted));
    // A hash of 4321 becomes "004321", while 4294967295 keeps its last six digits, "967295".
    if (digits.size() < kPeerTagLength) digits.insert(0, kPeerTagLength - digits.size(), '0');
    return digits.substr(digits.size() - kPeerTagLength);
}

std::string EncodePeerDatagram(std::string_view salt, std::string_view message) {
    return MakePeerTag(salt, message) + std::string(message);
}

std::optional<std::string> ParsePeerDatagram(std::string_view salt, std::string_view bytes) {
    // The size check comes first because the tag is cut from the front, and it spares oversized
    // input the hashing.
    if (bytes.size() < kMinPeerDatagram || bytes.size() > kMaxDatagram) return std::nullopt;
    std::string_view tag = bytes.substr(0, kPeerTagLength);
    if (!std::all_of(tag.begin(), tag.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    if (!engine::text::IsValidUtf8(bytes)) return std::nullopt;
    std::string_view message = bytes.substr(kPeerTagLength);
    if (MakePeerTag(salt, message) != tag) return std::nullopt;
    return std::string(message);
}

std::string EncodePeerList(const std::vector<Endpoint>& peers, int addressee) {
    std::string out;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        out += peers[i].AddressText();
        // An addressee outside the list marks no entry. Two peers with addressee 1 give
        // "ip,port|ip,port,1|".
        if (static_cast<int>(i) == addressee) out += ",1";
        out += "|";
    }
    return out;
}

std::vector<PeerListEntry> ParsePeerList(std::string_view payload) {
    std::vector<PeerListEntry> entries;
    // Entries without a comma are dropped first, so the two fields read below exist. This also
    // skips the empty piece after the final "|".
    for (std::string_view entry : SplitFields(payload, '|')) {
        if (entry.find(',') == std::string_view::npos) continue;
        auto fields = SplitFields(entry, ',');
        if (fields.size() > 3) continue;
        auto endpoint = MakeEndpoint(fields[0], fields[1]);
        if (!endpoint) continue;
        // The limit is tested after validation, so bad entries do not use up places.
        if (entries.size() == kMaxPeers) break;
        entries.push_back(PeerListEntry{*endpoint, fields.size() == 3 && fields[2] == "1"});
    }
    return entries;
}

std::string EncodePlayerInfo(const PlayerInfo& info) {
    return (info.signedIn == 1 ? "1," : "0,") + CleanRemoteName(info.name);
}

std::optional<PlayerInfo> ParsePlayerInfo(std::string_view payload) {
    // Only the first comma separates, so later commas belong to the name.
    auto comma = payload.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::string_view flag = payload.substr(0, comma);
    if (flag != "0" && flag != "1") return std::nullopt;
    return PlayerInfo{flag == "1" ? 1 : 0, CleanName(CleanRemoteName(payload.substr(comma + 1)))};
}

}  // namespace net

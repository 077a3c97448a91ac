/*
 * Builds and checks the datagrams that pass between a device and the room service. A request
 * carries a digest over its own number and body with a shared salt, so EncodeServiceRequest and
 * ParseServiceRequest must feed ServiceDigest the very same text. Replies carry no digest; they
 * are checked for size and encoding, and ParseMatch or ParseRoomCreated then reads the payload.
 * Room codes pass through TrimRoomCode whether a player typed them or the service sent them.
 */
#include "game/net/ServiceWire.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/Md5.h"
#include "engine/text/StrictParse.h"
#include "engine/text/Utf8.h"
#include "game/net/TextFields.h"

namespace net {

namespace {

// Numbers from 100 to 998 fill three digits, so a request needs no separator before the body.
constexpr std::size_t kNumberLength = 3;
constexpr std::size_t kMaxRoomCode = 20;

bool IsLowerHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A decimal index without sign, as the service writes it.
std::optional<int> ParseIndex(std::string_view s) {
    // Refusing a sign here keeps out texts such as "+5" and "-0", whatever the number parser
    // accepts.
    if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
    return engine::text::ParseInt(s);
}

}  // namespace

std::string ServiceDigest(std::string_view salt, std::string_view number, std::string_view body) {
    engine::Md5 md5;
    md5.Update(salt);
    md5.Update(number);
    md5.Update(body);
    std::string d1 = md5.FinishHex();
    // The second round runs on the same hasher, which relies on FinishHex leaving it ready for a
    // new message.
    md5.Update(salt);
    md5.Update(d1);
    md5.Update(number);
    md5.Update(body);
    std::string d2 = md5.FinishHex();
    d2.resize(std::min(d2.size(), kServiceDigestLength));
    return d2;
}

std::string EncodeServiceRequest(std::string_view salt, int number, const ServiceRequest& request) {
    // Clamped before hashing, so the digest covers the number that is sent: 57 is hashed and goes
    // out as 100.
    std::string n = std::to_string(std::clamp(number, 100, 998));
    std::string body =
        fmt::format("{}&{}&{}&{}", request.sessionMode, request.localAddress, request.localPort, request.payload);
    return ServiceDigest(salt, n, body) + n + body;
}

std::optional<ServiceRequest> ParseServiceRequest(std::string_view salt, std::string_view bytes) {
    // The shortest request is 29 + 3 = 32 bytes with an empty body. This test must come before the
    // fixed cuts below, since substr throws on a start beyond the end.
    if (bytes.size() < kServiceDigestLength + kNumberLength || bytes.size() > kMaxDatagram) return std::nullopt;
    std::string_view digest = bytes.substr(0, kServiceDigestLength);
    std::string_view number = bytes.substr(kServiceDigestLength, kNumberLength);
    std::string_view body = bytes.substr(kServiceDigestLength + kNumberLength);
    if (!IsLowerHex(digest)) return std::nullopt;
    auto n = ParseIndex(number);
    if (!n || *n < 100 || *n > 998) return std::nullopt;
    if (!engine::text::IsValidUtf8(body)) return std::nullopt;
    std::string expected = ServiceDigest(salt, number, body);
    if (expected.size() != kServiceDigestLength || digest != expected) return std::nullopt;

    // Split into at most four parts, so an "&" inside the payload stays part of it.
    auto fields = SplitFields(body, '&', 4);
    if (fields.size() < 4) return std::nullopt;
    auto mode = ParseIndex(fields[0]);
    auto port = ParseIndex(fields[2]);
    if (!mode || (*mode != 0 && *mode != 1) || !port || *port < 0 || *port > 65535) return std::nullopt;
    return ServiceRequest{*mode, std::string(fields[1]), *port, std::string(fields[3])};
}

std::string EncodeServiceReply(std::string_view code, std::string_view payload) {
    std::string out(code);
    out += payload;
    return out;
}

std::optional<ServiceReply> ParseServiceReply(std::string_view bytes) {
    if (bytes.size() < 3 || bytes.size() > kMaxDatagram) return std::nullopt;
    // Three ASCII bytes are three whole characters, so the cut after them cannot split a
    // multi-byte one.
    if (!IsAscii(bytes.substr(0, 3)) || !engine::text::IsValidUtf8(bytes)) return std::nullopt;
    return ServiceReply{std::string(bytes.substr(0, 3)), std::string(bytes.substr(3))};
}

std::string EncodeMatch(const MatchInfo& match) {
    std::string out = fmt::format("{}&{}&{}&", match.hostIndex, match.ownIndex, match.levelSeed);
    for (const auto& peer : match.peers) out += peer.AddressText() + "|";
    return out;
}

std::optional<MatchInfo> ParseMatch(std::string_view payload) {
    auto fields = SplitFields(payload, '&', 4);
    if (fields.size() < 4) return std::nullopt;
    auto host = ParseIndex(fields[0]);
    auto own = ParseIndex(fields[1]);
    if (!host || !own || fields[2].empty()) return std::nullopt;
    MatchInfo match;
    match.hostIndex = *host;
    match.ownIndex = *own;
    match.levelSeed = std::string(fields[2]);
    for (std::string_view entry : SplitFields(fields[3], '|')) {
        if (entry.empty()) continue;
        auto peer = ParseAddressText(entry);
        // One bad entry, or a ninth, refuses the whole list: leaving it out would shift the peers
        // that the two indices point at.
        if (!peer || match.peers.size() == kMaxPeers) return std::nullopt;
        match.peers.push_back(*peer);
    }
    // An empty list fails here too, as no index lies inside it.
    auto inside = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < match.peers.size(); };
    if (!inside(match.hostIndex) || !inside(match.ownIndex)) return std::nullopt;
    return match;
}

std::optional<RoomCreated> ParseRoomCreated(std::string_view payload) {
    auto fields = SplitFields(payload, ',');
    if (fields.size() < 3) return std::nullopt;
    auto self = MakeEndpoint(fields[1], fields[2]);
    std::string code = TrimRoomCode(fields[0]);
    if (!self || code.empty()) return std::nullopt;
    return RoomCreated{code, *self};
}

std::string TrimRoomCode(std::string_view typed) {
    std::string clean = engine::text::CleanTypedText(typed);
    // The view points into clean, which must live until the result is copied. Blanks go before the
    // cut, so they do not use up the 20 code points.
    std::string_view s = clean;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(engine::text::TruncateCodePoints(s, kMaxRoomCode));
}

bool IsJoinCodeShaped(std::string_view code) {
    auto dot = code.find('.');
    return dot != std::string_view::npos && dot > 0;
}

}  // namespace net

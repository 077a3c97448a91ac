/*
 * Turns one datagram at a time into a list of replies, with the caller supplying the time and
 * doing the sending. Handle sweeps old state, filters the source, parses the request and charges
 * the source's budget before it passes the payload to quick matching or rooms. Quick matching
 * moves a client from waiting_ through ready_ to matched_; rooms live in two maps, by code and by
 * owner, that must change together.
 */
#include "roomservice/RoomService.h"

#include <fmt/format.h>

#include "game/net/ServiceWire.h"

namespace roomservice {

// The seed drives both room codes and level seeds. `log` must be callable, as it is invoked
// without a check.
RoomService::RoomService(std::string salt, Limits limits, std::uint64_t seed, LogLine log)
    : salt_(std::move(salt)), limits_(limits), random_(seed), log_(std::move(log)) {}

void RoomService::Add(std::vector<Reply>& out, const net::Endpoint& to, std::string bytes) {
    // A reply that reaches the size limit is dropped whole, not cut short.
    if (bytes.size() < net::kMaxDatagram) out.push_back(Reply{to, std::move(bytes)});
}

// A token bucket per IP address, so clients on different ports of one address share it. At 20
// answers per second it holds at most 40 tokens; an empty one has 10 again after half a second. A
// new source starts full.
bool RoomService::MayAnswer(std::uint32_t source, double now) {
    double burst = limits_.answersPerSecond * 2;
    auto [it, fresh] = buckets_.try_emplace(source, Bucket{burst, now});
    Bucket& b = it->second;
    if (!fresh) {
        b.tokens = std::min(burst, b.tokens + (now - b.last) * limits_.answersPerSecond);
        b.last = now;
    }
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

std::vector<Reply> RoomService::Handle(const net::Endpoint& from, std::string_view bytes, double now) {
    std::vector<Reply> out;
    if (now - lastSweep_ >= 1.0) Sweep(now);
    if (from.port == 0 || !net::IsUnicastIpv4(from.ip)) return out;
    auto request = net::ParseServiceRequest(salt_, bytes);
    if (!request) return out;  // wrong digest or shape: no reply, so a forged sender learns nothing
    // Charged after parsing, so a rejected datagram neither uses up tokens nor creates a bucket.
    if (!MayAnswer(from.ip, now)) return out;
    if (request->sessionMode == 0)
        QuickMatch(from, request->payload, now, out);
    else
        RoomRequest(from, request->payload, now, out);
    return out;
}

void RoomService::QuickMatch(const net::Endpoint& from, std::string_view payload, double now, std::vector<Reply>& out) {
    auto it = waiting_.find(from);
    // A client just matched is no longer waiting, so its repeated message would otherwise enrol it
    // again or go unanswered. Matched at 100.0, it gets the stored reply at 103.0; at 105.0 a
    // "000" counts as a new hello.
    if (it == waiting_.end() && (payload == "000" || payload == "001A")) {
        if (auto m = matched_.find(from); m != matched_.end() && now - m->second.at < kMatchRepeatSeconds) {
            Add(out, from, m->second.reply);
            return;
        }
    }
    if (payload == "000") {
        if (it == waiting_.end()) {
            // The limit applies to newcomers only; a client already waiting is still served when
            // the table is full.
            if (waiting_.size() >= limits_.maxWaiting) {
                Add(out, from, net::EncodeServiceReply("-98"));
                return;
            }
            waiting_.emplace(from, Waiting{false, now, nextOrder_++});
            Add(out, from, net::EncodeServiceReply("001"));
            return;
        }
        it->second.lastHeard = now;
        // A hello again before the acknowledgement means "001" was lost; after it, the hello is a keep-alive.
        Add(out, from, net::EncodeServiceReply(it->second.acknowledged ? "000" : "001"));
        return;
    }
    if (payload == "001A") {
        if (it == waiting_.end()) return;  // no hello on record: the client starts over after its retries
        it->second.lastHeard = now;
        // Pairing is tried on the first acknowledgement only; a repeated "001A" just gets "002"
        // again.
        if (!it->second.acknowledged) {
            it->second.acknowledged = true;
            if (ready_ && *ready_ != from && waiting_.count(*ready_)) {
                // Copied before the reset, which destroys the value inside ready_.
                net::Endpoint host = *ready_;
                ready_.reset();
                net::MatchInfo match{0, 0, NewSeed(), {host, from}};
                std::string toHost = net::EncodeServiceReply("004", net::EncodeMatch(match));
                // Both sides get the same seed and address order; only their own index differs, 0
                // for the host and 1 for the joiner.
                match.ownIndex = 1;
                std::string toJoiner = net::EncodeServiceReply("004", net::EncodeMatch(match));
                Add(out, host, toHost);
                Add(out, from, toJoiner);
                matched_[host] = Matched{toHost, now};
                matched_[from] = Matched{toJoiner, now};
                // Neither can be paired again from this entry. The iterator `it` is invalid from
                // here on, hence the return below.
                waiting_.erase(host);
                waiting_.erase(from);
                log_(fmt::format("match {} with {} seed {}", host.ToString(), from.ToString(), match.levelSeed));
                return;
            }
            // One slot is enough, because the next client to acknowledge is paired with this one
            // at once.
            ready_ = from;
        }
        Add(out, from, net::EncodeServiceReply("002"));
        return;
    }
    // Anything else from a quick-match client is not part of the conversation; it gets no answer.
}

void RoomService::RoomRequest(const net::Endpoint& from, std::string_view payload, double now,
                              std::vector<Reply>& out) {
    // Answers a keep-alive without extending the room, whose lifetime runs from its creation.
    if (payload == "000" || payload == "101A") {
        Add(out, from, net::EncodeServiceReply("000"));
        return;
    }
    if (payload == "100") {
        // An owner has one room at most, so a repeated "100" replaces the old code. Removing it
        // before the capacity check lets an owner renew its room even when the table is full.
        if (auto old = roomOfOwner_.find(from); old != roomOfOwner_.end()) {
            rooms_.erase(old->second);
            roomOfOwner_.erase(old);
        }
        if (rooms_.size() >= limits_.maxRooms) {
            Add(out, from, net::EncodeServiceReply("103"));
            return;
        }
        std::string code = NewRoomCode();
        rooms_.emplace(code, Room{from, now});
        roomOfOwner_.emplace(from, code);
        Add(out, from, net::EncodeServiceReply("102", fmt::format("{},{},{}", code, from.IpText(), from.port)));
        log_(fmt::format("room {} created by {}", code, from.ToString()));
        return;
    }
    if (payload.substr(0, 3) == "110") {
        std::string code = net::TrimRoomCode(payload.substr(3));
        auto room = rooms_.find(code);
        // An owner asking for its own room is answered like an unknown code.
        if (room == rooms_.end() || room->second.owner == from) {
            Add(out, from, net::EncodeServiceReply("111"));
            return;
        }
        Add(out, from, net::EncodeServiceReply("110", room->second.owner.AddressText()));
        // The room stays after an introduction, so further joiners can use the code until it
        // expires.
        Add(out, room->second.owner, net::EncodeServiceReply("112", from.AddressText()));
        return;
    }
}

void RoomService::Sweep(double now) {
    lastSweep_ = now;
    std::erase_if(waiting_, [&](const auto& w) { return now - w.second.lastHeard >= limits_.waitingTimeout; });
    // Must follow the removal of silent clients, so that ready_ does not name one just forgotten.
    if (ready_ && !waiting_.count(*ready_)) ready_.reset();
    std::erase_if(matched_, [&](const auto& m) { return now - m.second.at >= kMatchRepeatSeconds; });
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        if (now - it->second.created >= limits_.roomLifetime) {
            // Erased first, while the iterator still gives access to the owner.
            roomOfOwner_.erase(it->second.owner);
            it = rooms_.erase(it);
        } else {
            ++it;
        }
    }
    // Burst divided by rate is 2 seconds at any rate, as the burst is twice the rate. A dropped
    // bucket is recreated full, so the source gains nothing.
    double refill = 2.0;  // a bucket idle this long is full again and need not be kept
    std::erase_if(buckets_, [&](const auto& b) { return now - b.second.last >= refill; });
}

// The tail is padded to six digits: 12 and 345 give "12.000345". Draws repeat until a code is
// free, which relies on maxRooms staying well below the 90 million possible codes.
std::string RoomService::NewRoomCode() {
    std::uniform_int_distribution<int> head(10, 99);
    std::uniform_int_distribution<int> tail(0, 999999);
    while (true) {
        std::string code = fmt::format("{}.{:06}", head(random_), tail(random_));
        if (!rooms_.count(code)) return code;
    }
}

std::string RoomService::NewSeed() {
    // The range keeps the text at nine digits with no leading zero.
    std::uniform_int_distribution<std::uint32_t> seed(100000000u, 999999999u);
    return std::to_string(seed(random_));
}

}  // namespace roomservice

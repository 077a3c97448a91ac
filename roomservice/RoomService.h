#pragma once
// The room service's logic, free of sockets and clocks: one datagram in, the replies out. It trusts only the
// address a datagram came from (never the address a client writes into its body), drops every datagram whose
// digest is wrong without a reply, and keeps every reply under 1024 bytes.
//
// Quick matching: "000" registers the sender and is answered "001"; "001A" is answered "002" and the sender
// waits; as soon as two wait, both get "004" with host index 0 (the one who waited longer), their own index, a
// fresh level seed and both addresses as the service saw them. A waiting client silent for 10 s is forgotten.
// Rooms: "100" creates a room with a code like "12.123456" ("102" code,ip,port; "103" when no room can be made);
// "110"+code introduces the joiner to the owner ("110" owner address to the joiner, "112" joiner address to the
// owner; "111" for an unknown code). A room lasts 30 minutes. "-98" refuses for now when the service is full.
// Answers are limited per source address, so one sender cannot make the service flood anyone.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/net/Endpoint.h"

namespace roomservice {

struct Limits {
    std::size_t maxWaiting = 100000;
    std::size_t maxRooms = 100000;
    double waitingTimeout = 10.0;     // seconds of silence before a waiting client is forgotten
    double roomLifetime = 30 * 60.0;  // seconds
    double answersPerSecond = 20.0;   // per source address, with a burst of twice as many
};

struct Reply {
    net::Endpoint to;
    std::string bytes;
};

class RoomService {
public:
    using LogLine = std::function<void(const std::string&)>;

    RoomService(std::string salt, Limits limits, std::uint64_t seed, LogLine log);

    // Handles one datagram from `from` at time `now` (seconds on any steady clock) and returns the replies.
    std::vector<Reply> Handle(const net::Endpoint& from, std::string_view bytes, double now);
    // Forgets silent waiting clients and old rooms; Handle calls it too, at most once a second.
    void Sweep(double now);

    std::size_t WaitingCount() const { return waiting_.size(); }
    std::size_t RoomCount() const { return rooms_.size(); }

private:
    struct Waiting {
        bool acknowledged = false;
        double lastHeard = 0;
        std::uint64_t order = 0;
    };
    // Long enough for two keep-alives of a client that missed its "004", too short to reach its next hello.
    static constexpr double kMatchRepeatSeconds = 5.0;
    struct Matched {
        std::string reply;  // the "004" this client was sent
        double at = 0;
    };
    struct Room {
        net::Endpoint owner;
        double created = 0;
    };
    struct Bucket {
        double tokens = 0;
        double last = 0;
    };
    struct EndpointHash {
        std::size_t operator()(const net::Endpoint& e) const {
            return std::hash<std::uint64_t>()((std::uint64_t{e.ip} << 16) | e.port);
        }
    };

    bool MayAnswer(std::uint32_t source, double now);
    void QuickMatch(const net::Endpoint& from, std::string_view payload, double now, std::vector<Reply>& out);
    void RoomRequest(const net::Endpoint& from, std::string_view payload, double now, std::vector<Reply>& out);
    std::string NewRoomCode();
    std::string NewSeed();
    static void Add(std::vector<Reply>& out, const net::Endpoint& to, std::string bytes);

    std::string salt_;
    Limits limits_;
    std::mt19937_64 random_;
    LogLine log_;
    std::unordered_map<net::Endpoint, Waiting, EndpointHash> waiting_;
    // Clients matched in the last few seconds: one still asking (its "004" was lost) is sent it again.
    std::unordered_map<net::Endpoint, Matched, EndpointHash> matched_;
    std::unordered_map<std::string, Room> rooms_;
    std::unordered_map<net::Endpoint, std::string, EndpointHash> roomOfOwner_;
    std::unordered_map<std::uint32_t, Bucket> buckets_;
    std::optional<net::Endpoint> ready_;  // the one acknowledged client waiting for an opponent, if any
    std::uint64_t nextOrder_ = 0;
    double lastSweep_ = -1e300;
};

}  // namespace roomservice

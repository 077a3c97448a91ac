#pragma once
// What the network session hands to the versus race and the versus screen above it: the match start, the race's
// peer messages, the room code and player list, and the player's own name. The race installs itself with Set;
// until then the absent hooks log what they were given and change nothing, and the player has no name.
#include <string>

namespace net {

class NetRaceHooks {
public:
    virtual ~NetRaceHooks() = default;
    // The service matched this device (levelSeed, hostIndex, ownIndex and the peers are set).
    virtual void OnMatchStart() = 0;
    // A tagged peer message the session does not handle itself, with the sender's index in the peer list.
    virtual void OnPeerMessage(const std::string& message, int peerIndex) = 0;
    // The room code label shows `code` (empty clears it).
    virtual void ShowRoomCode(const std::string& code) = 0;
    // The room's player list changed.
    virtual void RefreshRoomList() = 0;
    // A joiner entered its room: the race screen's room-round reset.
    virtual void ResetRoomRound() = 0;
    // The room's round and win counters go to 0.
    virtual void ZeroRoomCounters() = 0;
    // The player's name as typed into the name field, and whether the games service knows the player.
    virtual std::string PlayerName() const = 0;
    virtual bool SignedIn() const = 0;

    static NetRaceHooks& Current();
    static void Set(NetRaceHooks* hooks);
};

class AbsentNetRaceHooks final : public NetRaceHooks {
public:
    void OnMatchStart() override;
    void OnPeerMessage(const std::string& message, int peerIndex) override;
    void ShowRoomCode(const std::string& code) override;
    void RefreshRoomList() override {}
    void ResetRoomRound() override {}
    void ZeroRoomCounters() override {}
    std::string PlayerName() const override { return {}; }
    bool SignedIn() const override { return false; }
};

}  // namespace net

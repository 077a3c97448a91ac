#pragma once
// What the buttons of the main scene ask of two-player play: the race and its network session, the room and the
// versus screen's room label. The two-player side implements this and installs itself with Set; until one is
// installed the absent session answers: every action is logged as not available and does nothing, the session
// is in mode 0 with no peer, this device hosts no room and the room text is empty.
#include <string>

class VersusSession {
public:
    // Values of SessionMode.
    static constexpr int kQuickMatch = 0;  // matched by the room service
    static constexpr int kRoomMode = 1;    // in a room of codes

    virtual ~VersusSession() = default;

    // The race stops: its running value and the session's race flag go to 0.
    virtual void StopRace() = 0;
    // A new race round on the same course (mode 0 of the session).
    virtual void ResetVersusRound() = 0;
    // 0 matched by the room service, 1 in a room of codes.
    virtual int SessionMode() const = 0;
    virtual void SetSessionMode(int mode) = 0;
    virtual bool HostsRoom() const = 0;
    virtual int PeerCount() const = 0;
    virtual void ResetRoomToSelf() = 0;
    virtual void EnterRoom() = 0;
    // Sends `message` on the next frame: to peer `peerIndex`, or to every peer with -1 and an empty address.
    virtual void SendPeerMessageNextFrame(const std::string& message, int peerIndex, const std::string& address) = 0;
    virtual std::string RoomText() const = 0;
    // Shows `text` in the room label of the versus screen.
    virtual void ShowRoomText(const std::string& text) = 0;
    virtual void CreateRoom() = 0;
    virtual void JoinRoom() = 0;
    virtual void ShareRoomInvite() = 0;
    virtual void StartMatchIfPeers() = 0;

    // The session in use; never null.
    static VersusSession& Current();
    // Installs a session the caller keeps alive while it is installed; nullptr returns to the absent one.
    static void Set(VersusSession* session);
};

class AbsentVersusSession final : public VersusSession {
public:
    void StopRace() override;
    void ResetVersusRound() override;
    int SessionMode() const override { return kQuickMatch; }
    void SetSessionMode(int mode) override;
    bool HostsRoom() const override { return false; }
    int PeerCount() const override { return 0; }
    void ResetRoomToSelf() override;
    void EnterRoom() override;
    void SendPeerMessageNextFrame(const std::string& message, int peerIndex, const std::string& address) override;
    std::string RoomText() const override { return {}; }
    void ShowRoomText(const std::string& text) override;
    void CreateRoom() override;
    void JoinRoom() override;
    void ShareRoomInvite() override;
    void StartMatchIfPeers() override;
};

#pragma once
// The network session of two-player play: one UDP socket with its receive thread, the conversation with the
// room service (quick-match handshake, rooms) and the peer list. The receive thread only checks and queues; all
// state changes happen on the main thread, once per frame, in Tick. Nothing waits forever: a silent service
// fails the handshake after 10 s, a resolver that does not answer fails the connect after 10 s, and a room
// owner who never answers a joiner ends the join after 10 s, each with a message to the player.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/HttpRequest.h"
#include "game/net/Endpoint.h"
#include "game/net/Inbox.h"
#include "game/net/P2PPeer.h"
#include "game/net/UdpTransport.h"

namespace net {

struct NetSettings {
    int localPort = 12128;
    bool duelMode = true;
    std::string serviceHost = "127.0.0.1";
    int servicePort = 40000;
    std::string salt;  // the network salt unless a test sets its own
};

class TavikP2PNet;

// Class-wide state of the session; ResetStatics puts it back to its initial values.
struct TavikP2PNetStatics {
    engine::Ref<TavikP2PNet> instance;
    // Whole seconds since 1970 (UTC), refreshed every frame: the clock of the peers' lastHeard. Only the main
    // thread reads it (the receive thread leaves every peer record alone).
    std::int64_t nowSeconds = 0;
    bool operator==(const TavikP2PNetStatics&) const = default;
};

class TavikP2PNet : public engine::Component {
    static inline TavikP2PNetStatics statics_;

public:
    static inline engine::Ref<TavikP2PNet>& instance = statics_.instance;
    static inline std::int64_t& nowSeconds = statics_.nowSeconds;
    static void ResetStatics() { statics_ = TavikP2PNetStatics{}; }
    static const TavikP2PNetStatics& Statics() { return statics_; }

    static constexpr std::size_t kInboxCapacity = 256;
    static constexpr float kHandshakeStep = 2.0f;
    static constexpr int kHandshakeRetries = 4;
    static constexpr float kGiveUpSeconds = 10.0f;

    TavikP2PNet();
    ~TavikP2PNet() override;

    NetSettings settings;

    // The session's state, read by the race and the versus screen.
    bool directPeers = false;
    int hostIndex = 0;
    int ownIndex = 0;
    std::string levelSeed;
    int sessionMode = 0;  // 0 quick match, 1 room
    int connected = 0;    // 1 connected, 0 not, -1 refused by the service for this run
    int roomStage = 0;    // 0 none, 1 this device hosts the lobby, 2 joining, 10 host starting a room match
    std::string lastRoomCode;
    std::string roomOwnerAddress;
    bool isRoomHost = false;
    std::vector<P2PPeer> peers;
    std::map<std::string, std::string> peerInfoTable;  // address text -> "signedIn,name"
    std::string serviceAddress;
    std::string localAddress;
    bool started = false;
    bool quickMatchActive = false;
    float handshakeTimer = 0;
    int handshakeStage = 0;  // 0 idle, 1 hello sent, 2 acknowledged, 3 waiting for an opponent
    int handshakeRetries = 0;
    int listDirty = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // One frame of the session with the frame's time; Update calls it.
    void Tick(float dt);

    // Starts connecting; the work happens over the next frames (the host name is resolved off the frame loop).
    void Connect();
    bool Connecting() const { return connectStep_ != ConnectStep::Idle; }
    void Disconnect();
    // The bound local endpoint while a socket is open (any address), for logs and tests.
    Endpoint BoundEndpoint() const { return transport_.Local(); }
    Endpoint ServiceEndpoint() const;

    // HTTP on the session's behalf: a routine (the caller starts it) that sends the request, waits across frames
    // until it is finished and then hands it to `done`, if given. A POST sends the body's bytes with the headers
    // given (none: an empty table), with "Content-Type" "application/x-www-form-urlencoded" unless it is there.
    using HttpDone = std::function<void(const engine::HttpRequest&)>;
    static engine::Routine StartGet(std::string url, HttpDone done);
    static engine::Routine StartPost(std::string url, std::string body, HttpDone done,
                                     engine::HttpRequest::Headers headers = {});

    // The room service.
    void SendServiceMessage(const std::string& payload);
    // A quick race: the handshake starts and may retry (the race screen's button).
    void StartQuickMatch();
    void SendHello();
    void OnServiceFailure();
    void CreateRoom();
    // `typedCode` is the text of the room-code field.
    void JoinRoom(const std::string& typedCode);
    void EnterRoom();
    void ResetRoomToSelf();

    // Peers. index -2: `address` ("ip,port") is the destination; -1: every present peer but this device.
    void SendPeerMessage(const std::string& message, int index, const std::string& address = {});
    void SendPeerMessageNextFrame(const std::string& message, int index, const std::string& address = {});
    // The new peer's index, or -1 when the text is no endpoint or the list is full.
    int AddPeer(const std::string& addressText);
    void AddPeerList(const std::string& text);
    int FindPeerIndex(const Endpoint& endpoint) const;
    void ClearPeers();
    void UpdatePeerName(int i);
    void SetPeerInfo(const std::string& info, int i);
    void SendPeerList(int i);
    void DropPeer(int i);
    // Peer i counts as gone (status -10) and its figure goes.
    void MarkPeerGone(int i);
    // Destroys the peer's figure in the level, if it has one.
    static void ForgetFigure(P2PPeer& peer);
    // The quick-match handshake stops where it is (stage 0).
    void StopHandshake() { EnterStage(0); }

    // The service-reply dispatcher, for one datagram from the service endpoint. False when the rest of the inbox
    // must be dropped (a refusal, or a failure).
    bool HandleServiceDatagram(const std::string& bytes);
    // One tagged peer message (tag already checked) from `from`: the sender's index is found, a room host admits
    // a joiner's "010", and the message is handled or handed to the race.
    void HandlePeerDatagram(const Endpoint& from, const std::string& message);

private:
    enum class ConnectStep { Idle, Starting, Resolving };
    struct Resolution;
    struct PeerDatagram {
        Endpoint from;
        std::string message;
    };
    struct DeferredSend {
        std::string message;
        int index;
        std::string address;
    };

    void StepConnect(float dt);
    void FinishConnect(const Resolution& result);
    bool OpenSocket();
    void EnterStage(int stage);
    void StepHandshake(float dt);
    void StepJoinBeacon(float dt);
    void DrainServiceInbox();
    void HandleMatch(const std::string& code, const std::string& payload);
    void HandleRoomCreated(const std::string& payload);
    void DrainPeerInbox();
    void HandlePeerMessage(int index, const Endpoint& from, const std::string& message);
    void ApplyPeerList(const std::string& payload);
    bool AcceptingJoiners() const;
    bool TwoPlayerPlay() const;
    std::string OwnPlayerInfo() const;
    void SendTo(const Endpoint& to, const std::string& message);

    UdpTransport transport_;
    std::vector<Endpoint> peerEndpoints_;
    std::atomic<std::uint64_t> serviceEndpoint_{0};  // ip << 16 | port, read by the receive thread
    Inbox<std::string> serviceInbox_{kInboxCapacity};
    Inbox<PeerDatagram> peerInbox_{kInboxCapacity};
    std::vector<DeferredSend> deferred_;
    ConnectStep connectStep_ = ConnectStep::Idle;
    std::shared_ptr<Resolution> resolution_;
    float connectElapsed_ = 0;
    float serviceSilence_ = 0;  // seconds since the service last said anything, while waiting on it
    float joinWait_ = 0;        // seconds a joiner has waited for the owner's player list
    bool joinAnswered_ = false;
    std::string pendingJoinCode_;
    std::optional<int> portOverride_;  // --net-port, over the stored port
};

}  // namespace net

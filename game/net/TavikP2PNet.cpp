/*
 * Runs this device's two-player session over one UDP socket: it finds the room service, gets a
 * match or a room from it and exchanges messages with the peers. Tick drives everything by frame,
 * and the socket's handler just sorts datagrams by sender into two inboxes that Tick empties. A
 * connect must succeed before StartQuickMatch, CreateRoom or JoinRoom can do their work. The lists
 * peers and peerEndpoints_ run in parallel and must change together, since ownIndex, hostIndex and
 * message indices point into both.
 */
#include "game/net/TavikP2PNet.h"

#include <mutex>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Settings.h"
#include "game/net/NetMessageWindow.h"
#include "game/net/NetOverrides.h"
#include "game/net/NetRaceHooks.h"
#include "game/net/NetSalt.h"
#include "game/net/PeerWire.h"
#include "game/net/ServiceWire.h"
#include "game/net/TextFields.h"
#include "game/net/UdpSocket.h"
#include "game/play/PlayerController.h"
#include "game/play/VersusRace.h"
#include "game/state/GlobalHelper.h"
#include "game/uikit/I18N.h"

namespace net {

namespace {

constexpr const char* kServiceFailure = "Service is 404!";
constexpr const char* kStoredPortKey = "P2PPort";

// The address takes the upper 32 of 48 bits and the port the lower 16, so an endpoint fits one
// atomic value and is swapped whole. Address 1 with port 5 gives 65541, and Unpack reverses it.
// The value 0 stands for no service.
std::uint64_t Pack(const Endpoint& e) { return (std::uint64_t{e.ip} << 16) | e.port; }
Endpoint Unpack(std::uint64_t v) {
    return Endpoint{static_cast<std::uint32_t>(v >> 16), static_cast<std::uint16_t>(v)};
}

std::string Translated(const std::string& key) {
    Velmar::I18N* i18n = Velmar::I18N::Instance();
    // Without a translation table the key itself is shown, so an error still puts up some text.
    return i18n ? i18n->GetText(key) : key;
}

void ShowError(const std::string& title, const std::string& text) { NetMessageWindow::Current().Show(title, text); }

int RaceState() { return static_cast<int>(Qarv::VersusRace::Current().RaceState()); }

}  // namespace

// The answer of the resolver thread; the thread may outlive a connect that gave up on it.
struct TavikP2PNet::Resolution {
    std::mutex mutex;
    // Tells a lookup still running from one that ended without an address; the two optionals are
    // empty in both cases. The mutex guards all three fields.
    bool done = false;
    std::optional<std::uint32_t> service;
    std::optional<std::uint32_t> local;
};

TavikP2PNet::TavikP2PNet() { settings.salt = std::string(kNetworkSalt); }

// The socket's handler holds this object's pointer, so the socket is closed before the inboxes it
// writes to are destroyed.
TavikP2PNet::~TavikP2PNet() { transport_.Close(); }

void TavikP2PNet::Awake() {
    instance = this;
    const auto& overrides = CurrentNetOverrides();
    if (overrides.roomService) {
        settings.serviceHost = overrides.roomService->host;
        settings.servicePort = overrides.roomService->port;
    }
    // Kept apart from settings.localPort, because StepConnect fills that one anew from the stored
    // port and lets the override win.
    portOverride_ = overrides.localPort;
}

void TavikP2PNet::Update() { Tick(engine::Time::UnscaledDeltaTime()); }

void TavikP2PNet::OnDestroy() {
    Disconnect();
    // Another object may have registered itself since; its registration must stay.
    if (instance.Get() == this) instance.Reset();
}

Endpoint TavikP2PNet::ServiceEndpoint() const { return Unpack(serviceEndpoint_.load()); }

// ---- connecting ----

void TavikP2PNet::Connect() {
    // A call during a running connect changes nothing, so the lookup is not started twice.
    if (connectStep_ == ConnectStep::Idle) connectStep_ = ConnectStep::Starting;  // goes on next frame
}

// Takes one step of the connect per frame: Starting launches the lookup thread, Resolving polls
// its answer, and both success and failure lead back to Idle. The frame never waits for the
// network here.
void TavikP2PNet::StepConnect(float dt) {
    if (connectStep_ == ConnectStep::Starting) {
        // Already connected: the request is dropped and the running session stays as it is.
        if (started) {
            connectStep_ = ConnectStep::Idle;
            return;
        }
        ClearPeers();
        Disconnect();
        settings.localPort =
            portOverride_ ? *portOverride_ : engine::Settings::GetInt(kStoredPortKey, settings.localPort);
        // The thread and this object share ownership, so either may let go first.
        auto job = std::make_shared<Resolution>();
        resolution_ = job;
        // Host and port are copied for the thread, which must not touch this object or its
        // settings.
        std::string host = settings.serviceHost;
        int port = settings.servicePort;
        std::thread([job, host, port] {
            auto service = ParseIpv4(host);
            if (!service) service = ResolveIpv4(host);
            std::optional<std::uint32_t> local;
            // The local address depends on the way to the service, so it is looked up after it and
            // stays empty when the service was not found.
            if (service) local = LocalAddressToward(Endpoint{*service, static_cast<std::uint16_t>(port)});
            // Locked after the slow lookups, so the frame that polls under the same mutex waits
            // just for three assignments.
            std::lock_guard lock(job->mutex);
            job->service = service;
            job->local = local;
            job->done = true;
        }).detach();
        connectElapsed_ = 0;
        connectStep_ = ConnectStep::Resolving;
        return;
    }
    if (connectStep_ != ConnectStep::Resolving) return;
    connectElapsed_ += dt;
    // A Resolution holds a mutex and cannot be copied whole, so its fields are copied one by one
    // under the lock.
    Resolution result;
    {
        std::lock_guard lock(resolution_->mutex);
        if (resolution_->done) {
            result.done = true;
            result.service = resolution_->service;
            result.local = resolution_->local;
        }
    }
    if (!result.done) {
        // Tested after done, so an answer that arrives in the last frame still counts.
        if (connectElapsed_ >= kGiveUpSeconds) {
            engine::log::Warn("Could not get IP for server URL {} (no answer in {} s)", settings.serviceHost,
                              kGiveUpSeconds);
            connectStep_ = ConnectStep::Idle;
            // Lets go of this side's share; a thread still at work writes its late answer into its
            // own share, where no one reads it.
            resolution_.reset();
            OnServiceFailure();
        }
        return;
    }
    connectStep_ = ConnectStep::Idle;
    resolution_.reset();
    FinishConnect(result);
}

// Checks ports and addresses before anything is opened, so the casts to 16 bits below keep the
// value and result.service is known to be set. The port 0 in the two endpoints is a filler, as
// IpText gives just the address.
void TavikP2PNet::FinishConnect(const Resolution& result) {
    if (!result.service) engine::log::Warn("Could not get IP for server URL {}", settings.serviceHost);
    serviceAddress = result.service ? Endpoint{*result.service, 0}.IpText() : std::string();
    localAddress = result.local ? Endpoint{*result.local, 0}.IpText() : std::string();
    bool servicePortOk = settings.servicePort >= 1 && settings.servicePort <= 65535;
    if (settings.localPort <= 0 || settings.localPort > 65535 || !servicePortOk || serviceAddress.empty() ||
        localAddress.empty()) {
        OnServiceFailure();
        return;
    }
    // OpenSocket has shown its own message, so the general service failure is not reported on top.
    if (!OpenSocket()) return;
    // Stored before connected and started are set, and before anything is sent to the service: the
    // handler tells the service's answers from peer datagrams by this value.
    serviceEndpoint_ = Pack(Endpoint{*result.service, static_cast<std::uint16_t>(settings.servicePort)});
    connected = 1;
    started = true;
    engine::log::Info("tavik p2p connected on port {}", settings.localPort);
}

// Opens the port with a handler that sorts by sender. Service datagrams are queued raw and parsed
// later by HandleServiceDatagram; any other sender's datagram must first pass ParsePeerDatagram
// with the salt. The salt is copied into the handler, so a later change of settings does not reach
// an open socket.
bool TavikP2PNet::OpenSocket() {
    std::string salt = settings.salt;
    auto handler = [this, salt](const Endpoint& from, std::string_view bytes) {
        if (Pack(from) == serviceEndpoint_.load()) {
            if (bytes.size() >= 3) serviceInbox_.Push(std::string(bytes));
            return;
        }
        if (auto message = ParsePeerDatagram(salt, bytes)) peerInbox_.Push(PeerDatagram{from, std::move(*message)});
    };
    std::string error;
    if (!transport_.Open(static_cast<std::uint16_t>(settings.localPort), handler, &error)) {
        engine::log::Warn("net: cannot bind UDP port {}: {}", settings.localPort, error);
        ShowError("ERROR", "Can't build service.Please try to reset your port: " + std::to_string(settings.localPort));
        return false;
    }
    return true;
}

// Ends the session and discards what was queued in either direction. The socket closes before the
// inboxes are emptied, so that it does not fill them again. The peers are left alone; a caller
// that wants them gone calls ClearPeers, as StepConnect does.
void TavikP2PNet::Disconnect() {
    started = false;
    if (connected == 1) connected = 0;  // a refusal for good (-1) outlives the socket
    transport_.Close();
    serviceEndpoint_ = 0;
    serviceInbox_.TakeAll();
    peerInbox_.TakeAll();
    deferred_.clear();
    engine::log::Info("tavik p2p disconnect");
}

// ---- every frame ----

void TavikP2PNet::Tick(float dt) {
    // Read first, because AddPeer and HandlePeerDatagram stamp lastHeard with it during this
    // frame.
    nowSeconds = GlobalHelper::UnixTimeSeconds();
    StepConnect(dt);
    if (transport_.IsOpen() && transport_.Failed()) {
        engine::log::Error("net: the UDP socket failed; the session is closed");
        // Closing makes IsOpen false, so the failure is reported once and not on every frame.
        transport_.Close();
        OnServiceFailure();
    }
    // Takes the messages queued since the last Tick. One that is queued later in this frame, for
    // example by a hook called from the inbox drains below, waits for the next Tick.
    auto due = std::move(deferred_);
    deferred_.clear();
    for (const auto& send : due) SendPeerMessage(send.message, send.index, send.address);

    if (!TwoPlayerPlay()) {
        // Outside two-player play nothing is waiting for these; they are dropped, never left to pile up.
        serviceInbox_.TakeAll();
        peerInbox_.TakeAll();
        return;
    }
    if (sessionMode == 1) {
        if (listDirty > 0) {
            // Zeroed before the hook runs, so a change made meanwhile asks for another refresh.
            // Several changes between two frames cost one refresh.
            listDirty = 0;
            NetRaceHooks::Current().RefreshRoomList();
        }
        if (roomStage == 2) StepJoinBeacon(dt);
    } else if (handshakeStage > 0 && quickMatchActive) {
        StepHandshake(dt);
    }
    // The service comes first: a match or room answer fills peers, and a peer datagram of the same
    // frame would be dropped if its sender were not listed yet.
    DrainServiceInbox();
    DrainPeerInbox();
}

bool TavikP2PNet::TwoPlayerPlay() const {
    PlayerController* round = PlayerController::Instance.Get();
    return round && round->versusMode == 1;
}

void TavikP2PNet::EnterStage(int stage) {
    // Entering the current stage again keeps its timer and retries, so a repeated "002" or a
    // repeated hello does not restart the count.
    if (handshakeStage == stage) return;
    handshakeStage = stage;
    handshakeTimer = 0;
    handshakeRetries = 0;
    serviceSilence_ = 0;
}

// Repeats the message that fits the stage every kHandshakeStep seconds: 1 sends the hello, 2 sends
// "001A", 3 keeps the place in the queue alive. Stages 1 and 2 end by their retry count, stage 3
// by the silence of the service.
void TavikP2PNet::StepHandshake(float dt) {
    serviceSilence_ += dt;
    if (handshakeStage == 3 && serviceSilence_ >= kGiveUpSeconds) {
        // Waiting for an opponent is open-ended, but a service that stops answering the keep-alives is gone.
        engine::log::Warn("net: the room service stopped answering while waiting for an opponent");
        OnServiceFailure();
        return;
    }
    handshakeTimer += dt;
    if (handshakeTimer < kHandshakeStep) return;
    handshakeTimer = 0;
    if (handshakeStage == 1) {
        // The limit is tested before sending: after kHandshakeRetries repeats, the next due step
        // gives up instead.
        if (handshakeRetries >= kHandshakeRetries) {
            OnServiceFailure();
            return;
        }
        // Counted in a local across the call, so the try counts whatever SendHello does, even when
        // it sends nothing because a race is running.
        int retries = handshakeRetries + 1;
        SendHello();
        handshakeRetries = retries;
    } else if (handshakeStage == 2) {
        if (handshakeRetries >= kHandshakeRetries) {
            OnServiceFailure();
            return;
        }
        SendServiceMessage("001A");
        ++handshakeRetries;
    } else if (handshakeStage == 3) {
        SendServiceMessage("000");
    }
}

void TavikP2PNet::StepJoinBeacon(float dt) {
    // ApplyPeerList sets joinAnswered_ once the owner's list arrives. Until then the wait adds up
    // across frames, and beyond the limit roomStage 0 ends the beacon.
    if (!joinAnswered_) {
        joinWait_ += dt;
        if (joinWait_ >= kGiveUpSeconds) {
            engine::log::Warn("net: the room owner did not answer in {} s", kGiveUpSeconds);
            roomStage = 0;
            ClearPeers();
            ShowError("Error", Translated("^room_404"));
            return;
        }
    }
    handshakeTimer += dt;
    if (handshakeTimer < 1.0f) return;
    handshakeTimer = 0;
    // Peer 0 is the room's owner, who answers "010" with the current list. The beacon goes on
    // after the first answer, so later changes in the room arrive too.
    SendPeerMessage("010" + OwnPlayerInfo(), 0);
    if (peers.size() < 2) return;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        // "#" marks a name not known yet. The stored info is tried first, and a peer that is still
        // unnamed is sent "004", again each second until its name is there.
        if (!peers[i].Present() || peers[i].name != "#") continue;
        UpdatePeerName(static_cast<int>(i));
        if (static_cast<int>(i) != ownIndex && peers[i].name == "#") SendPeerMessage("004", static_cast<int>(i));
    }
}

// ---- HTTP ----

engine::Routine TavikP2PNet::StartGet(std::string url, HttpDone done) {
    // The routine is suspended between frames, so url and done are taken by value and live in the
    // coroutine itself.
    auto request = engine::HttpRequest::Get(url);
    while (!request->Done()) co_await engine::NextFrame{};
    // Success is not checked here; done gets the finished request and has to judge it.
    if (done) done(*request);
}

engine::Routine TavikP2PNet::StartPost(std::string url, std::string body, HttpDone done,
                                       engine::HttpRequest::Headers headers) {
    // The default applies when the caller named no type; a given one is kept.
    if (!headers.count("Content-Type")) headers["Content-Type"] = "application/x-www-form-urlencoded";
    auto request = engine::HttpRequest::Post(url, body, headers);
    while (!request->Done()) co_await engine::NextFrame{};
    if (done) done(*request);
}

// ---- the room service ----

void TavikP2PNet::SendServiceMessage(const std::string& payload) {
    // Without a socket or a known service the message is dropped quietly, so callers need no check
    // of their own.
    if (!transport_.IsOpen() || serviceEndpoint_.load() == 0) return;
    static thread_local std::mt19937 random{std::random_device{}()};
    int number = std::uniform_int_distribution<int>(100, 998)(random);
    // The current sessionMode travels with the request, so callers set it before they send.
    ServiceRequest request{sessionMode, localAddress, settings.localPort, payload};
    transport_.Send(ServiceEndpoint(), EncodeServiceRequest(settings.salt, number, request));
}

void TavikP2PNet::StartQuickMatch() {
    // Covers both 0, not connected, and -1, refused by the service.
    if (connected <= 0) {
        OnServiceFailure();
        return;
    }
    sessionMode = 0;
    quickMatchActive = true;
    SendHello();
}

// Starts or repeats the quick-match hello, unless a race runs or no quick match is active. Each
// hello begins with an empty list and without direct peers, so nothing of an earlier match is left
// when the service's answer fills them.
void TavikP2PNet::SendHello() {
    if (RaceState() != 0 || !quickMatchActive) return;
    directPeers = false;
    EnterStage(1);
    ClearPeers();
    peerInfoTable.clear();
    SendServiceMessage("000");
}

// Takes the session out of service and tells the player. The socket stays open, but started is
// false, so a later Connect goes through and its Disconnect closes the old socket.
void TavikP2PNet::OnServiceFailure() {
    connected = 0;
    EnterStage(0);
    started = false;
    quickMatchActive = false;
    ShowError("Error", kServiceFailure);
}

void TavikP2PNet::CreateRoom() {
    if (connected <= 0) {
        OnServiceFailure();
        return;
    }
    sessionMode = 1;
    NetRaceHooks::Current().ShowRoomCode({});
    NetRaceHooks::Current().RefreshRoomList();
    NetRaceHooks::Current().ZeroRoomCounters();
    // Stage 0 lets the coming "102" through; HandleRoomCreated moves on to 1, so a repeated "102"
    // is ignored.
    roomStage = 0;
    isRoomHost = true;
    peerInfoTable.clear();
    // The creation takes three steps: the service answers "100", this device sends "101A", and
    // "102" brings the code and address.
    SendServiceMessage("100");
}

void TavikP2PNet::JoinRoom(const std::string& typedCode) {
    if (connected <= 0) {
        OnServiceFailure();
        return;
    }
    std::string code = TrimRoomCode(typedCode);
    if (!IsJoinCodeShaped(code)) {
        ShowError("", Translated("^room_id") + " \n\n 12.123456");
        return;
    }
    sessionMode = 1;
    isRoomHost = false;
    // Remembered until the service answers. "110" counts just while a code is pending and clears
    // it, so a repeated or unasked "110" does not enter a room.
    pendingJoinCode_ = code;
    SendServiceMessage("110" + code);
}

// Enters the room at roomOwnerAddress as a guest. Returning to the same owner keeps the records
// and known names; another owner starts from an empty list. Either way the owner is peer 0, which
// the beacon and the check of "011" rely on.
void TavikP2PNet::EnterRoom() {
    bool sameRoom = !peers.empty() && peers[0].address == roomOwnerAddress;
    if (!sameRoom && !ParseAddressText(roomOwnerAddress)) {
        engine::log::Warn("net: no room to enter");
        ShowError("Error", Translated("^room_404"));
        return;
    }
    directPeers = true;
    sessionMode = 1;
    roomStage = 2;
    isRoomHost = false;
    handshakeTimer = 0;
    if (sameRoom) {
        for (std::size_t i = 0; i < peers.size(); ++i) {
            peers[i].status = 0;
            peers[i].score = 0;
            // Guests count as gone until the owner's next list names them again.
            if (i > 0) MarkPeerGone(static_cast<int>(i));
        }
    } else {
        NetRaceHooks::Current().ZeroRoomCounters();
        // Emptied before AddPeer, which would otherwise name the owner from info of an earlier
        // room.
        peerInfoTable.clear();
        ClearPeers();
        AddPeer(roomOwnerAddress);
    }
    handshakeTimer = 1;  // the first beacon goes on the next frame
    joinWait_ = 0;
    joinAnswered_ = false;
    NetRaceHooks::Current().ResetRoomRound();
}

// Empties the room down to this device, which is expected to be peer 0, and opens it for joiners
// at stage 1.
void TavikP2PNet::ResetRoomToSelf() {
    if (peers.empty()) {
        engine::log::Warn("net: no room of this device to return to");
        return;
    }
    // Copied, because ClearPeers destroys the record it comes from.
    std::string self = peers[0].address;
    sessionMode = 1;
    roomStage = 1;
    ClearPeers();
    directPeers = true;
    // Set before AddPeer, whose UpdatePeerName compares with ownIndex to choose the player's own
    // name.
    ownIndex = 0;
    AddPeer(self);
    listDirty += 1;
}

void TavikP2PNet::DrainServiceInbox() {
    auto datagrams = serviceInbox_.TakeAll();
    // Any datagram from the service counts as a sign of life, even one that turns out malformed.
    if (!datagrams.empty()) serviceSilence_ = 0;
    for (const auto& bytes : datagrams) {
        // The batch has already left the inbox, so stopping here discards the rest of it; it
        // belongs to a session that has just ended.
        if (!HandleServiceDatagram(bytes)) break;
    }
}

// Acts on one reply and returns false when the session is over and the rest of the batch must not
// be handled. Each answer is checked against the state that asked for it, so late or repeated
// datagrams have no effect in the wrong phase.
bool TavikP2PNet::HandleServiceDatagram(const std::string& bytes) {
    auto reply = ParseServiceReply(bytes);
    if (!reply) {
        engine::log::Warn("net: dropped a malformed service datagram of {} bytes", bytes.size());
        return true;
    }
    const std::string& code = reply->code;
    const std::string& payload = reply->payload;
    bool inHandshake = handshakeStage > 0 && quickMatchActive && sessionMode == 0;
    if (code == "000") return true;
    if (code == "-99") {
        OnServiceFailure();
        // Both are written after OnServiceFailure, which sets them to 0 and false. While started
        // is true, StepConnect turns down another Connect.
        connected = -1;
        started = true;
        return false;
    }
    if (code == "-98") {
        OnServiceFailure();
        return false;
    }
    if (code == "001") {
        // In stage 2 the "001A" is already out and StepHandshake repeats it, so a second "001"
        // needs no answer.
        if (inHandshake && handshakeStage != 2) {
            SendServiceMessage("001A");
            EnterStage(2);
        }
        return true;
    }
    if (code == "002") {
        if (inHandshake) EnterStage(3);
        return true;
    }
    if (code == "003" || code == "004") {
        // HandleMatch enters stage 0, so a second copy of the match answer ends here and does not
        // reset a match already set up.
        if (!inHandshake || RaceState() != 0) {
            engine::log::Warn("net: service {} outside the handshake ignored", code);
            return true;
        }
        HandleMatch(code, payload);
        // A bad match goes through OnServiceFailure, which clears started; the batch then stops.
        return started;
    }
    if (code == "100") {
        if (isRoomHost && sessionMode == 1) SendServiceMessage("101A");
        return true;
    }
    if (code == "102") {
        if (isRoomHost && sessionMode == 1 && roomStage == 0) HandleRoomCreated(payload);
        return true;
    }
    if (code == "103") {
        ShowError("Error", "Can't Create Room!");
        return true;
    }
    if (code == "110") {
        auto owner = ParseAddressText(payload);
        if (!owner || isRoomHost || sessionMode != 1 || pendingJoinCode_.empty()) {
            engine::log::Warn("net: service 110 ignored");
            return true;
        }
        roomOwnerAddress = owner->AddressText();
        lastRoomCode = pendingJoinCode_;
        pendingJoinCode_.clear();
        EnterRoom();
        return true;
    }
    if (code == "111") {
        pendingJoinCode_.clear();
        ShowError("Error", Translated("^room_404"));
        return true;
    }
    if (code == "112") {
        auto joiner = ParseAddressText(payload);
        // The joiner is not in peers yet, so the message goes by address with index -2. It opens
        // the path for the joiner's "010".
        if (joiner && isRoomHost && roomStage == 1) SendPeerMessage("000", -2, joiner->AddressText());
        return true;
    }
    engine::log::Warn("net: unknown service code {}", code);
    return true;
}

void TavikP2PNet::HandleMatch(const std::string& code, const std::string& payload) {
    EnterStage(0);
    // After "003" directPeers keeps the false from SendHello, and SendPeerMessage then sends
    // everything to the host.
    if (code == "004") directPeers = true;
    auto match = ParseMatch(payload);
    if (!match) {
        engine::log::Warn("msg from service 004 is bad");
        OnServiceFailure();
        return;
    }
    levelSeed = match->levelSeed;
    hostIndex = match->hostIndex;
    // Both indices are set before the peers are added, because naming a peer depends on ownIndex.
    ownIndex = match->ownIndex;
    ClearPeers();
    // ParseMatch lets no more than kMaxPeers through, so the emptied list has room for all and the
    // service's indices fit it.
    for (const auto& peer : match->peers) AddPeer(peer.AddressText());
    NetRaceHooks::Current().OnMatchStart();
}

// Sets up the new room with this device as peer 0 at the address the service reported, so that
// later peer lists show an address the guests can use. A bad payload leaves the stage at 0.
void TavikP2PNet::HandleRoomCreated(const std::string& payload) {
    auto room = ParseRoomCreated(payload);
    if (!room) {
        ShowError("Error", "Can't Create Room!");
        return;
    }
    NetRaceHooks::Current().ShowRoomCode(room->code);
    lastRoomCode = room->code;
    sessionMode = 1;
    roomStage = 1;
    ClearPeers();
    directPeers = true;
    ownIndex = 0;
    AddPeer(room->self.AddressText());
    listDirty += 1;
}

// ---- peers ----

void TavikP2PNet::SendTo(const Endpoint& to, const std::string& message) {
    transport_.Send(to, EncodePeerDatagram(settings.salt, message));
}

// Index -2 sends to the given address, -1 to every other present peer, and 0 or more to that one
// peer. An index outside the list is dropped quietly.
void TavikP2PNet::SendPeerMessage(const std::string& message, int index, const std::string& address) {
    if (!transport_.IsOpen()) return;
    if (index == -2) {
        if (auto to = ParseAddressText(address)) SendTo(*to, message);
        return;
    }
    // Without direct peers the host stands in for any target: with hostIndex 2, a message to -1
    // becomes one datagram to peer 2.
    if (!directPeers) index = hostIndex;
    if (index == -1) {
        for (std::size_t i = 0; i < peers.size(); ++i)
            if (static_cast<int>(i) != ownIndex && peers[i].Present()) SendTo(peerEndpoints_[i], message);
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= peers.size()) return;
    SendTo(peerEndpoints_[index], message);
}

void TavikP2PNet::SendPeerMessageNextFrame(const std::string& message, int index, const std::string& address) {
    // The index is looked up when the message goes out, so it means the place in the list at that
    // time.
    deferred_.push_back(DeferredSend{message, index, address});
}

// Appends a peer to both lists and returns its index, or -1 for a bad address or a full list. It
// does not look for duplicates; HandlePeerDatagram searches by endpoint before it adds.
int TavikP2PNet::AddPeer(const std::string& addressText) {
    auto endpoint = ParseAddressText(addressText);
    if (!endpoint || peers.size() >= kMaxPeers) return -1;
    P2PPeer peer;
    peer.index = static_cast<int>(peers.size());
    // Written anew from the parsed endpoint, so that addresses can be compared as text, as
    // EnterRoom and ApplyPeerList do.
    peer.address = endpoint->AddressText();
    peer.lastHeard = nowSeconds;
    peers.push_back(peer);
    peerEndpoints_.push_back(*endpoint);
    // Must follow the push, as it finds the record through its index.
    UpdatePeerName(peer.index);
    return peer.index;
}

void TavikP2PNet::AddPeerList(const std::string& text) {
    // Entries that AddPeer refuses are passed over, and the rest still get their turn.
    for (std::string_view entry : SplitFields(text, '|')) AddPeer(std::string(entry));
}

// Matches address and port together. Peers marked as gone are found too, because their records
// stay in the list.
int TavikP2PNet::FindPeerIndex(const Endpoint& endpoint) const {
    for (std::size_t i = 0; i < peerEndpoints_.size(); ++i)
        if (peerEndpoints_[i] == endpoint) return static_cast<int>(i);
    return -1;
}

void TavikP2PNet::ClearPeers() {
    // The figures go first, while the records that refer to them still exist.
    for (auto& peer : peers) ForgetFigure(peer);
    peers.clear();
    peerEndpoints_.clear();
}

void TavikP2PNet::UpdatePeerName(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= peers.size()) return;
    // A guest's ownIndex may still be 0 before the first list arrives. Index 0 is the owner there,
    // so it counts as remote and does not get this player's name.
    bool remote = i != ownIndex || (i == 0 && sessionMode != 0 && !isRoomHost);
    P2PPeer& peer = peers[i];
    if (remote) {
        auto known = peerInfoTable.find(peer.address);
        std::string info = known == peerInfoTable.end() ? "#" : known->second;
        // Full player info contains a comma; the bare "#" does not and becomes the placeholder
        // name.
        if (info.find(',') != std::string::npos) {
            SetPeerInfo(info, i);
            return;
        }
        peer.signedIn = 0;
        peer.name = info;
        return;
    }
    peer.name = CleanRemoteName(NetRaceHooks::Current().PlayerName());
    peer.signedIn = NetRaceHooks::Current().SignedIn() ? 1 : 0;
}

void TavikP2PNet::SetPeerInfo(const std::string& info, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= peers.size()) return;
    auto parsed = ParsePlayerInfo(info);
    if (!parsed) return;
    // Keyed by address and not by index, so the info survives when a list puts the peer in another
    // place. Text that cannot be parsed leaves the earlier info untouched.
    peerInfoTable[peers[i].address] = EncodePlayerInfo(*parsed);
    peers[i].signedIn = parsed->signedIn;
    peers[i].name = parsed->name;
}

std::string TavikP2PNet::OwnPlayerInfo() const {
    return EncodePlayerInfo(
        PlayerInfo{NetRaceHooks::Current().SignedIn() ? 1 : 0, NetRaceHooks::Current().PlayerName()});
}

void TavikP2PNet::SendPeerList(int i) {
    // A list goes out just from a host waiting in an open room; otherwise a bare "000" answers the
    // peer.
    if (!isRoomHost || RaceState() != 0 || roomStage != 1) {
        SendPeerMessage("000", i);
        return;
    }
    SendPeerMessage("011" + EncodePeerList(peerEndpoints_, i), i);
    if (i >= 0) listDirty += 1;
}

// A host still waiting in the room removes the record, which frees a place for another joiner. In
// all other cases the record stays and is marked, so that indices used by the race keep their
// meaning.
void TavikP2PNet::DropPeer(int i) {
    bool inRange = i >= 0 && static_cast<std::size_t>(i) < peers.size();
    if (RaceState() == 0 && sessionMode == 1 && isRoomHost) {
        if (!inRange || i == ownIndex) return;
        ForgetFigure(peers[i]);
        peers.erase(peers.begin() + i);
        // Erased at the same position as the peer, or later messages would reach the wrong device.
        peerEndpoints_.erase(peerEndpoints_.begin() + i);
        listDirty += 1;
        return;
    }
    if (inRange) MarkPeerGone(i);
}

void TavikP2PNet::MarkPeerGone(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= peers.size()) return;
    // PlayerListText leaves out statuses below -9, so -10 takes the peer off the shown list.
    peers[i].status = -10;
    ForgetFigure(peers[i]);
}

void TavikP2PNet::ForgetFigure(P2PPeer& peer) {
    if (auto* figure = peer.figure.Get()) engine::Destroy(figure);
    peer.figure.Reset();
}

bool TavikP2PNet::AcceptingJoiners() const {
    return sessionMode == 1 && TwoPlayerPlay() && isRoomHost && RaceState() == 0 && roomStage == 1;
}

void TavikP2PNet::DrainPeerInbox() {
    for (auto& datagram : peerInbox_.TakeAll()) HandlePeerDatagram(datagram.from, datagram.message);
}

void TavikP2PNet::HandlePeerDatagram(const Endpoint& from, const std::string& message) {
    // HandlePeerMessage cuts after three characters, and substr would throw on a shorter message.
    if (message.size() < 3) return;
    int index = FindPeerIndex(from);
    // A stranger gets in just with "010" and while the room accepts joiners; AddPeer still gives
    // -1 when it is full.
    if (index < 0 && AcceptingJoiners() && message.compare(0, 3, "010") == 0) index = AddPeer(from.AddressText());
    if (index < 0) return;  // a stranger, or the room is full
    peers[index].lastHeard = nowSeconds;
    HandlePeerMessage(index, from, message);
}

// Handles the codes that shape the room, "010", "011", "-10" and "000", and passes the rest to the
// race hook with the code still in front.
void TavikP2PNet::HandlePeerMessage(int index, const Endpoint& from, const std::string& message) {
    std::string code = message.substr(0, 3);
    std::string payload = message.substr(3);
    if (code == "010") {
        if (RaceState() == 0 && sessionMode == 1 && isRoomHost) {
            SetPeerInfo(payload, index);
            SendPeerList(index);
        } else {
            SendPeerMessage("000", index);
        }
        return;
    }
    if (code == "011") {
        // Only the room's owner, at the address the service named, may say who is in the room.
        bool fromOwner = index == 0 && from.AddressText() == roomOwnerAddress;
        if (fromOwner && sessionMode == 1 && !isRoomHost) ApplyPeerList(payload);
        return;
    }
    if (code == "-10") {
        DropPeer(index);
        return;
    }
    if (code == "000") return;  // opens the path; nothing to do
    NetRaceHooks::Current().OnPeerMessage(message, index);
}

// Brings the list into the owner's order by reusing records in place. With A, B, C here and A, C
// received, A stays, the second record becomes C, and the third is marked gone. Names follow the
// address, so C gets its name back from peerInfoTable.
void TavikP2PNet::ApplyPeerList(const std::string& payload) {
    auto entries = ParsePeerList(payload);
    std::size_t k = 0;
    for (const auto& entry : entries) {
        std::string address = entry.endpoint.AddressText();
        if (k < peers.size()) {
            if (peers[k].address != address) {
                // The place now belongs to another device, so the figure of the former one must
                // not stay with it.
                ForgetFigure(peers[k]);
                peerEndpoints_[k] = entry.endpoint;
                peers[k].index = static_cast<int>(k);
                peers[k].address = address;
                peers[k].name = "#";
            }
            // Also brings back a listed peer that EnterRoom or a "-10" had marked as gone.
            peers[k].status = 0;
        } else if (AddPeer(address) < 0) {
            // k does not advance, so later entries close up without a gap.
            continue;
        }
        if (entry.isAddressee) ownIndex = static_cast<int>(k);
        ++k;
    }
    // Names wait for a second pass, because ownIndex is settled after the whole list has been
    // read.
    for (std::size_t i = 0; i < peers.size(); ++i) {
        if (i < k)
            UpdatePeerName(static_cast<int>(i));
        else
            MarkPeerGone(static_cast<int>(i));
    }
    // Ends the wait for the owner in StepJoinBeacon, even if the list held no usable entry.
    joinAnswered_ = true;
    NetRaceHooks::Current().RefreshRoomList();
}

}  // namespace net

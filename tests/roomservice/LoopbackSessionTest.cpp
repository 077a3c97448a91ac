// Two game sessions against the room service on 127.0.0.1, with frame-stepped time: the quick-match handshake,
// rooms, and the ways a session fails and says so.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/net/NetMessageWindow.h"
#include "game/net/NetOverrides.h"
#include "game/net/NetRaceHooks.h"
#include "game/net/PeerWire.h"
#include "game/net/ServiceWire.h"
#include "game/net/TavikP2PNet.h"
#include "game/play/PlayerController.h"
#include "roomservice/RoomService.h"
#include "roomservice/ServiceLoop.h"
#include "support/EngineFixture.h"

using namespace net;
using namespace std::chrono_literals;

namespace {

// Both ends must hold the same salt, because the service drops a request whose digest doesn't
// match without replying.
const std::string kSalt = "abc123def45";
constexpr std::uint32_t kLoopback = 0x7f000001;

// Keeps the message texts in the order shown and drops the first argument of Show. Tests that
// compare the whole vector therefore also fail on an extra message.
struct RecordingWindow : NetMessageWindow {
    std::vector<std::string> texts;
    void Show(const std::string&, const std::string& text) override { texts.push_back(text); }
    int Count(const std::string& text) const { return static_cast<int>(std::count(texts.begin(), texts.end(), text)); }
};

// One instance serves every session of a test, so its counts are sums: a match between two
// sessions gives `matches == 2`, one from each.
struct RecordingRace : NetRaceHooks {
    int matches = 0;
    std::vector<std::string> codes;
    std::vector<std::string> peerMessages;
    void OnMatchStart() override { ++matches; }
    void OnPeerMessage(const std::string& m, int) override { peerMessages.push_back(m); }
    void ShowRoomCode(const std::string& code) override { codes.push_back(code); }
    void RefreshRoomList() override {}
    void ResetRoomRound() override {}
    void ZeroRoomCounters() override {}
    std::string PlayerName() const override { return "Tester"; }
    bool SignedIn() const override { return false; }
};

// The service of the tavik-roomservice executable, on its own thread.
struct RunningService {
    roomservice::RoomService service;
    roomservice::ServiceLoop loop;
    std::atomic<bool> stop{false};
    // Declared after the service, the loop and the stop flag. Members are built in declaration
    // order and the thread runs `loop` as soon as it is constructed, so those three must already
    // exist.
    std::thread thread;
    std::string error;

    // Asks for port 0 so that the system picks an unused one; tests read it back through Port().
    // Log lines are discarded.
    explicit RunningService(roomservice::Limits limits = {}, std::string salt = kSalt)
        : service(std::move(salt), limits, 99, [](const std::string&) {}),
          loop(Endpoint{kLoopback, 0}, service, &error),
          thread([this] { loop.Run(stop); }) {}
    ~RunningService() {
        // The flag has to be set before the join, or the join would wait on a loop that nobody
        // told to end. Destroying a thread that is still joinable would terminate the test
        // program.
        stop = true;
        thread.join();
    }
    int Port() const { return loop.Local().port; }
};

int FreePort() {
    // Binding to port 0 makes the system choose an unused port. The probe goes out of scope on
    // return, so it no longer holds the port when a session binds it.
    UdpSocket probe(kLoopback, 0, nullptr);
    return probe.Local().port;
}

// Sessions advance only when a test steps frames on its own thread, while a RunningService answers
// from another thread in real time. Waiting therefore goes through StepUntil, which does both.
class LoopbackSession : public EngineTest {
protected:
    RecordingWindow window;
    RecordingRace race;

    void SetUp() override {
        EngineTest::SetUp();
        NetMessageWindow::Set(&window);
        NetRaceHooks::Set(&race);
        auto& round = engine::CreateObject("PlayerController").AddComponent<PlayerController>();
        round.SetEnabled(false);
        round.versusMode = 1;
    }
    void TearDown() override {
        // The hooks point at members of this fixture, which die with the test, so they are cleared
        // before the base class tears down the engine.
        NetMessageWindow::Set(nullptr);
        NetRaceHooks::Set(nullptr);
        EngineTest::TearDown();
    }

    // Creates a configured session but doesn't connect it. A `localPort` of 0 means any free port;
    // the number chosen stays in `settings.localPort`, where tests read it to build the expected
    // peer addresses.
    TavikP2PNet& Session(int servicePort, int localPort = 0) {
        auto& net = engine::CreateObject("TavikP2PNet").AddComponent<TavikP2PNet>();
        net.settings.salt = kSalt;
        net.settings.serviceHost = "127.0.0.1";
        net.settings.servicePort = servicePort;
        net.settings.localPort = localPort ? localPort : FreePort();
        return net;
    }

    // Steps frames of `dt` (sleeping a little between them so datagrams can travel) until `done` or `limit`.
    bool StepUntil(const std::function<bool()>& done, int limit = 400, float dt = 1.0f / 60.0f) {
        // `done` is asked before each frame, so it may also do work such as reading a socket. With
        // a `done` that stays false this is a plain wait: 98 frames of 0.1 s advance the game by
        // 9.8 s in roughly 0.1 s of sleeping.
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1, dt);
            std::this_thread::sleep_for(1ms);
        }
        // Asked once more, so a condition met by the very last frame still counts. After an early
        // exit this is a second call in a row, which `done` has to tolerate.
        return done();
    }

    void Connect(TavikP2PNet& net) {
        net.Connect();
        // Connecting takes frames, so the result is polled. A failed ASSERT here leaves only this
        // helper; the calling test is marked failed but goes on.
        ASSERT_TRUE(StepUntil([&] { return net.connected == 1; })) << "connect";
    }
};

}  // namespace

TEST_F(LoopbackSession, QuickMatchPairsTwoSessionsThroughTheHandshake) {
    RunningService service;
    ASSERT_TRUE(service.loop.IsOpen()) << service.error;
    auto& a = Session(service.Port());
    auto& b = Session(service.Port());
    Connect(a);
    Connect(b);

    a.StartQuickMatch();  // hello
    EXPECT_EQ(a.handshakeStage, 1);
    std::vector<int> stagesOfA{a.handshakeStage};
    ASSERT_TRUE(StepUntil([&] {
        // Records changes only: stages seen as 1, 1, 2, 2, 3 are stored as 1, 2, 3.
        if (stagesOfA.back() != a.handshakeStage) stagesOfA.push_back(a.handshakeStage);
        return a.handshakeStage == 3;
    }));
    EXPECT_EQ(stagesOfA, (std::vector<int>{1, 2, 3}));  // "001" answered with "001A", then "002"

    // Started only once `a` is waiting at stage 3, which fixes the order of the pair: `a` gets
    // index 0 and hosts, `b` gets index 1.
    b.StartQuickMatch();
    ASSERT_TRUE(StepUntil([&] { return race.matches == 2; }));  // "004" to both
    EXPECT_EQ(a.handshakeStage, 0);
    EXPECT_EQ(b.handshakeStage, 0);
    EXPECT_TRUE(a.directPeers);
    EXPECT_EQ(a.hostIndex, 0);
    EXPECT_EQ(b.hostIndex, 0);
    EXPECT_EQ(a.ownIndex, 0);
    EXPECT_EQ(b.ownIndex, 1);
    // The seed's value isn't fixed, but both sides must get the same one.
    EXPECT_EQ(a.levelSeed, b.levelSeed);
    ASSERT_EQ(a.peers.size(), 2u);
    EXPECT_EQ(a.peers[0].address, "127.0.0.1," + std::to_string(a.settings.localPort));
    EXPECT_EQ(a.peers[1].address, "127.0.0.1," + std::to_string(b.settings.localPort));
    EXPECT_TRUE(window.texts.empty());

    // The two now talk directly: a tagged message from the host reaches the other's race.
    a.SendPeerMessage("105hello", 1);
    ASSERT_TRUE(StepUntil([&] { return !race.peerMessages.empty(); }));
    // The tag is still in front of the text when the race receives it.
    EXPECT_EQ(race.peerMessages[0], "105hello");
}

TEST_F(LoopbackSession, SilentServiceFailsTheHandshakeAfterTenSecondsOfFiveHellos) {
    UdpSocket silent(kLoopback, 0, nullptr);  // answers nothing
    auto& a = Session(silent.Local().port);
    Connect(a);
    a.StartQuickMatch();
    std::string buffer(1024, '\0');
    int hellos = 0;
    // Drains whatever has queued on the socket and adds it to the running total, so a later call
    // counts only new datagrams. The payload is the last field of a request, hence the test on the
    // ending.
    auto countHellos = [&] {
        std::size_t length;
        Endpoint from;
        while (silent.ReceiveFrom(buffer, length, from) == UdpSocket::ReceiveResult::Datagram)
            hellos += buffer.substr(0, length).ends_with("&000");
    };
    StepUntil([] { return false; }, 98, 0.1f);  // 9.8 s
    countHellos();
    EXPECT_EQ(hellos, 5);  // at 0, 2, 4, 6 and 8 s
    EXPECT_TRUE(window.texts.empty());
    // Five more frames carry the time from 9.8 s to at most 10.3 s, across the ten-second limit.
    StepUntil([&] { return !window.texts.empty(); }, 5, 0.1f);
    EXPECT_EQ(window.Count("Service is 404!"), 1);
    EXPECT_EQ(a.handshakeStage, 0);
    EXPECT_FALSE(a.started);
    EXPECT_FALSE(a.quickMatchActive);
    countHellos();
    // Still five: giving up at 10 s doesn't send a sixth hello.
    EXPECT_EQ(hellos, 5);
}

TEST_F(LoopbackSession, FullServiceRefusesForNowAndTheNextConnectWorks) {
    roomservice::Limits full;
    // With no waiting places at all, the very first hello is refused.
    full.maxWaiting = 0;
    RunningService service(full);
    auto& a = Session(service.Port());
    Connect(a);
    a.StartQuickMatch();
    ASSERT_TRUE(StepUntil([&] { return !window.texts.empty(); }));  // "-98"
    EXPECT_EQ(window.texts, (std::vector<std::string>{"Service is 404!"}));
    // Back to 0, not the -1 of a refusal for good, so connecting again is possible.
    EXPECT_EQ(a.connected, 0);
    EXPECT_FALSE(a.started);
    Connect(a);  // a refusal for now does not block the next attempt
    EXPECT_TRUE(a.started);
}

TEST_F(LoopbackSession, RefusalForGoodBlocksEveryLaterAttempt) {
    UdpSocket refusing(kLoopback, 0, nullptr);
    auto& a = Session(refusing.Local().port);
    Connect(a);
    a.StartQuickMatch();
    std::string buffer(1024, '\0');
    // The test plays the service inside the condition: each step answers one waiting datagram with
    // "-99" until the session has taken the refusal in.
    ASSERT_TRUE(StepUntil([&] {
        std::size_t length;
        Endpoint from;
        if (refusing.ReceiveFrom(buffer, length, from) == UdpSocket::ReceiveResult::Datagram)
            refusing.SendTo(from, "-99");
        return a.connected == -1;
    }));
    EXPECT_TRUE(a.started);
    EXPECT_EQ(window.Count("Service is 404!"), 1);
    a.Connect();
    // Waits for the attempt to end either way; the next line checks that it left the refusal in
    // place.
    StepUntil([&] { return !a.Connecting(); });
    EXPECT_EQ(a.connected, -1);
    a.CreateRoom();
    a.JoinRoom("12.123456");
    a.StartQuickMatch();
    // One message from the refusal itself and three more over the calls above.
    EXPECT_EQ(window.Count("Service is 404!"), 4);
}

TEST_F(LoopbackSession, RoomIsCreatedJoinedAndListsBothPlayers) {
    RunningService service;
    auto& owner = Session(service.Port());
    auto& joiner = Session(service.Port());
    Connect(owner);
    Connect(joiner);

    owner.CreateRoom();  // "100" -> "102"
    ASSERT_TRUE(StepUntil([&] { return owner.roomStage == 1; }));
    ASSERT_EQ(race.codes.size(), 2u);  // cleared, then the code
    std::string code = race.codes.back();
    // Two digits, a dot and six digits, as in "12.123456".
    EXPECT_EQ(code.size(), 9u);
    ASSERT_EQ(owner.peers.size(), 1u);
    EXPECT_EQ(owner.peers[0].name, "Tester");

    joiner.JoinRoom(".5");  // refused before anything is sent
    // Checked without stepping a frame, so the message must come from JoinRoom itself.
    ASSERT_EQ(window.texts.size(), 1u);
    EXPECT_NE(window.texts[0].find("12.123456"), std::string::npos);
    joiner.JoinRoom("99.000000");  // "111"
    ASSERT_TRUE(StepUntil([&] { return window.texts.size() == 2; }));
    EXPECT_EQ(window.texts[1], "^room_404");  // the key, with no translation table loaded
    EXPECT_EQ(joiner.roomStage, 0);

    joiner.JoinRoom(" " + code + " ");  // "110" to the joiner, "112" to the owner
    // The two lists are filled by separate messages, so both are awaited. In each, the owner is
    // entry 0 and the joiner entry 1.
    ASSERT_TRUE(StepUntil([&] { return owner.peers.size() == 2 && joiner.peers.size() == 2; }));
    EXPECT_EQ(joiner.lastRoomCode, code);
    EXPECT_EQ(joiner.roomStage, 2);
    EXPECT_EQ(joiner.ownIndex, 1);
    EXPECT_EQ(joiner.roomOwnerAddress, owner.peers[0].address);
    EXPECT_EQ(owner.peers[1].address, joiner.peers[1].address);
    EXPECT_EQ(owner.peers[1].name, "Tester");
    // Still the two messages from the failed attempts; the successful join adds none.
    EXPECT_EQ(window.texts.size(), 2u);
}

TEST_F(LoopbackSession, RoomOwnerWhoNeverAnswersEndsTheJoinWithinTenSeconds) {
    RunningService service;
    auto& owner = Session(service.Port());
    auto& joiner = Session(service.Port());
    Connect(owner);
    Connect(joiner);
    owner.CreateRoom();
    ASSERT_TRUE(StepUntil([&] { return owner.roomStage == 1; }));
    std::string code = race.codes.back();
    int ownerPort = owner.settings.localPort;
    owner.Disconnect();  // the owner's game is gone
    // Takes over the owner's port, so the joiner's datagrams arrive at an open socket that never
    // replies. With the port closed, the system could report it unreachable instead of staying
    // silent.
    UdpSocket deaf(0, static_cast<std::uint16_t>(ownerPort), nullptr);
    joiner.JoinRoom(code);
    // The service still knows the room, so its answer alone brings the joiner to stage 2; only the
    // owner's part is missing.
    ASSERT_TRUE(StepUntil([&] { return joiner.roomStage == 2; }));
    // Up to 12 s of game time, enough to pass a ten-second limit.
    StepUntil([&] { return !window.texts.empty(); }, 120, 0.1f);
    EXPECT_EQ(window.texts, (std::vector<std::string>{"^room_404"}));
    EXPECT_EQ(joiner.roomStage, 0);
}

TEST_F(LoopbackSession, DisconnectFreesThePortForTheNextConnect) {
    RunningService service;
    int port = FreePort();
    auto& a = Session(service.Port(), port);
    Connect(a);
    EXPECT_EQ(a.BoundEndpoint().port, port);
    auto before = std::chrono::steady_clock::now();
    a.Disconnect();
    // Measured on the real clock, since Disconnect runs outside the stepped frames and a slow one
    // would stall the game.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 200ms);
    EXPECT_EQ(a.connected, 0);
    Connect(a);
    EXPECT_EQ(a.BoundEndpoint().port, port);
    a.Connect();  // connected already: nothing happens
    Frames(3);
    EXPECT_EQ(a.BoundEndpoint().port, port);
    EXPECT_TRUE(window.texts.empty());
}

TEST_F(LoopbackSession, CommandLineOverridesNameTheServiceAndThePort) {
    RunningService service;
    int port = FreePort();
    // Must be set before the component is created: the overrides are cleared right after that, yet
    // the session keeps them. Session() isn't used here because it would write its own host and
    // ports over them.
    SetNetOverrides(NetOverrides{HostPort{"127.0.0.1", service.Port()}, port});
    auto& net = engine::CreateObject("TavikP2PNet").AddComponent<TavikP2PNet>();
    SetNetOverrides({});
    net.settings.salt = kSalt;
    EXPECT_EQ(net.settings.servicePort, service.Port());
    Connect(net);
    EXPECT_EQ(net.BoundEndpoint().port, port);
    EXPECT_EQ(net.ServiceEndpoint(), (Endpoint{kLoopback, static_cast<std::uint16_t>(service.Port())}));
}

namespace {

// A service played by the test: it reads what the session sent and answers what the test says.
struct ScriptedService {
    UdpSocket socket{kLoopback, 0, nullptr};
    std::string buffer = std::string(1024, '\0');
    // The sender of the last datagram read. Answer sends there, so Read must have received
    // something first.
    Endpoint client;
    std::vector<std::string> payloads;  // what the session asked, without digest and body fields

    void Read() {
        std::size_t length;
        Endpoint from;
        while (socket.ReceiveFrom(buffer, length, from) == UdpSocket::ReceiveResult::Datagram) {
            client = from;
            std::string bytes = buffer.substr(0, length);
            // Keeps what follows the last '&', so "...&000" gives "000". Without any '&', `rfind`
            // returns npos, npos + 1 wraps to 0 and the whole datagram is kept.
            payloads.push_back(bytes.substr(bytes.rfind('&') + 1));
        }
    }
    void Answer(const std::string& reply) const { socket.SendTo(client, reply); }
    int Count(const std::string& payload) const {
        return static_cast<int>(std::count(payloads.begin(), payloads.end(), payload));
    }
};

}  // namespace

TEST_F(LoopbackSession, ServiceRepliesAreCheckedAgainstTheHandshake) {
    ScriptedService service;
    auto& a = Session(service.socket.Local().port);
    Connect(a);
    a.StartQuickMatch();
    ASSERT_TRUE(StepUntil([&] {
        service.Read();
        return service.Count("000") == 1;
    }));
    // After the tag "004" come four fields separated by '&': two indices, the seed and the peer
    // list, whose entry ends in '|'.
    service.Answer("0040&0&seed&127.0.0.1,5000|");  // while in stage 1 this is a match of one: accepted
    ASSERT_TRUE(StepUntil([&] { return race.matches == 1; }));
    EXPECT_EQ(a.handshakeStage, 0);
    service.Answer("0040&0&seed&127.0.0.1,5000|");  // outside the handshake: ignored
    service.Answer("001");                          // likewise
    // Gives both stray replies twenty frames to arrive; checking at once would pass without
    // testing anything.
    StepUntil([] { return false; }, 20);
    EXPECT_EQ(race.matches, 1);
    EXPECT_EQ(a.handshakeStage, 0);

    a.StartQuickMatch();
    service.Answer("001");
    service.Answer("001");  // twice: acknowledged once
    StepUntil([] { return false; }, 30);
    service.Read();
    // Nothing was read since the first hello, so this count also shows that the stray "001" sent
    // outside the handshake got no acknowledgement.
    EXPECT_EQ(service.Count("001A"), 1);
    EXPECT_EQ(a.handshakeStage, 2);

    engine::log::ScopedLogCapture log;
    // The peer list is absent. A malformed match ends the connection instead of starting a race.
    service.Answer("0040&1&seed");  // three fields
    ASSERT_TRUE(StepUntil([&] { return !window.texts.empty(); }));
    EXPECT_TRUE(log.Contains("msg from service 004 is bad"));
    EXPECT_EQ(window.texts, (std::vector<std::string>{"Service is 404!"}));
    EXPECT_EQ(a.connected, 0);
    EXPECT_EQ(race.matches, 1);
}

TEST_F(LoopbackSession, RoomCreatedWithTooFewFieldsCannotBeCreated) {
    ScriptedService service;
    auto& a = Session(service.socket.Local().port);
    Connect(a);
    a.CreateRoom();
    ASSERT_TRUE(StepUntil([&] {
        service.Read();
        return service.Count("100") == 1;
    }));
    // The tag "102" runs straight into the code "12.123456"; the address that follows has no port.
    service.Answer("10212.123456,127.0.0.1");
    ASSERT_TRUE(StepUntil([&] { return !window.texts.empty(); }));
    EXPECT_EQ(window.texts, (std::vector<std::string>{"Can't Create Room!"}));
    EXPECT_EQ(a.roomStage, 0);
    a.ResetRoomToSelf();  // no room: nothing happens
    a.EnterRoom();        // no owner known: says so
    EXPECT_TRUE(a.peers.empty());
    EXPECT_EQ(window.texts.back(), "^room_404");
}

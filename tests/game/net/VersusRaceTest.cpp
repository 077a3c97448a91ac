// The race with frame-stepped time, on a session without a socket (what it sends goes nowhere): the count-down
// and the start clock, position updates in sequence order, the rematch's seed, and timed sends that die with
// their match.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/store/Settings.h"
#include "engine/ui/InputField.h"
#include "game/net/ClassWideState.h"
#include "game/net/NetMessageWindow.h"
#include "game/net/PlayerP2PNet.h"
#include "game/net/TavikP2PNet.h"
#include "game/play/PlayerController.h"
#include "support/EngineFixture.h"

using namespace net;

namespace {

struct SilentWindow : NetMessageWindow {
    void Show(const std::string&, const std::string&) override {}
};

class VersusRace : public EngineTest {
protected:
    SilentWindow window;
    TavikP2PNet* session = nullptr;
    PlayerP2PNet* race = nullptr;
    engine::SceneObject* level = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        ResetClassWideState();
        NetMessageWindow::Set(&window);
        auto& round = engine::CreateObject("PlayerController").AddComponent<PlayerController>();
        round.SetEnabled(false);
        round.versusMode = 1;
        level = &engine::CreateObject("LevelRoot");
        round.levelParent = level;
        auto& versus = engine::CreateObject("Versus");
        session = &versus.AddComponent<TavikP2PNet>();
        race = &versus.AddComponent<PlayerP2PNet>();
        session->AddPeer("127.0.0.1,5000");
        session->AddPeer("127.0.0.1,5001");
    }
    void TearDown() override {
        ResetClassWideState();
        EngineTest::TearDown();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 50.0f + 0.5f), 0.02f); }
    void FromPeer(int index, const std::string& message) { race->HandlePeerMessage(message, index); }
    glm::vec3 FigureAt(int index) { return session->peers[index].figure->transform().LocalPosition(); }
};

}  // namespace

TEST_F(VersusRace, AMatchCountsDownThreeSecondsAndBegins) {
    session->ownIndex = 1;
    race->StartMatch();
    EXPECT_EQ(PlayerP2PNet::raceState, 5.0f);
    Seconds(1.0f);
    EXPECT_NEAR(PlayerP2PNet::raceState, 4.0f, 0.05f);
    race->StartMatch();  // a second start while one runs changes nothing
    EXPECT_NEAR(PlayerP2PNet::raceState, 4.0f, 0.05f);
    Seconds(2.1f);
    EXPECT_EQ(PlayerP2PNet::raceState, 1.0f);
    for (const auto& peer : session->peers) EXPECT_EQ(peer.status, 1);
}

TEST_F(VersusRace, TheStartClockComesOnlyFromPeerZeroWhileCountingDown) {
    session->ownIndex = 1;
    race->StartMatch();
    Seconds(0.5f);
    FromPeer(1, "0020.00000,1.00000");  // not from peer 0: ignored
    EXPECT_EQ(race->synced, 0.0f);
    FromPeer(0, "002nan,1");  // not a number: ignored
    EXPECT_EQ(race->synced, 0.0f);
    double now = engine::Time::Now();
    FromPeer(0, "002" + WireFixed5(now) + ",99");  // the remaining time is held to 3 s
    EXPECT_EQ(race->synced, 1.0f);
    EXPECT_NEAR(PlayerP2PNet::raceState, 5.0f, 0.01f);
    FromPeer(0, "002" + WireFixed5(now) + ",0.5");  // once synced, later answers change nothing
    EXPECT_NEAR(PlayerP2PNet::raceState, 5.0f, 0.01f);
    Seconds(3.1f);
    EXPECT_EQ(PlayerP2PNet::raceState, 1.0f);
    FromPeer(0, "002" + WireFixed5(engine::Time::Now()) + ",2");  // racing: no clock is taken
    EXPECT_EQ(PlayerP2PNet::raceState, 1.0f);
}

TEST_F(VersusRace, PositionsApplyInSequenceOrderAndTheFirstPlacesTheFigureDirectly) {
    session->ownIndex = 0;
    race->StartMatch();
    Seconds(3.1f);
    ASSERT_EQ(PlayerP2PNet::raceState, 1.0f);
    FromPeer(1, "1001000");  // no such stick: the figure shows stick 0
    ASSERT_TRUE(session->peers[1].figure);
    EXPECT_EQ(session->peers[1].figure->Parent(), level);
    double t = engine::Time::Now();
    FromPeer(1, "120" + EncodePosition({1.0f, 90.0f, 5.0f, 4, t}));
    EXPECT_EQ(FigureAt(1), glm::vec3(1.0f, 0.0f, 5.0f));                   // the first update: at once
    FromPeer(1, "120" + EncodePosition({3.0f, 0.0f, 9.0f, 3, t + 0.05}));  // older: ignored
    FromPeer(1, "120" + EncodePosition({3.0f, 0.0f, 9.0f, 4, t + 0.05}));  // the same number: ignored
    EXPECT_EQ(FigureAt(1), glm::vec3(1.0f, 0.0f, 5.0f));
    FromPeer(1, "120" + EncodePosition({2.0f, 90.0f, 7.0f, 5, t + 0.1}));  // moves there in 0.1 s
    EXPECT_EQ(FigureAt(1), glm::vec3(1.0f, 0.0f, 5.0f));
    Seconds(0.2f);
    EXPECT_NEAR(FigureAt(1).z, 7.0f, 1e-4f);
    FromPeer(1, "120nan_0_1_6_1_");
    FromPeer(1, "1201e9_0_8_6_" + WireNumber(t + 0.2) + "_");  // held to the lane
    Seconds(0.3f);
    EXPECT_NEAR(FigureAt(1).x, race->lane.halfWidth, 1e-4f);
    EXPECT_EQ(session->peers[1].lastSeq, 6);
    // A figure that is gone is asked for again instead of moved.
    session->MarkPeerGone(1);
    Frames(1);
    EXPECT_FALSE(session->peers[1].figure);
    EXPECT_EQ(level->ChildCount(), 0);
}

TEST_F(VersusRace, TheDeviceAtIndexZeroPicksTheRematchSeedAndTheOtherWaitsForIt) {
    for (int own : {0, 1}) {
        SCOPED_TRACE(own);
        session->ownIndex = own;
        session->levelSeed = "1";
        PlayerP2PNet::raceState = 0;
        FromPeer(1 - own, "190A");  // not waiting for a rematch: ignored
        EXPECT_EQ(PlayerP2PNet::raceState, 0.0f);
        PlayerP2PNet::raceState = 10;
        FromPeer(1 - own, "190A");
        if (own == 0) {
            EXPECT_EQ(PlayerP2PNet::raceState, 5.0f);  // picked a seed and started
            EXPECT_NE(session->levelSeed, "1");
            EXPECT_EQ(PlayerController::Instance->levelSeedText, session->levelSeed);
        } else {
            EXPECT_EQ(PlayerP2PNet::raceState, 10.0f);  // still waiting for peer 0's seed
            FromPeer(0, "190-5");                       // no seed
            FromPeer(0, "190987654321");                // out of range
            EXPECT_EQ(PlayerP2PNet::raceState, 10.0f);
            FromPeer(0, "190424242");
            EXPECT_EQ(PlayerP2PNet::raceState, 5.0f);
            EXPECT_EQ(session->levelSeed, "424242");
        }
        race->StopRace();
    }
}

TEST_F(VersusRace, ARematchNobodyAnswersFallsBackToANewQuickMatch) {
    session->ownIndex = 0;
    PlayerP2PNet::raceState = 10;
    Seconds(1.9f);
    EXPECT_GT(PlayerP2PNet::raceState, 8.0f);
    Seconds(0.2f);
    EXPECT_EQ(PlayerP2PNet::raceState, 0.0f);
    EXPECT_TRUE(session->peers.empty());
}

TEST_F(VersusRace, TimedSendsDieWithTheirMatch) {
    session->ownIndex = 1;
    race->StartMatch();
    int generation = race->Generation();
    EXPECT_GT(race->PendingTimers(), 0u);
    race->StopRace();
    EXPECT_EQ(race->PendingTimers(), 0u);
    EXPECT_NE(race->Generation(), generation);
    EXPECT_EQ(PlayerP2PNet::raceState, 0.0f);
}

TEST_F(VersusRace, AnOpponentSilentForTenSecondsCountsAsGone) {
    session->ownIndex = 0;
    race->StartMatch();
    Seconds(3.1f);
    ASSERT_EQ(PlayerP2PNet::raceState, 1.0f);
    TavikP2PNet::nowSeconds = session->peers[1].lastHeard + 9;
    race->Step(0.02f);
    EXPECT_EQ(session->peers[1].status, 1);
    TavikP2PNet::nowSeconds = session->peers[1].lastHeard + 10;
    race->Step(0.02f);
    EXPECT_EQ(session->peers[1].status, -10);
    EXPECT_EQ(race->won, 1);
}

TEST_F(VersusRace, AResultAppliesOnceAndLateCopiesChangeNothing) {
    session->ownIndex = 0;
    race->StartMatch();
    Seconds(3.1f);
    FromPeer(1, "0980");  // the other lost
    EXPECT_EQ(race->won, 1);
    EXPECT_EQ(session->peers[1].status, -1);
    FromPeer(1, "0990");  // a stray claim after the loss changes nothing
    EXPECT_EQ(race->won, 1);
    EXPECT_EQ(session->peers[1].status, -1);
    PlayerP2PNet::raceState = 5;  // the next match counts down
    session->peers[1].status = 1;
    FromPeer(1, "0980");  // a late copy of the old result
    EXPECT_EQ(session->peers[1].status, 1);
}

TEST_F(VersusRace, TheNameFieldStartsWithTheStoredNameAndATypedNameIsCutAndSaved) {
    engine::Settings::SetString(PlayerP2PNet::kUserNameKey, "Zoe");
    auto& field = engine::CreateObject("NameField").AddComponent<engine::ui::InputField>();
    race->nameField = &field;
    race->Start();
    EXPECT_EQ(field.Text(), "Zoe");
    race->CreateRoom();  // not connected: it says so, and the name stays as it was
    EXPECT_EQ(engine::Settings::GetString(PlayerP2PNet::kUserNameKey), "Zoe");
    EXPECT_EQ(race->PlayerName(), "Zoe");
    field.SetText("Zed<b>|abcdefghijk");
    race->CreateRoom();
    EXPECT_EQ(engine::Settings::GetString(PlayerP2PNet::kUserNameKey), "Zed<b>|abcdefgh");
    EXPECT_EQ(race->PlayerName(), "Zed b  abcdefgh");
}

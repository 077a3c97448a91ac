#pragma once
// The race between devices and its screen in the main scene. It starts a match on the level seed the room
// service or the room's host gave, takes the start clock from peer 0, streams this player's position and score,
// moves the other players' figures, decides winner and loser, and runs the rematch. It is what the session
// (NetRaceHooks), the round (VersusRace) and the main scene's buttons (VersusSession) reach; it installs itself
// behind all three while it lives.
//
// Timed sends of a match ("001", "003", "100", "200" and the result) belong to the match generation they were
// made in; leaving, a reset and a new match start a new generation, and older ones are dropped unsent.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/net/NetRaceHooks.h"
#include "game/net/P2PPeer.h"
#include "game/net/RaceWire.h"
#include "game/play/VersusRace.h"
#include "game/screens/VersusSession.h"

namespace engine::ui {
class InputField;
class TextLabel;
}  // namespace engine::ui

namespace net {

class PlayerP2PNet;
class TavikP2PNet;

struct PlayerP2PNetStatics {
    engine::Ref<PlayerP2PNet> instance;
    // 0 idle or in the lobby; 1 racing; 2 start now; above 2 up to 8: seconds until the start plus 2; above 8:
    // waiting for a rematch answer.
    float raceState = 0;
    bool operator==(const PlayerP2PNetStatics&) const = default;
};

class PlayerP2PNet : public engine::Component, public NetRaceHooks, public Qarv::VersusRace, public VersusSession {
    static inline PlayerP2PNetStatics statics_;

public:
    static inline engine::Ref<PlayerP2PNet>& instance = statics_.instance;
    static inline float& raceState = statics_.raceState;
    static void ResetStatics() { statics_ = PlayerP2PNetStatics{}; }
    static const PlayerP2PNetStatics& Statics() { return statics_; }

    static constexpr const char* kUserNameKey = "P2PUserName";
    static constexpr float kStreamStep = 0.05f;
    static constexpr float kStartDelay = 3.0f;
    static constexpr float kRematchWait = 2.0f;
    static constexpr float kOpponentSilence = 10.0f;
    static constexpr int kResultRepeats = 3;
    static constexpr float kResultRepeatStep = 0.45f;
    static constexpr std::int64_t kRematchHeardSeconds = 30;
    static constexpr int kSeedLimit = 987654321;
    static constexpr float kFigureSpeed = 5.0f;

    // --- the race ---
    int opponentScore = 0;
    int won = 0;
    float streamTimer = 0;
    std::int64_t streamSeq = 0;
    int rounds = 0;
    int wins = 0;
    double startTime = 0;
    float synced = 0;
    int leadMargin = 3;
    std::vector<P2PPeer> sortedPeers;
    LaneBounds lane;

    // --- the screen (set by the scene) ---
    engine::Ref<engine::SceneObject> lobbyPanel;
    engine::Ref<engine::SceneObject> waitingPanel;
    engine::Ref<engine::SceneObject> roomPanel;
    engine::Ref<engine::SceneObject> quickMatchPanel;
    engine::Ref<engine::ui::TextLabel> opponentScoreLabel;
    engine::Ref<engine::ui::TextLabel> ownScoreLabel;
    engine::Ref<engine::ui::TextLabel> resultLabel;
    engine::Ref<engine::ui::TextLabel> playerListLabel;
    engine::Ref<engine::ui::InputField> nameField;
    engine::Ref<engine::ui::TextLabel> roomCodeLabel;
    engine::Ref<engine::ui::TextLabel> roomListLabel;
    engine::Ref<engine::ui::InputField> roomCodeField;
    engine::Ref<engine::ui::TextLabel> roomCountLabel;
    engine::Ref<engine::ui::TextLabel> waitingLabel;
    glm::vec4 winColor{1.0f, 0.85f, 0.1f, 1.0f};
    glm::vec4 loseColor{0.9f, 0.2f, 0.2f, 1.0f};

    void Awake() override;
    // The name field shows the stored name from the start, so whatever is sent or saved is the player's.
    void Start() override { LoadPlayerName(); }
    void Update() override;
    void OnDestroy() override;
    // One frame of the race with the frame's time; Update calls it.
    void Step(float dt);

    // --- the round and the panels ask (VersusRace) ---
    float RaceState() const override { return raceState; }
    bool RaceWon() const override { return won == 1; }
    void ShowMatchResult() override;
    int SessionConnected() const override;
    int RoomRounds() const override { return rounds; }
    int RoomWins() const override { return wins; }
    int LeadMargin() const override { return leadMargin; }
    void StartLobby(engine::Component& host) override;
    void LoadPlayerName() override;

    // --- the session hands over (NetRaceHooks) ---
    void OnMatchStart() override { StartMatch(); }
    void OnPeerMessage(const std::string& message, int peerIndex) override;
    void ShowRoomCode(const std::string& code) override;
    void RefreshRoomList() override;
    void ResetRoomRound() override;
    void ZeroRoomCounters() override;
    std::string PlayerName() const override;
    bool SignedIn() const override;

    // --- the buttons ask (VersusSession) ---
    void StopRace() override;
    void ResetVersusRound() override;
    int SessionMode() const override;
    void SetSessionMode(int mode) override;
    bool HostsRoom() const override;
    int PeerCount() const override;
    void ResetRoomToSelf() override;
    void EnterRoom() override;
    void SendPeerMessageNextFrame(const std::string& message, int peerIndex, const std::string& address) override;
    std::string RoomText() const override;
    void ShowRoomText(const std::string& text) override;
    void CreateRoom() override;
    void JoinRoom() override;
    void ShareRoomInvite() override;
    void StartMatchIfPeers() override;

    // --- the race's steps ---
    void StartMatch();
    void StartRoomMatch();
    void JoinerStartMatch(const std::string& seed);
    void ResetPeersForRace();
    void BeginRace();
    void EvaluateRace();
    void FinishRace();
    void ReportRaceScore(int score, int n);
    void ClearPeerInbox() { inbox_.clear(); }
    void RefreshPlayerList();
    // The text of the room invite: the translated "^play_with_me" with the game's name, and the room code.
    std::string RoomInviteText() const;
    // The name in the name field as it is sent and shown for this device.
    std::string CleanOwnName() const;
    // One peer message, as the session handed it over.
    void HandlePeerMessage(const std::string& message, int index);
    // The figure of peer `index` for stick `stickId` (an id without a stick shows stick 0).
    engine::SceneObject* MakeFigure(int index, int stickId);
    int Generation() const { return generation_; }
    // Timed sends and calls still waiting.
    std::size_t PendingTimers() const { return timers_.size(); }

private:
    struct Timer {
        double due;
        int generation;
        std::function<void()> fn;
    };

    TavikP2PNet* Net() const;
    void After(float seconds, std::function<void()> fn);
    void NewGeneration();
    void StepTimers();
    void StepStream(float dt);
    void StepRaceState(float dt);
    void StepSilence();
    void StepScoreReport();
    void RestartRound();
    void StartRoundNextFrame();
    void SetPanelActive(const engine::Ref<engine::SceneObject>& panel, bool on);
    void ShowResultLabel(bool on);
    // Whether a peer other than this device is still racing.
    bool OthersRacing() const;
    // A record at the start of a race: racing, no score, no position yet.
    static void ResetForRace(P2PPeer& peer);
    // "100" and this device's stick id to every peer after `seconds` of the match.
    void SendStickIdAfter(float seconds);
    // The duel's two scores, or the room's player list.
    void ShowRaceDisplay(bool duel);
    void SendResult(bool didWin);
    void ApplyPosition(int index, const std::string& payload);
    void OnWinClaim(int index);
    void OnLoss(int index);
    bool Duel() const;
    void SaveTypedName();
    double Clock() const;

    std::vector<std::pair<std::string, int>> inbox_;
    std::vector<Timer> timers_;
    int generation_ = 0;
    bool resetWhenConnected_ = false;
    bool roundStartPending_ = false;
    int lastReportedScore_ = -1;
    int scoreReports_ = 0;
};

}  // namespace net

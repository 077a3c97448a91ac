// PlayerP2PNet: the race. Match starts, the start clock, the position and score stream, the peer messages,
// winner and loser, and the rematch.
#include "game/net/PlayerP2PNet.h"

#include <algorithm>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/StrictParse.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "game/net/NetMessageWindow.h"
#include "game/net/PeerWire.h"
#include "game/net/TavikP2PNet.h"
#include "game/net/TextFields.h"
#include "game/play/GamePacker.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"
#include "game/play/RoundSounds.h"
#include "game/play/RoundState.h"
#include "game/state/ScoreManager.h"
#include "game/uikit/I18N.h"

namespace net {

namespace {

// Null while no round exists; the two helpers below then report the phase before the first round
// and ignore a write.
Qarv::RoundState* Round() { return Qarv::RoundPanels::Current().Round(); }

int GameState() {
    Qarv::RoundState* round = Round();
    return round ? round->gameState : Qarv::RoundPhase::BeforeFirstRound;
}

void SetGameState(int state) {
    if (Qarv::RoundState* round = Round()) round->gameState = state;
}

int OwnScore() {
    ScoreManager* scores = ScoreManager::Instance.Get();
    return scores ? scores->GetScore() : 0;
}

std::string RandomSeed() {
    static thread_local std::mt19937 random{std::random_device{}()};
    // The distribution includes both ends, hence the -1: the largest seed produced is one below
    // the limit, which IsSeed still accepts.
    return std::to_string(std::uniform_int_distribution<int>(0, PlayerP2PNet::kSeedLimit - 1)(random));
}

// A seed as a peer sent it: a decimal integer in [0, 987654321).
bool IsSeed(const std::string& text) {
    auto value = engine::text::ParseInt64(text);
    // The sign test is needed besides the range test, since "-0" has the value 0. It stands last
    // so that text[0] is read only after a number was parsed.
    return value && *value >= 0 && *value < PlayerP2PNet::kSeedLimit && text[0] != '+' && text[0] != '-';
}

}  // namespace

// One object serves the session, the round and the versus screens through three separate slots, so
// all three must be set here and released in OnDestroy.
void PlayerP2PNet::Awake() {
    instance = this;
    NetRaceHooks::Set(this);
    Qarv::VersusRace::Set(this);
    VersusSession::Set(this);
}

void PlayerP2PNet::OnDestroy() {
    // Each slot is cleared only while it still points to this object. If a newer instance has
    // installed itself, destroying the old one must not unhook it.
    if (&NetRaceHooks::Current() == this) NetRaceHooks::Set(nullptr);
    if (&Qarv::VersusRace::Current() == this) Qarv::VersusRace::Set(nullptr);
    if (&VersusSession::Current() == this) VersusSession::Set(nullptr);
    if (instance.Get() == this) instance.Reset();
}

void PlayerP2PNet::Update() { Step(engine::Time::DeltaTime()); }

TavikP2PNet* PlayerP2PNet::Net() const { return TavikP2PNet::instance.Get(); }

double PlayerP2PNet::Clock() const { return engine::Time::Now(); }

// True only in a quick match (session mode 0) with the duel setting on. Everything else, including
// a quick match without it, is judged by the room rules.
bool PlayerP2PNet::Duel() const {
    TavikP2PNet* net = Net();
    return net && net->sessionMode == 0 && net->settings.duelMode;
}

// ---- timers of a match generation ----

void PlayerP2PNet::After(float seconds, std::function<void()> fn) {
    // The timer remembers the match generation it was made in, so it dies with that match.
    // Schedule only after NewGeneration, which empties the list.
    timers_.push_back(Timer{Clock() + seconds, generation_, std::move(fn)});
}

// Clearing the list drops the waiting timers; the higher number also disables those StepTimers has
// already moved out to run in the current frame.
void PlayerP2PNet::NewGeneration() {
    ++generation_;
    timers_.clear();
}

void PlayerP2PNet::StepTimers() {
    double now = Clock();
    // Due timers are moved out before any of them runs, because a callback may call After and
    // change the list during the walk. Timers due in the same frame run in the order they were
    // added, not by due time.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // The generation is compared again before each call, since an earlier callback in this batch
    // may have started a new match.
    for (auto& timer : due)
        if (timer.generation == generation_) timer.fn();
}

// ---- every frame ----

void PlayerP2PNet::Step(float dt) {
    // Timers, stream and countdown run before the queued messages, so a start time corrected by a
    // message takes effect in the next frame's countdown.
    StepTimers();
    StepStream(dt);
    StepRaceState(dt);
    // The queue is moved out first, so a message that arrives during handling waits for the next
    // frame instead of changing the list being walked.
    auto messages = std::move(inbox_);
    inbox_.clear();
    for (const auto& [message, index] : messages) {
        // A handler may bring down the session or this object, after which the remaining messages
        // have nothing to act on.
        if (!Net() || !instance) break;
        HandlePeerMessage(message, index);
    }
    StepSilence();
    StepScoreReport();
    // Waits for a connection in progress: a failure or an idle, unconnected session drops the
    // request, a finished connection resets the round, and anything else is looked at again next
    // frame.
    if (resetWhenConnected_) {
        TavikP2PNet* net = Net();
        if (!net || net->connected < 0 || (!net->Connecting() && net->connected == 0)) {
            resetWhenConnected_ = false;  // the connect failed and said so
        } else if (net->connected == 1) {
            resetWhenConnected_ = false;
            ResetVersusRound();
        }
    }
}

void PlayerP2PNet::StepStream(float dt) {
    if (streamTimer > 0) {
        streamTimer -= dt;
        return;
    }
    PlayerController* pc = PlayerController::Instance.Get();
    engine::SceneObject* figure = pc ? pc->stick.Get() : nullptr;
    // The timer is left at or below zero while these conditions fail, so the first position goes
    // out in the first frame that meets them.
    if (raceState != kRacing || GameState() != Qarv::RoundPhase::Playing || !figure || !Net()) return;
    streamSeq += 1;
    PositionUpdate u;
    glm::vec3 p = figure->transform().LocalPosition();
    u.x = p.x;
    u.yaw = figure->transform().LocalEulerAngles().y;
    u.z = p.z;
    u.seq = streamSeq;
    u.clock = Clock();
    Net()->SendPeerMessageNextFrame("120" + EncodePosition(u), -1);
    // Adding the step instead of assigning it carries the overshoot along: a timer at -0.004 makes
    // the next wait 0.004 s shorter, which keeps the average rate.
    streamTimer += kStreamStep;
}

void PlayerP2PNet::StepRaceState(float dt) {
    // Values above 8 mean waiting for a rematch answer, with the excess as seconds left: 18 would
    // wait 10 s. On reaching 8 the state must go to 0 at once, or it would run on into the start
    // countdown below.
    if (raceState > 8.0f) {
        raceState -= dt;
        if (raceState <= 8.0f) {
            engine::log::Info("race: no rematch answer; a new quick match");
            raceState = 0;
            if (TavikP2PNet* net = Net()) net->ClearPeers();
            ResetVersusRound();
        }
        return;
    }
    // Between 2 and 8 the state counts down to the start. The clamp makes it land on exactly 2,
    // which the equality test below relies on.
    if (raceState > 2.0f) raceState = std::max(2.0f, raceState - dt);
    if (raceState == 2.0f) BeginRace();
}

void PlayerP2PNet::StepSilence() {
    TavikP2PNet* net = Net();
    if (!net || raceState != kRacing) return;
    bool someoneLeft = false;
    for (std::size_t i = 0; i < net->peers.size(); ++i) {
        P2PPeer& peer = net->peers[i];
        if (static_cast<int>(i) == net->ownIndex || peer.status != 1) continue;
        // Only peers with status 1 can time out, so one that has already won, lost or gone is not
        // reported again. Both times are whole seconds.
        if (TavikP2PNet::nowSeconds - peer.lastHeard < static_cast<std::int64_t>(kOpponentSilence)) continue;
        engine::log::Warn("race: {} silent for {} s; gone", peer.DisplayName(), kOpponentSilence);
        net->MarkPeerGone(static_cast<int>(i));
        someoneLeft = true;
    }
    if (!someoneLeft) return;
    RefreshPlayerList();
    // With nobody else left in the race this device wins. The check follows the loop so that
    // several peers lost in one frame are all marked first.
    if (!OthersRacing()) {
        won = 1;
        FinishRace();
    }
}

void PlayerP2PNet::StepScoreReport() {
    if (raceState != kRacing || GameState() != Qarv::RoundPhase::Playing) return;
    int score = OwnScore();
    if (auto* label = ownScoreLabel.Get()) label->text = std::to_string(score);
    // A report goes out only when the score changes. BeginRace sets the last score to -1, so the
    // opening 0 is sent as well.
    if (score == lastReportedScore_) return;
    lastReportedScore_ = score;
    ReportRaceScore(score, ++scoreReports_);
}

// ---- the round ----

void PlayerP2PNet::RestartRound() {
    PlayerController* pc = PlayerController::Instance.Get();
    Qarv::RoundState* round = Round();
    if (!pc || !round) {
        engine::log::Warn("race: no round controller to restart");
        return;
    }
    if (auto* mode = Qarv::GamePacker::currentMode.Get()) mode->StopAllRoutines();
    // The phase and the ready flag are set before StartRound runs. Callers starting a match must
    // have moved raceState off racing already, because the check after StartRound uses it to hold
    // the runner still.
    round->gameState = Qarv::RoundPhase::Ended;
    round->startReady = 1;
    pc->StartRound();
    // The runner waits for the start: nothing moves or scores until the race begins.
    if (raceState != kRacing) round->gameState = Qarv::RoundPhase::Ended;
}

void PlayerP2PNet::SetPanelActive(const engine::Ref<engine::SceneObject>& panel, bool on) {
    if (auto* p = panel.Get()) p->SetActive(on);
}

void PlayerP2PNet::ShowResultLabel(bool on) {
    auto* label = resultLabel.Get();
    if (!label) return;
    // Stops the bounce that ShowMatchResult may have started, so it does not go on scaling a label
    // that is being hidden or reused.
    engine::tween::Kill(label->gameObject());
    label->gameObject().SetActive(on);
}

// ---- match starts ----

void PlayerP2PNet::StartMatch() {
    TavikP2PNet* net = Net();
    PlayerController* pc = PlayerController::Instance.Get();
    if (!net || raceState > 0) return;
    NewGeneration();
    SetPanelActive(waitingPanel, false);
    net->quickMatchActive = false;
    net->directPeers = true;
    if (pc) pc->levelSeedText = net->levelSeed;
    // Code 000 has no effect in HandlePeerMessage.
    net->SendPeerMessageNextFrame("000", -1);
    startTime = Clock() + kStartDelay;
    synced = 0;
    // Peer 0 is the clock reference and uses all three slots to send its name. Another device asks
    // peer 0 for the start time until it is synced, then uses the slots that remain for its name:
    // an answer arriving at 0.7 s leaves those at 1.2 and 1.8.
    for (float at : {0.6f, 1.2f, 1.8f}) {
        After(at, [this] {
            TavikP2PNet* n = Net();
            if (!n) return;
            if (synced > 0 || n->ownIndex == 0)
                n->SendPeerMessage("003" + EncodePlayerInfo({SignedIn() ? 1 : 0, CleanOwnName()}), -1);
            else
                n->SendPeerMessage("001" + WireFixed5(Clock()), 0);
        });
    }
    SendStickIdAfter(1.5f);
    for (auto& peer : net->peers) ResetForRace(peer);
    opponentScore = 0;
    if (auto* label = opponentScoreLabel.Get()) label->text = "0";
    if (auto* label = ownScoreLabel.Get()) label->text = "0";
    ShowRaceDisplay(Duel());
    engine::log::Info("race match: seed {} own index {} of {}", net->levelSeed, net->ownIndex, net->peers.size());
    // Counting from 5 down to 2 gives three seconds before the race. A device that receives no
    // clock answer starts on this countdown alone.
    raceState = 5;
    RestartRound();
    SetGameState(Qarv::RoundPhase::Ended);
}

void PlayerP2PNet::StartMatchIfPeers() {
    TavikP2PNet* net = Net();
    if (!net || !net->isRoomHost) {
        engine::log::Info("race: only the room's owner starts the race");
        return;
    }
    if (net->peers.size() < 2) {
        NetMessageWindow::Current().Show(
            "", Velmar::I18N::Instance() ? Velmar::I18N::Instance()->GetText("^waiting_players") : "^waiting_players");
        return;
    }
    StartRoomMatch();
}

// The owner's side of a room start: it picks the seed, sends it out and keeps the reference clock,
// so it does not ask for the time itself.
void PlayerP2PNet::StartRoomMatch() {
    TavikP2PNet* net = Net();
    PlayerController* pc = PlayerController::Instance.Get();
    if (!net || raceState != 0 || !net->isRoomHost) return;
    NewGeneration();
    // The final list goes to every member, each with its own place marked, before the room counts as started.
    for (std::size_t i = 1; i < net->peers.size(); ++i) net->SendPeerList(static_cast<int>(i));
    // FinishRace refuses to end a race while the room stage is not 0.
    net->roomStage = 0;
    std::string seed = RandomSeed();
    net->levelSeed = seed;
    if (pc) pc->levelSeedText = seed;
    startTime = Clock() + kStartDelay;
    // Datagrams can be lost, so the seed goes three times. A joiner starts on the first copy; its
    // state is then no longer 0 and the other copies are ignored. The seed is captured by value,
    // so all copies agree.
    for (float at : {0.3f, 0.8f, 1.3f})
        After(at, [this, seed] {
            if (TavikP2PNet* n = Net()) n->SendPeerMessage("200" + seed, -1);
        });
    SendStickIdAfter(1.5f);
    engine::log::Info("race room match: seed {} with {} players", seed, net->peers.size());
    raceState = 5;
    ShowRaceDisplay(false);
    ResetPeersForRace();
    RestartRound();
    SetGameState(Qarv::RoundPhase::Ended);
}

void PlayerP2PNet::JoinerStartMatch(const std::string& seed) {
    TavikP2PNet* net = Net();
    PlayerController* pc = PlayerController::Instance.Get();
    if (!net) return;
    NewGeneration();
    net->levelSeed = seed;
    if (pc) pc->levelSeedText = seed;
    net->roomStage = 0;
    synced = 0;
    // This start time is provisional: the seed leaves the owner 0.3 s or more after its own
    // countdown began, so the joiner would start late by at least that much. The answer to code
    // 001 corrects it.
    startTime = Clock() + kStartDelay;
    net->SendPeerMessageNextFrame("000", -1);
    for (float at : {0.2f, 0.8f, 1.4f})
        After(at, [this] {
            // Asks again only while no answer has been accepted.
            if (TavikP2PNet* n = Net(); n && synced <= 0) n->SendPeerMessage("001" + WireFixed5(Clock()), 0);
        });
    SendStickIdAfter(1.6f);
    engine::log::Info("race room match: seed {} own index {} of {}", seed, net->ownIndex, net->peers.size());
    raceState = 5;
    ShowRaceDisplay(false);
    ResetPeersForRace();
    RestartRound();
    SetGameState(Qarv::RoundPhase::Ended);
}

bool PlayerP2PNet::OthersRacing() const {
    TavikP2PNet* net = Net();
    if (!net) return false;
    // A status above 0 covers a peer that has already won (2) as well as one still racing (1).
    for (std::size_t i = 0; i < net->peers.size(); ++i)
        if (static_cast<int>(i) != net->ownIndex && net->peers[i].status > 0) return true;
    return false;
}

void PlayerP2PNet::ResetForRace(P2PPeer& peer) {
    peer.status = 1;
    peer.score = 0;
    // The sender's numbering restarts at 1 with each race, so the old number must be forgotten or
    // the new positions would be dropped as stale.
    peer.lastSeq = 0;
    peer.lastStamp = -1;
    peer.lastHeard = TavikP2PNet::nowSeconds;
}

void PlayerP2PNet::SendStickIdAfter(float seconds) {
    After(seconds, [this] {
        // The id is read when the timer fires, not when it is set. If this message is lost, the
        // receiver asks with code 101 once a position arrives for a missing figure.
        if (TavikP2PNet* n = Net(); n && PlayerController::Instance)
            n->SendPeerMessage("100" + std::to_string(PlayerController::Instance->stickId), -1);
    });
}

void PlayerP2PNet::ShowRaceDisplay(bool duel) {
    SetPanelActive(quickMatchPanel, duel);
    SetPanelActive(roomPanel, !duel);
}

void PlayerP2PNet::ResetPeersForRace() {
    if (TavikP2PNet* net = Net()) {
        for (auto& peer : net->peers) ResetForRace(peer);
    }
    SetPanelActive(waitingPanel, false);
    RefreshPlayerList();
}

// Runs when the countdown reaches 2. It resets the stream and score counters of the previous race
// before the first position or score goes out.
void PlayerP2PNet::BeginRace() {
    TavikP2PNet* net = Net();
    SetGameState(Qarv::RoundPhase::Playing);
    raceState = kRacing;
    won = 0;
    Qarv::RoundPanels::Current().SetPanelState(Qarv::RoundPanels::kRaceLayerPanel);
    SetPanelActive(waitingPanel, false);
    SetPanelActive(lobbyPanel, false);
    ShowResultLabel(false);
    streamTimer = 0;
    streamSeq = 0;
    lastReportedScore_ = -1;
    scoreReports_ = 0;
    if (net) {
        net->quickMatchActive = false;
        // Silence is counted from the start of the race, so quiet time during the countdown cannot
        // get a peer marked as gone.
        for (auto& peer : net->peers) peer.lastHeard = TavikP2PNet::nowSeconds;
        if (net->sessionMode == 0 && !net->settings.duelMode) {
            for (auto& peer : net->peers) ResetForRace(peer);
            net->UpdatePeerName(net->ownIndex);
        }
    }
    RefreshPlayerList();
    engine::log::Info("race begins");
    auto& sounds = Qarv::RoundSounds::Current();
    if (sounds.MusicAllowed()) {
        sounds.StopMusic();
        sounds.PlayMusic(Qarv::RoundSounds::Music::Level, true);
    }
}

// ---- scores and the result ----

void PlayerP2PNet::ReportRaceScore(int score, int n) {
    PlayerController* pc = PlayerController::Instance.Get();
    TavikP2PNet* net = Net();
    if (!pc || pc->versusMode < 1 || !net) return;
    // The second number is a running count of reports; HandlePeerMessage reads only the score in
    // front of it.
    net->SendPeerMessageNextFrame("110" + std::to_string(score) + "," + std::to_string(n), -1);
    if (net->ownIndex >= 0 && static_cast<std::size_t>(net->ownIndex) < net->peers.size())
        net->peers[net->ownIndex].score = score;
    EvaluateRace();
}

// Called after each own score report and each score received, so either side's change can decide
// the race. An undecided call leaves everything running.
void PlayerP2PNet::EvaluateRace() {
    TavikP2PNet* net = Net();
    if (!net || raceState != kRacing) return;
    int own = OwnScore();
    if (Duel()) {
        RaceCall call = EvaluateDuel(own, opponentScore, leadMargin);
        if (call == RaceCall::Undecided) return;
        won = call == RaceCall::Won ? 1 : 0;
        FinishRace();
        return;
    }
    RefreshPlayerList();
    // The own entry is brought up to date before the whole list is judged.
    if (net->ownIndex >= 0 && static_cast<std::size_t>(net->ownIndex) < net->peers.size())
        net->peers[net->ownIndex].score = own;
    RaceCall call = EvaluateRoom(own, net->ownIndex, net->peers, leadMargin);
    if (call == RaceCall::Undecided) return;
    won = call == RaceCall::Won ? 1 : 0;
    FinishRace();
}

// Callers set the outcome in won first. The guards refuse a finish when no round is running, the
// room has not started or a quick match is still being sought, so the counters below do not move
// then.
void PlayerP2PNet::FinishRace() {
    TavikP2PNet* net = Net();
    PlayerController* pc = PlayerController::Instance.Get();
    if (!net || !pc || GameState() <= 0 || net->roomStage != 0 || net->quickMatchActive) return;
    if (!Duel()) {
        // In a room, a loss with no other peer still counted as racing turns into a win: if all
        // others have status -1, this device is the last one left.
        if (won == 0 && !OthersRacing()) won = 1;
    }
    rounds += 1;
    if (won == 1) wins += 1;
    engine::log::Info("race finished: {}", won == 1 ? "won" : "lost");
    pc->StartRoutine(pc->EndRound());
}

void PlayerP2PNet::ShowMatchResult() {
    // Setting the state to 0 right after this test makes a second call for the same race do
    // nothing, so the result is sent out once.
    if (raceState <= 0) return;
    raceState = 0;
    TavikP2PNet* net = Net();
    if (auto* label = resultLabel.Get()) {
        engine::tween::Kill(label->gameObject());
        label->gameObject().SetActive(true);
        label->gameObject().transform().SetLocalScale(glm::vec3(1.0f));
        Velmar::I18N* i18n = Velmar::I18N::Instance();
        if (won == 1) {
            label->text = engine::text::ToUpperInvariant(i18n ? i18n->GetText("^winner") : "^winner");
            label->color = winColor;
            // The winner's label starts at scale 0 and bounces to full size in half a second; the
            // loser's stays at the full size set above.
            label->gameObject().transform().SetLocalScale(glm::vec3(0.0f));
            engine::tween::Scale(label->gameObject(), 1.0f, 0.5f).SetEase(engine::tween::Ease::OutBounce);
        } else {
            label->text = engine::text::ToUpperInvariant(i18n ? i18n->GetText("^failed") : "^failed");
            label->color = loseColor;
        }
    }
    if (won == 1) {
        Qarv::RoundSounds::Current().PlayEffect(Qarv::RoundSounds::Effect::Win, false, true, 1.0f);
    } else if (net && net->ownIndex >= 0 && static_cast<std::size_t>(net->ownIndex) < net->peers.size()) {
        // Marks this device as beaten in its own list, so OnLoss no longer counts it as racing
        // when the others drop out.
        net->peers[net->ownIndex].status = -1;
    }
    RefreshPlayerList();
    Qarv::RoundPanels::Current().SetPanelState(Qarv::RoundPanels::kRaceLayerPanel);
    engine::log::Info("race result: {}", won == 1 ? "winner" : "failed");
    SendResult(won == 1);
}

void PlayerP2PNet::SendResult(bool didWin) {
    std::string message = didWin ? "0990" : "0980";
    // The first copy is due at once and the rest follow at fixed steps against packet loss.
    // Receivers act on one only, because it changes the sender's status away from 1. A new match
    // cancels copies not yet sent.
    for (int i = 0; i < kResultRepeats; ++i)
        After(static_cast<float>(i) * kResultRepeatStep, [this, message] {
            if (TavikP2PNet* n = Net()) n->SendPeerMessage(message, -1);
        });
}

// ---- peer messages ----

void PlayerP2PNet::OnPeerMessage(const std::string& message, int peerIndex) {
    // Messages are only queued here and handled in the next Step. When the queue is full the
    // newest message is dropped.
    if (inbox_.size() >= TavikP2PNet::kInboxCapacity) return;
    inbox_.emplace_back(message, peerIndex);
}

void PlayerP2PNet::HandlePeerMessage(const std::string& message, int index) {
    TavikP2PNet* net = Net();
    // The index was taken when the message was queued, and the list may have shrunk since then.
    if (!net || index < 0 || static_cast<std::size_t>(index) >= net->peers.size()) return;
    std::string code = message.size() < 3 ? "000" : message.substr(0, 3);
    std::string rest = message.size() < 3 ? std::string() : message.substr(3);
    if (code == "000") return;
    if (code == "001") {
        if (net->ownIndex != 0) return;
        auto clock = ParseWireNumber(rest);
        if (!clock) return;
        // Returns the asker's own clock reading untouched, followed by the seconds left until the
        // start. The asker can work from the answer alone, without remembering when it asked.
        net->SendPeerMessageNextFrame("002" + WireFixed5(*clock) + "," + WireFixed5(startTime - Clock()), index);
        return;
    }
    if (code == "002") {
        // Only the first answer from peer 0 counts, and only during the countdown; a late one must
        // not restart a race already running.
        if (index != 0 || net->ownIndex == 0 || synced > 0 || raceState <= 2.0f || raceState > 8.0f) return;
        auto answer = ParseClockAnswer(rest);
        if (!answer) return;
        double now = Clock();
        double delay = StartDelayFromAnswer(*answer, now);
        // A delay of 1.2 s gives 3.2, which reaches 2 after 1.2 s. A negative delay means the
        // start has passed, and the lower bound of 2 begins the race at the next step.
        raceState = static_cast<float>(std::max(delay + 2.0, 2.0));
        startTime = now + delay;
        synced = 1;
        return;
    }
    if (code == "003") {
        net->SetPeerInfo(rest, index);
        RefreshPlayerList();
        return;
    }
    if (code == "004") {
        net->SendPeerMessageNextFrame("003" + EncodePlayerInfo({SignedIn() ? 1 : 0, CleanOwnName()}), index);
        return;
    }
    if (code == "100") {
        // Repeated ids are ignored once the figure exists. An id that is not a number counts as 0.
        if (!net->peers[index].figure) {
            auto id = engine::text::ParseInt(rest);
            MakeFigure(index, id.value_or(0));
        }
        return;
    }
    if (code == "101") {
        if (PlayerController* pc = PlayerController::Instance.Get())
            net->SendPeerMessageNextFrame("100" + std::to_string(pc->stickId), index);
        return;
    }
    if (code == "110") {
        auto fields = SplitFields(rest, ',');
        auto score = engine::text::ParseInt(fields[0]);
        if (!score) return;
        if (net->sessionMode == 0) {
            opponentScore = *score;
            if (auto* label = opponentScoreLabel.Get()) label->text = std::to_string(*score);
        }
        net->peers[index].score = *score;
        EvaluateRace();
        return;
    }
    if (code == "120") {
        // Without a figure the position is dropped and the sender is asked for its stick id, which
        // repairs a lost code 100.
        if (!net->peers[index].figure) {
            net->SendPeerMessageNextFrame("101?", index);
            return;
        }
        ApplyPosition(index, rest);
        return;
    }
    if (code == "190") {
        // Rematch messages count only in a duel that is waiting for an answer, so copies arriving
        // after the new match has begun fall through here.
        if (!Duel() || raceState <= 8.0f) return;
        if (rest == "A") {
            if (net->ownIndex != 0) {
                // Peer 0 picks the seed: it hears that this device is ready too.
                net->SendPeerMessageNextFrame("190A", index);
                return;
            }
            std::string seed = RandomSeed();
            raceState = 0;
            net->levelSeed = seed;
            engine::log::Info("race rematch: seed {}", seed);
            // This must come before the timers below: StartMatch opens a new generation and would
            // clear them. The zero state and the stored seed above are what it needs to run.
            StartMatch();
            // The seed goes three times in the new match, as a room's start does; later copies are ignored.
            for (float at : {0.0f, 0.3f, 0.6f})
                After(at, [this, seed, index] {
                    if (TavikP2PNet* n = Net()) n->SendPeerMessage("190" + seed, index);
                });
            return;
        }
        if (index != 0 || net->ownIndex == 0 || !IsSeed(rest)) return;
        raceState = 0;
        net->levelSeed = rest;
        engine::log::Info("race rematch: seed {}", rest);
        StartMatch();
        return;
    }
    if (code == "200") {
        // A seed is taken only from peer 0, by a device that is idle and does not own the room.
        if (raceState != 0 || net->isRoomHost || index != 0 || !IsSeed(rest)) return;
        JoinerStartMatch(rest);
        return;
    }
    if (code == "099") {
        OnWinClaim(index);
        return;
    }
    if (code == "098") {
        OnLoss(index);
        return;
    }
}

void PlayerP2PNet::ApplyPosition(int index, const std::string& payload) {
    TavikP2PNet* net = Net();
    P2PPeer& peer = net->peers[index];
    auto u = ParsePosition(payload, lane);
    // Late and duplicate datagrams carry a number no higher than the last one and are dropped, so
    // a figure does not jump back.
    if (!u || u->seq <= peer.lastSeq) return;
    // The previous stamp is saved before it is overwritten, because the length of the move comes
    // from the two sender clocks.
    double before = peer.lastStamp;
    peer.lastSeq = u->seq;
    peer.lastStamp = static_cast<float>(u->clock);
    engine::SceneObject* figure = peer.figure.Get();
    if (!figure) return;
    engine::tween::Kill(*figure);
    glm::vec3 to{u->x, 0.0f, u->z};
    // A peer no longer racing, or a move of zero length, is placed at once instead of gliding
    // there.
    float seconds = peer.status == 1 ? MoveSeconds(u->clock, before) : 0.0f;
    if (seconds <= 0.0f) {
        figure->transform().SetLocalPosition(to);
        figure->transform().SetLocalEulerAngles({0.0f, u->yaw, 0.0f});
        return;
    }
    engine::tween::MoveLocal(*figure, to, seconds);
    engine::tween::RotateLocal(*figure, {0.0f, u->yaw, 0.0f}, seconds);
}

void PlayerP2PNet::OnWinClaim(int index) {
    TavikP2PNet* net = Net();
    P2PPeer& peer = net->peers[index];
    // Only a claim of a peer still racing, in the race being run or just ended, counts: repeats, late copies and
    // a claim after its loss change nothing.
    if (peer.status != 1 || (raceState != kRacing && raceState != 0)) return;
    if (auto* figure = peer.figure.Get()) {
        engine::tween::Kill(*figure);
        if (PlayerController* pc = PlayerController::Instance.Get()) pc->NotifyRoundResult(1, figure);
    }
    peer.status = 2;
    // In a room another player's win is only shown, and this device's own race goes on. In a duel
    // it means defeat.
    if (!Duel()) {
        if (auto* label = resultLabel.Get()) {
            Velmar::I18N* i18n = Velmar::I18N::Instance();
            label->gameObject().SetActive(true);
            label->text = (i18n ? i18n->GetText("^winner") : "^winner") + " " + peer.DisplayName();
            label->color = glm::vec4(1.0f);
        }
        RefreshPlayerList();
        return;
    }
    if (raceState != kRacing) return;
    won = 0;
    FinishRace();
}

void PlayerP2PNet::OnLoss(int index) {
    TavikP2PNet* net = Net();
    P2PPeer& peer = net->peers[index];
    // Same rule as for a win claim: state 0 is let through because this device may have finished
    // first, and the first copy alone finds status 1.
    if (peer.status != 1 || (raceState != kRacing && raceState != 0)) return;
    if (auto* figure = peer.figure.Get()) {
        // The figure jumps to the end of its current move, where a win claim stops it in place.
        engine::tween::Complete(*figure);
        if (PlayerController* pc = PlayerController::Instance.Get()) pc->NotifyRoundResult(0, figure);
    }
    peer.status = -1;
    if (raceState != kRacing) {
        RefreshPlayerList();
        return;
    }
    if (!Duel()) {
        RefreshPlayerList();
        // The race goes on while another peer counts as racing. With three players, the second
        // loss leaves this device alone, and it wins if its own status is still above 0.
        if (OthersRacing()) return;
        bool ownRacing = net->ownIndex >= 0 && static_cast<std::size_t>(net->ownIndex) < net->peers.size() &&
                         net->peers[net->ownIndex].status > 0;
        won = ownRacing ? 1 : 0;
        FinishRace();
        return;
    }
    won = 1;
    FinishRace();
}

}  // namespace net

// PlayerP2PNet: the versus screen and the buttons' side: the name, the room code and lists, the player list, the
// other players' figures, leaving and starting again.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/media/Animator.h"
#include "engine/platform/GamesService.h"
#include "engine/store/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "game/net/NetMessageWindow.h"
#include "game/net/PlayerP2PNet.h"
#include "game/net/TavikP2PNet.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"
#include "game/play/RoundState.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/ScreenShot.h"
#include "game/uikit/I18N.h"

namespace net {

namespace {

// Without a translation table the key itself comes back, so a caller gets readable text and never
// has to test for a missing one.
std::string Translated(const std::string& key) {
    Velmar::I18N* i18n = Velmar::I18N::Instance();
    return i18n ? i18n->GetText(key) : key;
}

// An unset label is skipped, so the methods below can run in a scene that wires only some of the
// labels.
void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}

}  // namespace

// No session reads as 0, the same as a session that is not up yet; a negative value means the
// connect failed, as ResetVersusRound tests it.
int PlayerP2PNet::SessionConnected() const { return Net() ? Net()->connected : 0; }

void PlayerP2PNet::StartLobby(engine::Component&) {
    if (TavikP2PNet* net = Net())
        net->Connect();
    else
        engine::log::Warn("two-player lobby: no network session in this scene");
}

// ---- names ----

void PlayerP2PNet::LoadPlayerName() {
    if (auto* field = nameField.Get()) field->SetText(engine::Settings::GetString(kUserNameKey, ""));
}

// The name is cut first, and the field is rewritten only if the cut changed it. An unchanged name
// returns before the settings are written; a cleared field differs from a stored name, so the
// empty name is saved.
void PlayerP2PNet::SaveTypedName() {
    auto* field = nameField.Get();
    if (!field) return;
    std::string name = CutTypedName(field->Text());
    if (name != field->Text()) field->SetText(name);
    if (name == engine::Settings::GetString(kUserNameKey, "")) return;
    engine::Settings::SetString(kUserNameKey, name);
    engine::Settings::Save();
}

// The field wins whenever it exists, even when it is empty; the stored name is read only in a
// scene without the field. Nothing is stored here, that is left to SaveTypedName.
std::string PlayerP2PNet::CleanOwnName() const {
    auto* field = nameField.Get();
    std::string name = field ? field->Text() : engine::Settings::GetString(kUserNameKey, "");
    return CleanName(CutTypedName(name));
}

std::string PlayerP2PNet::PlayerName() const { return CleanOwnName(); }

bool PlayerP2PNet::SignedIn() const { return engine::platform::Games().IsAuthenticated(); }

// ---- the room ----

void PlayerP2PNet::ShowRoomCode(const std::string& code) {
    SetText(roomCodeLabel, code);
    if (!code.empty()) engine::log::Info("room code shown: {}", code);
}

void PlayerP2PNet::RefreshRoomList() {
    TavikP2PNet* net = Net();
    if (!net) return;
    net->listDirty = 0;
    std::string list;
    int members = 0;
    for (const auto& peer : net->peers) {
        // Absent records add neither a line nor a count, so list and number agree: three records
        // with one absent give two lines and "2".
        if (!peer.Present()) continue;
        list += peer.DisplayName() + "\n";
        ++members;
    }
    SetText(roomListLabel, list);
    SetText(roomCountLabel, std::to_string(members));
}

void PlayerP2PNet::ZeroRoomCounters() {
    rounds = 0;
    wins = 0;
}

// Puts the room back before a race but keeps rounds and wins, which only ZeroRoomCounters clears.
// The local state is reset even without a session.
void PlayerP2PNet::ResetRoomRound() {
    TavikP2PNet* net = Net();
    NewGeneration();
    raceState = 0;
    startTime = 0;
    synced = 0;
    won = 0;
    ClearPeerInbox();
    if (PlayerController* pc = PlayerController::Instance.Get()) pc->versusMode = 1;
    ShowResultLabel(false);
    if (net) {
        net->quickMatchActive = false;
        for (auto& peer : net->peers) net->ForgetFigure(peer);
        SetText(roomCodeLabel, net->lastRoomCode);
    }
    Qarv::RoundPanels::Current().ShowPanel(Qarv::RoundPanels::kRoomKind);
    RefreshRoomList();
}

void PlayerP2PNet::CreateRoom() {
    SaveTypedName();
    if (TavikP2PNet* net = Net()) net->CreateRoom();
}

void PlayerP2PNet::JoinRoom() {
    SaveTypedName();
    TavikP2PNet* net = Net();
    if (!net) return;
    auto* field = roomCodeField.Get();
    net->JoinRoom(field ? field->Text() : std::string());
}

void PlayerP2PNet::EnterRoom() {
    if (TavikP2PNet* net = Net()) net->EnterRoom();
}

// Unlike ResetRoomRound, this does nothing without a session. The session resets its room first,
// because the code label and the list below are read from what it leaves behind.
void PlayerP2PNet::ResetRoomToSelf() {
    TavikP2PNet* net = Net();
    if (!net) return;
    NewGeneration();
    raceState = 0;
    won = 0;
    ShowResultLabel(false);
    net->ResetRoomToSelf();
    SetText(roomCodeLabel, net->lastRoomCode);
    Qarv::RoundPanels::Current().ShowPanel(Qarv::RoundPanels::kRoomKind);
    RefreshRoomList();
}

std::string PlayerP2PNet::RoomText() const { return Net() ? Net()->lastRoomCode : std::string(); }

void PlayerP2PNet::ShowRoomText(const std::string& text) {
    if (auto* field = roomCodeField.Get()) field->SetText(text);
}

std::string PlayerP2PNet::RoomInviteText() const {
    auto* label = roomCodeLabel.Get();
    // The invite needs a code on display; with none the text is empty, and ShareRoomInvite then
    // opens no share.
    if (!label || label->text.empty()) return {};
    std::string invite = Translated("^play_with_me");
    std::string game = GlobalGameHelper::GetLocalizedGameName();
    // The search goes on behind the inserted name, so an '@' inside the name is not replaced
    // again. With "Try @ now" and the name "Dash", the hit is at 4 and the next search starts at
    // 8.
    for (auto at = invite.find('@'); at != std::string::npos; at = invite.find('@', at + game.size()))
        invite.replace(at, 1, game);
    return invite + " \n\n" + label->text;
}

void PlayerP2PNet::ShareRoomInvite() {
    std::string text = RoomInviteText();
    if (text.empty()) return;
    engine::log::Info("room invite: {}", text);
    ShareContent(text, "", "");
}

// ---- the session as the buttons see it ----

void PlayerP2PNet::StopRace() {
    NewGeneration();
    raceState = 0;
    // Drops a restart that ResetVersusRound left waiting for the connection, so leaving during the
    // connect does not start a round later.
    resetWhenConnected_ = false;
    ShowResultLabel(false);
    if (TavikP2PNet* net = Net()) {
        net->quickMatchActive = false;
        net->StopHandshake();
        for (auto& peer : net->peers) net->ForgetFigure(peer);
    }
}

// Has three ways out before the reset: no session, a failed one, and one not connected yet, which
// only shows the waiting panel and remembers the request. Everything after that relies on a live
// session.
void PlayerP2PNet::ResetVersusRound() {
    TavikP2PNet* net = Net();
    PlayerController* pc = PlayerController::Instance.Get();
    if (!net) {
        engine::log::Warn("two-player play: no network session in this scene");
        return;
    }
    SaveTypedName();
    if (net->connected < 0) {
        net->OnServiceFailure();
        return;
    }
    if (net->connected == 0) {
        // The race goes on by itself once the session is up; a failed connect says why.
        net->Connect();
        resetWhenConnected_ = true;
        SetPanelActive(waitingPanel, true);
        return;
    }
    NewGeneration();
    startTime = 0;
    synced = 0;
    // Messages still queued from the last round would otherwise be handled as part of the new one.
    ClearPeerInbox();
    net->quickMatchActive = true;
    net->sessionMode = 0;
    SetPanelActive(waitingPanel, true);
    SetPanelActive(lobbyPanel, true);
    raceState = 0;
    if (pc) pc->versusMode = 1;
    ShowResultLabel(false);
    if (net->settings.duelMode) {
        SetPanelActive(roomPanel, false);
        SetPanelActive(quickMatchPanel, true);
    } else {
        SetText(playerListLabel, "loading...");
    }
    opponentScore = 0;
    SetText(opponentScoreLabel, "0");
    SetText(ownScoreLabel, "0");
    won = 0;
    for (auto& peer : net->peers) net->ForgetFigure(peer);
    RestartRound();
    if (net->settings.duelMode && net->peers.size() > 1) {
        // A duel uses the first two records, so the opponent is slot 1 for the device in slot 0,
        // and slot 0 for the other.
        const P2PPeer& other = net->peers[net->ownIndex == 0 ? 1 : 0];
        // Asks for a rematch only if the opponent was heard less than 30 seconds ago: at 1000, a
        // last message at 971 counts and one at 970 does not.
        if (TavikP2PNet::nowSeconds - kRematchHeardSeconds < other.lastHeard) {
            // Above 8 means waiting for the answer, and 10 lies kRematchWait above that limit. It
            // also keeps the hello below from being sent.
            raceState = 10;
            net->SendPeerMessageNextFrame("190A", -1);
            engine::log::Info("race: rematch asked");
        }
    }
    if (raceState == 0) net->SendHello();
}

// Without a session the mode reads as quick match, and SetSessionMode changes nothing.
int PlayerP2PNet::SessionMode() const { return Net() ? Net()->sessionMode : kQuickMatch; }

void PlayerP2PNet::SetSessionMode(int mode) {
    if (TavikP2PNet* net = Net()) net->sessionMode = mode;
}

bool PlayerP2PNet::HostsRoom() const { return Net() && Net()->isRoomHost; }

// Counts every record, this device's own and absent ones included, so it can exceed the number
// RefreshRoomList shows.
int PlayerP2PNet::PeerCount() const { return Net() ? static_cast<int>(Net()->peers.size()) : 0; }

void PlayerP2PNet::SendPeerMessageNextFrame(const std::string& message, int peerIndex, const std::string& address) {
    if (TavikP2PNet* net = Net()) net->SendPeerMessageNextFrame(message, peerIndex, address);
}

// ---- the player list and the figures ----

void PlayerP2PNet::RefreshPlayerList() {
    TavikP2PNet* net = Net();
    if (!net) return;
    // These are sorted copies: an index here is not a peer index, and later changes to a peer show
    // only after the next call.
    sortedPeers = SortedForList(net->peers);
    if (playerListLabel) SetText(playerListLabel, PlayerListText(sortedPeers));
}

engine::SceneObject* PlayerP2PNet::MakeFigure(int index, int stickId) {
    TavikP2PNet* net = Net();
    PlayerController* pc = PlayerController::Instance.Get();
    // The index must name an existing record, since the figure is stored there at the end;
    // otherwise nothing is created.
    if (!net || !pc || index < 0 || static_cast<std::size_t>(index) >= net->peers.size()) return nullptr;
    std::string path = PlayerController::kStickTemplatePrefix + std::to_string(stickId);
    if (stickId < 0 || !engine::Templates::Has(path)) path = std::string(PlayerController::kStickTemplatePrefix) + "0";
    // The figure is the runner's holder without its body: no rigid body, no collider, no block, so it touches
    // nothing on the course. Its first child carries the stick with its feet on the floor.
    auto& copy = engine::CreateObject("PeerFigure", pc->levelParent.Get());
    auto& slot = engine::CreateObject("Figure", &copy);
    slot.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    if (engine::SceneObject* stick = engine::Templates::Instantiate(path, nullptr)) {
        stick->SetParent(&slot, engine::ParentMode::ResetLocal);
        if (engine::SceneObject* body = stick->FindChild("Body")) {
            if (auto* animator = body->GetComponent<engine::Animator>()) {
                // The animation must not move the stick by itself, as the figure's place comes
                // from the peer's messages.
                animator->applyRootMotion = false;
                animator->SetFloat("Speed_f", kFigureSpeed);
            }
        }
    }
    copy.transform().SetLocalPosition(glm::vec3(0.0f));
    // An earlier figure in this record is overwritten, not removed, so callers let go of it first.
    // If the stick could not be made, the empty holder is still kept and returned.
    net->peers[index].figure = &copy;
    engine::log::Info("race: figure of {} with {}", net->peers[index].DisplayName(), path);
    return &copy;
}

}  // namespace net

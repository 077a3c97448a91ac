// BtnManager: the buttons of the main scene: panels, the round, the continue offer, hints, sound, language and
// two-player play.
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/GamesService.h"
#include "engine/store/Settings.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Image.h"
#include "game/play/GamePacker.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundServices.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/ButtonServices.h"
#include "game/screens/MainController.h"
#include "game/screens/VersusSession.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/GlobalMarketHelper.h"
#include "game/state/SoundManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/uikit/I18N.h"
#include "game/uikit/TavikPanelMaker.h"

namespace {

// The image of the button with `id` inside the hint offer (the coin or the video offer).
engine::ui::Image* HintOfferImage(engine::SceneObject* offer, MainSceneButton id) {
    if (!offer) return nullptr;
    // The first button with the id decides. If it has no Image the result is nullptr, which Tint
    // accepts.
    for (BtnManager* b : offer->GetComponentsInChildren<BtnManager>(true))
        if (b->buttonId == AsInt(id)) return b->gameObject().GetComponent<engine::ui::Image>();
    return nullptr;
}

// Takes null so that the result of HintOfferImage can be passed straight in, even when the offer
// or the button is absent.
void Tint(engine::ui::Image* image, const glm::vec4& color) {
    if (image) image->color = color;
}

}  // namespace

// Runs in three stages: a panelKind of 0 or more wins over buttonId, then MenuClick takes the ids
// that need no round, and only then are the panels and the round required. The result tells
// OnClick whether to play the after-sound.
bool BtnManager::MainSceneClick() {
    MainController* panels = MainController::Instance.Get();
    PlayerController* round = PlayerController::Instance.Get();
    if (panelKind >= 0) {
        if (!panels) return false;
        return MainScenePanelKind(*panels);
    }
    // Every id but these few works on the in-level panels and the round.
    if (std::optional<bool> reachedEnd = MenuClick()) return *reachedEnd;
    // Checked only after MenuClick, so share, store page, leaderboards and the sound switch keep
    // working without a round. The switch below may dereference both pointers freely.
    if (!panels || !round) {
        engine::log::Warn("button {}: the main scene has no round or panels", gameObject().Name());
        return true;
    }
    switch (AsName<MainSceneButton>(buttonId)) {
        case MainSceneButton::Home:
            // The round is marked as ended before the home panel is shown, so the panel never
            // comes up over a round that still counts as running.
            panels->gameState = Qarv::RoundPhase::Ended;
            panels->ShowPanel(MainController::kHomeKind);
            return true;
        case MainSceneButton::Play: return PlayButton(*panels, *round);
        case MainSceneButton::Overlay: panels->ShowPanel(MainController::kOverlayKind); return true;
        case MainSceneButton::NoContinue:
        case MainSceneButton::ContinueByAdvert:
        case MainSceneButton::ContinueByCoins: return ContinueOfferClick(*panels, *round);
        case MainSceneButton::RulesToLobby:
            panels->HideHelp();
            panels->ShowPanel(MainController::kLobbyKind);
            return true;
        case MainSceneButton::HideHelp: panels->HideHelp(); return true;
        case MainSceneButton::Next: return NextButton(*panels, *round);
        case MainSceneButton::Hint: return HintClick(*panels, *round);
        case MainSceneButton::HintsForCoins: return HintsForCoins(*panels, *round);
        case MainSceneButton::HintsByAdvert:
            // With no video ready the press does nothing more, and the offer stays as it is for
            // the coin button.
            if (GlobalHelper::IsRewardedVideoReady()) ButtonServices::ShowRewardedVideo(2);
            return true;
        case MainSceneButton::Restart:
            // After a race the result's "again" starts the next race, as the play button does.
            if (round->versusMode > 0) return PlayButton(*panels, *round);
            round->OnResultButton("Restart");
            return true;
        case MainSceneButton::Spare: round->HandleSpareButton(); return true;
        case MainSceneButton::VersusLobby:
        case MainSceneButton::LeaveRace:
        case MainSceneButton::QuickMatch:
        case MainSceneButton::NameEntry:
        case MainSceneButton::CreateRoom:
        case MainSceneButton::JoinRoom:
        case MainSceneButton::ShareRoomInvite:
        case MainSceneButton::StartMatch: return VersusClick(*panels, *round);
        case MainSceneButton::CloseLanguages:
            // The language list has no drag lock to release until it becomes a scrolled cell list.
            CloseOverlay();
            return true;
        default: break;
    }
    // A range cannot be a single case, so the language rows are caught after the switch. With the
    // first row at 600, id 603 is entry 3.
    if (buttonId >= AsInt(MainSceneButton::FirstLanguage) && buttonId <= AsInt(MainSceneButton::LastLanguage))
        return ChooseLanguage();
    return true;  // an id the main scene does not know does nothing
}

// The optional carries two answers: whether the id was handled here at all, and if so whether the
// press reached its end. A handled press that returned false would still stop MainSceneClick from
// going on to the round's ids.
std::optional<bool> BtnManager::MenuClick() {
    switch (AsName<MainSceneButton>(buttonId)) {
        case MainSceneButton::Leaderboards: GlobalMarketHelper::ShowLeaderboards(); return true;
        case MainSceneButton::Share: StartRoutine(ShareRequestRoutine()); return true;
        case MainSceneButton::StorePage: OpenLink(GlobalGameHelper::GetStoreUrl(1), "store page"); return true;
        case MainSceneButton::SoundSwitch: return SoundSwitch();
        default: return std::nullopt;
    }
}

// Starts whatever kind of play is set up: a round on this device when versusMode is 0 or less,
// otherwise a step of the two-player session that depends on its mode. Restart comes here too
// after a race.
bool BtnManager::PlayButton(MainController& panels, PlayerController& round) {
    // Until startReady is positive the press starts nothing, yet it counts as complete, so an
    // after-sound still plays.
    if (panels.startReady <= 0) return true;
    auto& session = VersusSession::Current();
    if (round.versusMode <= 0) {
        round.StartRound();
    } else if (session.SessionMode() == VersusSession::kQuickMatch) {
        session.ResetVersusRound();
    } else if (session.SessionMode() == VersusSession::kRoomMode) {
        // The host resets its own room, while a guest enters the room again.
        if (session.HostsRoom())
            session.ResetRoomToSelf();
        else
            session.EnterRoom();
    }
    return true;
}

bool BtnManager::ContinueOfferClick(MainController& panels, PlayerController& round) {
    // Stopped before the answer is looked at, so the countdown cannot end the offer while it is
    // being dealt with. Each branch below must therefore either continue the round, show a video
    // or end the offer itself.
    StopContinueOffer(panels);
    switch (AsName<MainSceneButton>(buttonId)) {
        case MainSceneButton::NoContinue: panels.EndContinueOffer(); return true;
        case MainSceneButton::ContinueByAdvert:
            // Without a video to show the offer would stay up with its countdown stopped: it ends instead.
            if (!GlobalHelper::IsRewardedVideoReady() || !ButtonServices::ShowRewardedVideo(0))
                panels.EndContinueOffer();
            return true;
        case MainSceneButton::ContinueByCoins: {
            int price = TavikGlobalConfig::Current().continuePrice;
            // The count of continues serves as the receipt. If it goes from 1 to 2 the price is
            // taken; if it stays at 1, because the coins were short or ContinueRound did not go
            // ahead, the offer ends and nothing is charged.
            float before = round.continuesUsed;
            if (GlobalHelper::GetCoins() >= price) round.ContinueRound();
            // The coins go only for a continue that happened.
            if (round.continuesUsed > before)
                panels.AddCoins(-price);
            else
                panels.EndContinueOffer();
            return true;
        }
        default: return true;
    }
}

bool BtnManager::NextButton(MainController& panels, PlayerController& round) {
    if (Qarv::GamePacker* mode = Qarv::GamePacker::currentMode.Get()) {
        // When a mode is current it decides what comes next, and the phase and startReady are left
        // to it.
        mode->ContinueToWorld();
    } else {
        // The help step, the phase and startReady are reset before StartRound, so the new round
        // does not begin with the finished one's state.
        round.ShowHelpStep(0);
        panels.gameState = Qarv::RoundPhase::Ended;
        panels.startReady = 1;
        round.StartRound();
    }
    return true;
}

bool BtnManager::VersusClick(MainController& panels, PlayerController& round) {
    auto& session = VersusSession::Current();
    switch (AsName<MainSceneButton>(buttonId)) {
        case MainSceneButton::VersusLobby:
            // Sets only the session's mode. versusMode stays as it was until quick match or name
            // entry turns it to 1.
            session.SetSessionMode(VersusSession::kQuickMatch);
            panels.ShowPanel(MainController::kLobbyKind);
            return true;
        case MainSceneButton::LeaveRace: return LeaveRace(panels);
        case MainSceneButton::QuickMatch:
            // From here on PlayButton takes the session's path instead of starting a round on this
            // device; opening the home panel kind sets it back to 0.
            round.versusMode = 1;
            session.ResetVersusRound();
            return true;
        case MainSceneButton::NameEntry: {
            round.versusMode = 1;
            std::string room = session.RoomText();
            // An empty room text is not passed on, so whatever the name entry shows is left alone.
            if (!room.empty()) session.ShowRoomText(room);
            panels.ShowPanel(MainController::kNameEntryKind);
            return true;
        }
        case MainSceneButton::CreateRoom:
            // The room panel is up before the room is asked for.
            panels.ShowPanel(MainController::kRoomKind);
            session.CreateRoom();
            return true;
        case MainSceneButton::JoinRoom: session.JoinRoom(); return true;
        case MainSceneButton::ShareRoomInvite: session.ShareRoomInvite(); return true;
        case MainSceneButton::StartMatch: session.StartMatchIfPeers(); return true;
        default: return true;
    }
}

// Returns false on every path, so a button with a panel kind makes no sound after the action:
// soundMode 2 and -1 are silent here, while 1 has already clicked in OnClick.
bool BtnManager::MainScenePanelKind(MainController& panels) {
    if (panelKind == MainController::kHomeKind) {
        // The round is optional here: without one there is no versusMode to clear and the home
        // panel still opens.
        if (PlayerController* round = PlayerController::Instance.Get()) round->versusMode = 0;
    } else if (panelKind == MainController::kLobbyKind) {
        StopRace(panels);
    } else if (panelKind == kCloseOverlayPanelKind) {
        CloseOverlay();
        // The close code is not a kind that can be shown, so it must leave before ShowPanel.
        return false;
    }
    panels.ShowPanel(panelKind);
    return false;
}

void BtnManager::StopRace(MainController& panels) {
    VersusSession::Current().StopRace();
    panels.gameState = Qarv::RoundPhase::Ended;
}

void BtnManager::StopContinueOffer(MainController& panels) {
    // The tween and the routines are separate drivers of each image, so both are stopped. A
    // missing image is skipped without keeping the other one running.
    for (engine::ui::Image* image : {panels.offerRing.Get(), panels.offerSecondImage.Get()}) {
        if (!image) continue;
        engine::tween::Pause(*image);
        image->StopAllRoutines();
    }
}

bool BtnManager::SoundSwitch() {
    SoundManager* sound = SoundManager::Instance.Get();
    if (!sound) {
        engine::log::Warn("sound switch: no sound manager");
        return true;
    }
    int state = sound->SwitchSound();
    // Must follow SwitchSound, because the refresh reads soundState from the manager and would
    // otherwise draw the old state.
    RefreshSoundButtons();
    // The player's choice outlives a crash.
    engine::Settings::Save();
    engine::log::Info("sound switch: {}", SoundSpriteName(state));
    return true;
}

// One button with several outcomes, tried in this order: close an open hint offer, do nothing
// outside play, skip the level if its hint was already taken, open the offer when no hints are
// left, and otherwise spend a hint and show it. Only the last one sets soundMode to 2.
bool BtnManager::HintClick(MainController& panels, PlayerController& round) {
    // The hint button clicks only once a hint is really taken.
    soundMode = 0;
    engine::SceneObject* offer = round.hintOfferPanel.Get();
    if (offer && offer->ActiveSelf()) {
        // With the offer open the hint button acts as its close button, whatever the round's phase
        // or the number of hints.
        offer->SetActive(false);
        CloseOverlay();
        return false;
    }
    if (panels.gameState < Qarv::RoundPhase::Playing || round.hintGate < 0) return true;
    const int world = PlayerController::world;
    const int level = PlayerController::level;
    // Compares both world and level, so level 3 of another world counts as a new level. Only the
    // latest hint is remembered: after a hint on another level, coming back here asks for a new
    // one.
    if (statics_.hintWorld == world && statics_.hintLevel == level) {
        round.OnResultButton("Skip");
        return false;
    }
    // Levels 0 to 4 of world 0 cost no hint; level 5 of world 0 and level 0 of world 1 do. A free
    // level also never opens the offer.
    bool free = world == 0 && level >= 0 && level <= 4;
    const auto& config = TavikGlobalConfig::Current();
    if (!free && engine::Settings::GetInt(PlayerController::kHintTotalKey, 0) < 1) {
        if (offer) offer->SetActive(true);
        panels.SetPanelState(MainController::kRoundLayerPanel);
        // Adds nothing to the total; the call is made for what AddHints does besides counting.
        round.AddHints(0);
        bool coinsShort = GlobalHelper::GetCoins() < config.hintPrice;
        // Both entries are read below, index 1 for the coin button and index 0 for the advert
        // button, so a shorter list leaves the buttons in their present colours.
        if (panels.hintColors.size() >= 2) {
            Tint(HintOfferImage(offer, MainSceneButton::HintsForCoins),
                 coinsShort ? panels.hintLackColor : panels.hintColors[1]);
            Tint(HintOfferImage(offer, MainSceneButton::HintsByAdvert),
                 GlobalHelper::IsRewardedVideoReady() ? panels.hintColors[0] : panels.hintLackColor);
        }
        return false;
    }
    // OnClick reads this after the return, so the click sounds for this very press.
    soundMode = 2;
    // Remembered before the hint is shown, so the next press on this level takes the skip branch
    // above.
    statics_.hintWorld = world;
    statics_.hintLevel = level;
    // A free level leaves the stored total alone; otherwise the check above has made sure at least
    // one hint is there to take.
    if (!free) round.AddHints(-1);
    // Only the furthest level moves progress on: with level and reachedLevel both 7, the record is
    // saved with 8. A hint on an earlier level saves and pushes nothing.
    if (level == PlayerController::reachedLevel) {
        GlobalHelper::SaveLevelRecord(world, level, level + 1, 0, 1);
        Qarv::RoundServices::PushCloudProgress(2);
    }
    engine::log::Info("hint taken: world {} level {}{}", world, level, free ? " (free)" : "");
    round.OnResultButton("Hint");
    return true;
}

// The balance is tested twice, before the purchase and after it. With 80 coins and a price of 50
// the pack is bought, and the 30 left then dim the coin button; with 120 the button keeps its
// colour for another purchase.
bool BtnManager::HintsForCoins(MainController& panels, PlayerController& round) {
    const auto& config = TavikGlobalConfig::Current();
    if (GlobalHelper::GetCoins() >= config.hintPrice) {
        panels.AddCoins(-config.hintPrice);
        round.AddHints(config.hintPackAmount);
    }
    if (GlobalHelper::GetCoins() < config.hintPrice)
        Tint(HintOfferImage(round.hintOfferPanel.Get(), MainSceneButton::HintsForCoins), panels.hintLackColor);
    return true;
}

// The race is stopped first, then the session decides where to go. Outside a room, or alone in
// one, the lobby opens; a host with peers goes back to the room panel and keeps the room mode; a
// guest with peers sends a message and then goes to the lobby.
bool BtnManager::LeaveRace(MainController& panels) {
    StopRace(panels);
    auto& session = VersusSession::Current();
    if (session.SessionMode() != VersusSession::kRoomMode) {
        panels.ShowPanel(MainController::kLobbyKind);
    } else if (session.PeerCount() == 0) {
        session.SetSessionMode(VersusSession::kQuickMatch);
        panels.ShowPanel(MainController::kLobbyKind);
    } else if (session.HostsRoom()) {
        panels.ShowPanel(MainController::kRoomKind);
    } else {
        // Only a guest who still has peers sends this, and it is queued before the session leaves
        // room mode.
        session.SendPeerMessageNextFrame("-10", -1, "");
        session.SetSessionMode(VersusSession::kQuickMatch);
        panels.ShowPanel(MainController::kLobbyKind);
    }
    return true;
}

bool BtnManager::ChooseLanguage() {
    Velmar::I18N* i18n = Velmar::I18N::Instance();
    // The only caller has already checked that buttonId lies in the language range, so the
    // subtraction cannot go negative and wrap into a huge index.
    std::size_t entry = static_cast<std::size_t>(buttonId - AsInt(MainSceneButton::FirstLanguage));
    // A row beyond the translation file's languages names no language.
    if (!i18n || entry >= i18n->_languages.size()) {
        engine::log::Warn("language row {} names no language", buttonId);
        return false;
    }
    // A row that was dragged with the list, or is still gliding with it, is no choice.
    if (MainController* panels = MainController::Instance.Get())
        if (TavikPanelMaker* list = panels->languageList.Get(); list && list->IsMoving()) return false;
    // The language is set before the overlay closes, so the panels laid out again by CloseOverlay
    // come after the change. The two early returns above leave both the language and the list as
    // they were.
    i18n->SetLanguage(i18n->_languages[entry]);
    engine::log::Info("language: {}", Velmar::GameLanguageName(i18n->_gameLang));
    CloseOverlay();
    return true;
}

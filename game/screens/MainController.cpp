// MainController: life cycle, the panel switch, coins, play time, help pages and the theme colour.
#include "game/screens/MainController.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/MeshRenderer.h"
#include "engine/store/Settings.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundSounds.h"
#include "game/play/VersusRace.h"
#include "game/screens/OfferCountdownRoutine.h"
#include "game/state/EarnedCoinsManager.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/KeepFirstInstance.h"
#include "game/state/ScoreManager.h"

using engine::Settings;
using engine::text::Format;

namespace {

// The renderer's own material (never the shared one) goes to the colour; its earlier colour tweens end first.
void TweenMaterialColor(engine::MeshRenderer& renderer, glm::vec4 color, float seconds) {
    engine::tween::Kill(renderer);
    std::shared_ptr<engine::Material> material = renderer.GetMaterial();
    // The negated test also catches a NaN duration, so zero, negative and NaN seconds all set the
    // colour at once and start no tween.
    if (!(seconds > 0.0f)) {
        material->color = engine::Color(color.r, color.g, color.b, color.a);
        return;
    }
    // Both lambdas hold their own shared pointer to the material, so it stays alive as long as the
    // tween does. The tween is registered on the renderer, which is how the Kill above finds it on
    // the next colour change.
    engine::tween::To<glm::vec4>(
        renderer, [material] { return material->color.ToVec4(); },
        [material](glm::vec4 v) { material->color = engine::Color(v.r, v.g, v.b, v.a); }, color, seconds);
}

// Used for the log line of ShowPanel alone. An unlisted kind is no error: ShowPanelsOfKind treats
// it as the bare in-round layer, which the default text says.
const char* KindName(int kind) {
    switch (kind) {
        case MainController::kHomeKind: return "home";
        case MainController::kResultKind: return "result";
        case MainController::kContinueOfferKind: return "continue offer";
        case MainController::kOverlayKind: return "overlay";
        case MainController::kLanguageKind: return "language list";
        case MainController::kModeHelpKind: return "mode help";
        case MainController::kLobbyKind: return "two-player lobby";
        case MainController::kNameEntryKind: return "two-player name";
        case MainController::kRoomKind: return "two-player room";
        default: return "round layer only";
    }
}

}  // namespace

void MainController::Awake() {
    // Only the component that wins the claim registers itself for the round, so a second one never
    // takes the panels over from the first.
    if (ClaimFirstInstance(Instance, *this, false)) Qarv::RoundPanels::Set(this, this);
}

void MainController::Start() {
    GlobalGameHelper::SetupMainCamera(0);
    // The scene's positions of both buttons are recorded here, before play can move them, as the
    // places to return them to.
    if (auto* b = unlockHintButton.Get()) unlockHintButtonHome = b->transform().LocalPosition();
    if (auto* b = helpButton.Get()) helpButtonHome = b->transform().LocalPosition();
    for (auto& panel : panels)
        if (auto* p = panel.Get()) p->transform().SetLocalScale(glm::vec3(1.0f));
    // The arcade result's two labels show the scores as they stood at the round's start.
    ScoreManager::ResetLabels.Install(*this, [this](const std::string& high, const std::string& best) {
        if (auto* l = highScoreLabel.Get()) l->text = high;
        if (auto* l = levelBestLabel.Get()) l->text = best;
    });
    // An amount of 0 fills the coin label with the stored total and returns before any pop-up.
    AddCoins(0);
}

void MainController::Update() {
    ReclaimEmptyInstance(Instance, *this);
    // The round's panels follow the instance, also when it is taken over again after a reset.
    if (Instance.Get() == this && !Qarv::RoundPanels::Installed()) Qarv::RoundPanels::Set(this, this);
    if (gameState != Qarv::RoundPhase::Playing) return;
    auto* pc = PlayerController::Instance.Get();
    // Without a player controller, or outside versus mode, play time always runs in the Playing
    // phase. A versus game adds time only while its race state is kRacing, so waiting before or
    // after the race earns no coins.
    bool racing = !pc || pc->versusMode <= 0 || Qarv::VersusRace::Current().RaceState() == Qarv::VersusRace::kRacing;
    if (racing) playTime += engine::Time::DeltaTime();
}

// Null stands for both an index outside the list and an empty slot, so callers need a single
// check.
engine::SceneObject* MainController::Panel(int index) const {
    if (index < 0 || index >= static_cast<int>(panels.size())) return nullptr;
    return panels[static_cast<std::size_t>(index)].Get();
}

// Only ever switches a panel on; HidePanels is the counterpart. An index outside the list is
// logged, while an empty slot is passed over silently.
void MainController::SetPanelState(int index) {
    if (index < 0 || index >= static_cast<int>(panels.size())) {
        engine::log::Warn("panel {} is not in the panel list", index);
        return;
    }
    if (auto* p = Panel(index)) p->SetActive(true);
}

void MainController::HidePanels(int index) {
    if (index < 0 || index >= static_cast<int>(panels.size())) {
        engine::log::Warn("panel {} is not in the panel list", index);
        return;
    }
    if (auto* p = Panel(index)) p->SetActive(false);
}

void MainController::HidePanels() {
    // Starts at 1, so slot 0 keeps whatever state it had.
    for (int i = 1; i < static_cast<int>(panels.size()); ++i)
        if (auto* p = Panel(i)) p->SetActive(false);
}

// Only the result and home kinds have a layout; any other kind leaves the panels as they are.
// Overlays call this with lastPanelKind to put back what lies beneath them.
void MainController::ApplyPanelLayout(int kind) {
    if (kind == kResultKind) {
        SetPanelState(kRoundLayerPanel);
        SetPanelState(kResultPanel);
        SetPanelState(kHudPanel);
    } else if (kind == kHomeKind) {
        // When an overlay opens over the home screen, ShowPanelsOfKind has just switched the round
        // layer on, so it must go off again here.
        HidePanels(kRoundLayerPanel);
        SetPanelState(kHomePanel);
    }
}

// The order matters: hiding comes before the kind's own panels are switched on, and lastPanelKind
// changes only for kinds that can lie under an overlay. Going from home to the overlay and on to
// the language list therefore leaves it at home, and both overlays lay out the home screen beneath
// them.
void MainController::ShowPanel(int kind) {
    engine::log::Info("panels: {}", KindName(kind));
    bool overlay = kind == kOverlayKind || kind == kLanguageKind;
    // 1. everything but the in-round layer goes, unless an overlay opens on top
    if (!overlay) HidePanels();
    // 2. menus and results have their music
    PlayMenuMusicFor(kind);
    // 3. a result pays one coin per ten whole seconds of play; the rest waits for the next result
    if (kind == kResultKind) PayPlayTimeCoins();
    // 4. the kind's own panels
    ShowPanelsOfKind(kind);
    // 5. overlays remember what they cover
    if (!overlay && kind != kModeHelpKind) lastPanelKind = kind;
    // 6. overlays pop in; the result panel stays where it is
    AnimatePanelsOfKind(kind);
}

void MainController::PlayMenuMusicFor(int kind) {
    auto& sounds = Qarv::RoundSounds::Current();
    // Music that is already playing is left alone, so moving between menus does not restart the
    // track. The continue offer never starts menu music.
    if (sounds.SoundState() == 0 && kind != kContinueOfferKind && sounds.MusicMode() >= 1 && !sounds.IsMusicPlaying()) {
        sounds.StopMusic();
        sounds.PlayMusic(Qarv::RoundSounds::Music::Menu, true);
    }
}

void MainController::PayPlayTimeCoins() {
    int coins = 0;
    if (playTime >= kSecondsPerCoin) {
        // The cap is applied while the value is still a float, because converting a float beyond
        // the int range is undefined.
        float whole = std::min(std::floor(playTime / kSecondsPerCoin), static_cast<float>(INT_MAX / 2));
        coins = static_cast<int>(whole);
        // Only the paid seconds are taken off. With ten seconds per coin, 37.5 s pays 3 coins and
        // leaves 7.5 s towards the next one.
        playTime -= whole * kSecondsPerCoin;
    }
    // Called for 0 coins too, which still refreshes the label.
    AddCoins(coins);
}

void MainController::ShowPanelsOfKind(int kind) {
    if (kind == kHomeKind) {
        // Home is the one kind that returns early, because the code after this block switches the
        // round layer on for every other kind.
        HidePanels(kRoundLayerPanel);
        startReady = 1;
        ApplyPanelLayout(kHomeKind);
        GlobalHelper::HideBanner();
        return;
    }
    SetPanelState(kRoundLayerPanel);
    switch (kind) {
        case kResultKind: ShowResult(); break;
        case kContinueOfferKind: ShowContinueOffer(); break;
        case kOverlayKind:
            ApplyPanelLayout(lastPanelKind);
            SetPanelState(kOverlayPanel);
            break;
        case kLanguageKind:
            // ShowPanel hides nothing for overlays, so the language list has to take the other
            // overlay away itself.
            HidePanels(kOverlayPanel);
            ApplyPanelLayout(lastPanelKind);
            SetPanelState(kLanguagePanel);
            FillLanguageRows();
            break;
        case kLobbyKind:
            // A missing key reads as 0 and counts as rules not yet read.
            if (Settings::GetInt(kP2PRuleReadKey, 0) != 0) {
                SetPanelState(kLobbyPanel);
                Qarv::VersusRace::Current().StartLobby(*this);
            } else {
                // The rules come first, once; the lobby opens on the next request.
                Settings::SetInt(kP2PRuleReadKey, 1);
                // Saved before the page is shown, so the rules count as read even if the game ends
                // while they are open.
                Settings::Save();
                ShowHelpPage(0);
            }
            break;
        case kNameEntryKind:
            SetPanelState(kNameEntryPanel);
            Qarv::VersusRace::Current().LoadPlayerName();
            break;
        case kRoomKind: SetPanelState(kRoomPanel); break;
        default: break;  // only the in-round layer stays on
    }
}

void MainController::AnimatePanelsOfKind(int kind) {
    if (kind == kOverlayKind || kind == kLanguageKind) {
        if (auto* p = Panel(kind == kOverlayKind ? kOverlayPanel : kLanguagePanel)) {
            // An earlier pop-in may still be running when the panel is reopened; ending it keeps
            // two scale tweens from working on the same panel.
            engine::tween::Kill(*p);
            p->transform().SetLocalScale(glm::vec3(0.0f));
            engine::tween::Scale(*p, 1.0f, 0.5f).SetEase(engine::tween::Ease::OutExpo);
        }
    } else if (kind == kResultKind) {
        if (auto* p = Panel(kResultPanel)) engine::tween::Kill(*p);
    }
}

// A negative amount spends coins. The balance and label are updated for any amount, and only a
// positive one goes on to a pop-up.
void MainController::AddCoins(int amount) {
    GlobalHelper::AddCoins(amount);
    // Pads to at least two digits: 7 shows as "07", 123 as "123".
    if (auto* label = coinsLabel.Get()) label->text = Format("{0:D2}", GlobalHelper::GetCoins());
    if (amount <= 0) return;
    // This template takes precedence over the plain pop-up, and the branch returns in every case,
    // so one payment never shows both.
    if (earnedCoinsTemplate.IsSet()) {
        engine::SceneObject* round = Panel(kRoundLayerPanel);
        if (!round) return;
        engine::SceneObject* popup = earnedCoinsTemplate.Instantiate(round);
        auto* coins = popup ? popup->GetComponent<Qarv::EarnedCoinsManager>() : nullptr;
        if (coins) coins->ShowEarnedCoins(amount);
        return;
    }
    // Over every panel, so a result card never hides the coins it paid.
    engine::SceneObject* layer = coinPopupLayer ? coinPopupLayer.Get() : Panel(kRoundLayerPanel);
    // The coins are credited by now; a missing layer or template costs only the pop-up.
    if (!layer || !coinPopupTemplate.IsSet()) return;
    // The pop-up shows the amount asked for, also when the ad-free game multiplies what is credited.
    engine::SceneObject* popup = coinPopupTemplate.Instantiate(layer);
    if (!popup) return;
    if (auto* label = popup->GetComponentInChildren<engine::ui::TextLabel>(true))
        label->text = "+" + std::to_string(amount);
    engine::Eng().DestroyAfter(popup, kCoinPopupSeconds);
}

engine::Routine MainController::StartOfferCountdown() { return OfferCountdownRoutine(*this); }

void MainController::ShowHelpPage(int page, const std::string&, const std::string&, const std::string&) {
    // A page outside the list is dropped before the help root is switched on, so no empty help
    // screen opens.
    if (page < 0 || page >= static_cast<int>(helpPages.size())) return;
    if (auto* root = helpRoot.Get()) root->SetActive(true);
    for (int i = 0; i < static_cast<int>(helpPages.size()); ++i)
        if (auto* p = helpPages[static_cast<std::size_t>(i)].Get()) p->SetActive(i == page);
    if (page != 0) return;
    auto* first = helpPages[0].Get();
    auto* textObject = first ? first->FindChild("Text") : nullptr;
    auto* label = textObject ? textObject->GetComponent<engine::ui::TextLabel>() : nullptr;
    if (!label) return;
    // Each '@' in the first page's text becomes the lead margin plus one: a margin of 4 prints
    // "5".
    std::string margin = std::to_string(Qarv::VersusRace::Current().LeadMargin() + 1);
    std::string& text = label->text;
    // The search resumes behind the inserted digits. The label's own text is rewritten, so once
    // replaced, the markers are gone from it.
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + margin.size()))
        text.replace(at, 1, margin);
}

void MainController::HideHelp() {
    if (auto* root = helpRoot.Get()) root->SetActive(false);
}

// Changes nothing, despite the name. Returns 1 when the help was already used, -1 when a condition
// for it is not met, and 0 when it is unused and available.
int MainController::UseLevelHelpOnce() const {
    if (Settings::GetInt(kHelpLevelUsedKey, 0) > 0) return 1;
    // The dearer of the two prices decides, so the coins cover either help: with prices 50 and 80,
    // holding 60 coins gives -1.
    int price = std::max(GlobalGameHelper::HelpPrice(0), GlobalGameHelper::HelpPrice(1));
    if (PlayerController::worldMax > 10000 || GlobalHelper::GetPlayTimes() < 10 || GlobalHelper::GetCoins() < price)
        return -1;
    return 0;
}

void MainController::TweenThemeColor(int index, float seconds) {
    auto* helper = GlobalGameHelper::Instance.Get();
    if (!helper || helper->themeColors.empty()) return;
    int last = static_cast<int>(helper->themeColors.size()) - 1;
    // A reference, so the assignments below change the class-wide index. The choice is kept even
    // when no player controller exists to be coloured.
    int& current = GlobalGameHelper::themeIndex;
    // Passing -2 applies the current colour again. Any other index outside the list picks one at
    // random.
    if (index != -2) {
        if (index < 0 || index > last) index = GlobalHelper::RandomRangeExcept(current, last, 0);
        current = index;
    }
    // A current index the colours no longer cover takes another one rather than reading past the list.
    if (current < 0 || current > last) current = GlobalHelper::RandomRangeExcept(current, last, 0);
    glm::vec4 color = helper->themeColors[static_cast<std::size_t>(current)];
    auto* pc = PlayerController::Instance.Get();
    if (!pc) return;
    if (auto* image = pc->backgroundImage.Get()) {
        engine::tween::Kill(*image);
        if (seconds > 0.0f)
            engine::tween::Color(*image, color, seconds);
        else
            image->color = color;
    }
    auto* mesh = pc->backgroundMesh.Get();
    auto* renderer = mesh ? mesh->GetComponent<engine::MeshRenderer>() : nullptr;
    // The extra theme renderers are recoloured only when the background mesh has a renderer.
    if (!renderer) return;
    TweenMaterialColor(*renderer, color, seconds);
    for (auto& extra : pc->themeRenderers)
        if (auto* r = extra.Get()) TweenMaterialColor(*r, color, seconds);
}

// BtnManager: life cycle, the press and its target codes, scene switching, overlays, the sound button's look,
// the share request and links.
#include "game/screens/BtnManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Image.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/LoadSceneManager.h"
#include "game/screens/MainController.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/SoundManager.h"
#include "game/state/TavikGlobalConfig.h"

namespace {

// Frames during which a press on a button is not also taken as a tap on the game.
constexpr int kBusyFramesAfterPress = 3;

}  // namespace

void BtnManager::Awake() { button = gameObject().GetComponent<engine::ui::Button>(); }

void BtnManager::Start() {
    button = gameObject().GetComponent<engine::ui::Button>();
    // Without a Button component there is nothing to listen to, and the numbers set in the scene
    // stay without effect on taps.
    if (auto* b = button.Get()) b->onClick.AddListener(*this, [this] { OnClick(); });
    engine::Scene* scene = gameObject().GetScene();
    // The scene name is tested as well because ids are reused between scenes: 10 is the overlay in
    // the main scene but a video in the stick scene.
    if (buttonId == AsInt(MainSceneButton::SoundSwitch) && scene && scene->Name() == kMainScene) RefreshSoundButtons();
}

// The target code is tried first and the scene's section last. With targetCode 3 the press loads
// LevelScene whatever buttonId says; with 50 it ends after the log line; with 0 it goes on to the
// section of the scene the object lives in.
void BtnManager::OnClick() {
    // Set before any branch can return, so a press that only switches scenes or does nothing also
    // holds off the game's taps.
    GlobalGameHelper::busyFrames = kBusyFramesAfterPress;
    if (soundMode == 1) PlayClick();
    engine::Scene* scene = gameObject().GetScene();
    // An object without a scene gets an empty name, which matches no section below.
    const std::string sceneName = scene ? scene->Name() : std::string();
    engine::log::Info("button {} pressed: {} id {}", gameObject().Name(), sceneName, buttonId);

    if (const char* target = SceneOfTargetCode(targetCode)) {
        LoadSceneByName(target);
        return;
    }
    if (targetCode >= AsInt(TargetCode::FirstInert) && targetCode <= AsInt(TargetCode::LastInert)) return;
    if (targetCode == AsInt(TargetCode::DestroyParent)) {
        if (engine::SceneObject* parent = gameObject().Parent()) engine::Destroy(parent);
        return;
    }
    if (targetCode == AsInt(TargetCode::DestroySelf)) {
        engine::Destroy(&gameObject());
        return;
    }

    // Stays true when no section matches, so a button in any other scene still plays its
    // after-sound.
    bool reachedEnd = true;
    if (sceneName == kMainScene)
        reachedEnd = MainSceneClick();
    else if (sceneName == kIntroScene)
        reachedEnd = IntroSceneClick();
    else if (sceneName == kStickScene)
        reachedEnd = StickSceneClick();
    else if (sceneName == kStoreScene)
        reachedEnd = StoreSceneClick();
    else if (sceneName == kLevelScene)
        reachedEnd = LevelSceneClick();
    if (!reachedEnd) return;
    // soundMode is read again only now because the section may have changed it: HintClick sets 2
    // when a hint is taken, and that same press then clicks here.
    if (soundMode == 2)
        PlayClick();
    else if (soundMode == -1)
        PlayReward();
}

// The nullptr for other codes is what lets OnClick go on to the inert range, the two destroy codes
// and the scene sections.
const char* BtnManager::SceneOfTargetCode(int code) {
    switch (AsName<TargetCode>(code)) {
        case TargetCode::MainScene: return kMainScene;
        case TargetCode::StickScene: return kStickScene;
        case TargetCode::LevelScene: return kLevelScene;
        case TargetCode::StoreScene: return kStoreScene;
        case TargetCode::IntroScene: return kIntroScene;
        default: return nullptr;
    }
}

void BtnManager::LoadSceneByName(const std::string& sceneName) {
    auto& e = engine::Eng();
    if (!e.HasScene(sceneName)) {
        engine::log::Warn("scene {} not available", sceneName);
        return;
    }
    LoadSceneManager* loader = LoadSceneManager::Instance.Get();
    // A loader already marked destroyed counts as none, so the switch goes straight to the engine
    // instead of through a dying object.
    if (loader && loader->IsDestroyed()) loader = nullptr;
    // One load at a time, whichever way it goes: a second tap during a load is not a second load.
    if ((loader && loader->isLoading) || e.IsLoadingScene()) {
        engine::log::Info("scene {} ignored: a scene is still loading", sceneName);
        return;
    }
    // From LevelScene to MainScene the loader takes over; from MainScene to MainScene, or to
    // StoreScene from anywhere, the engine loads directly.
    bool viaLoadingScreen =
        loader && e.ActiveScene().Name() != sceneName && (sceneName == kMainScene || sceneName == kStickScene);
    if (viaLoadingScreen) {
        loader->LoadScene(sceneName, 0);
        return;
    }
    engine::log::Info("scene: switching to {}", sceneName);
    e.LoadScene(sceneName);
}

// Shared by the close button, the language list and the hint offer. The panels are hidden first,
// then what lay beneath is laid out again from lastPanelKind, where 0 is a real kind and only a
// negative value means none.
void BtnManager::CloseOverlay() {
    MainController* panels = MainController::Instance.Get();
    if (!panels) return;
    panels->HidePanels();
    if (panels->lastPanelKind < 0) {
        // Nothing named was covered: the round goes on under the overlay.
        panels->SetPanelState(MainController::kRoundLayerPanel);
        panels->SetPanelState(MainController::kHudPanel);
    } else {
        panels->ApplyPanelLayout(panels->lastPanelKind);
    }
}

// Any state other than the two named ones, including an unknown number, shows as sound on.
const char* BtnManager::SoundSpriteName(int soundState) {
    if (soundState == SoundManager::kSoundOff) return "SoundOff";
    if (soundState == SoundManager::kMusicOff) return "MusicOff";
    return "SoundOn";
}

void BtnManager::RefreshSoundButtons() {
    engine::SceneObject* child = gameObject().FindChild("Image");
    auto* image = child ? child->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    SoundManager* sound = SoundManager::Instance.Get();
    // Without a sound manager the button shows sound on; nothing is stored, so a later call shows
    // the real state.
    int state = sound ? sound->soundState : SoundManager::kSoundOn;
    image->sprite = std::string(kSoundSpritePrefix) + SoundSpriteName(state);
}

engine::Routine BtnManager::ShareRequestRoutine() {
    // Only raises the request; the routine takes no picture itself.
    GlobalHelper::screenshotRequest = 1;
    engine::log::Info("share: screenshot asked for");
    co_await engine::NextFrame{};
}

void BtnManager::OpenConfiguredLink(int index) {
    const auto& links = TavikGlobalConfig::Current().linkUrls;
    // The size is cast to int so that the comparison stays signed. With two links, 0 and 1 pass
    // while -1 and 2 end in the log line.
    if (index < 0 || index >= static_cast<int>(links.size())) {
        engine::log::Info("link {} is not configured", index);
        return;
    }
    OpenLink(links[static_cast<std::size_t>(index)], "link");
}

// `what` only labels the log lines. The prefix test is case-sensitive, so an address whose scheme
// is in capitals is refused too.
void BtnManager::OpenLink(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::log::Info("{}: no address configured", what);
        return;
    }
    // Only web addresses leave the game: anything else could name a local file or another program.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        engine::log::Warn("{}: refused, not a web address: {}", what, url);
        return;
    }
    engine::log::Info("{}: opening {}", what, url);
    engine::platform::Links().OpenLink(url);
}

// Silent when there is no sound manager, so callers need no check of their own.
void BtnManager::PlayClick() const {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->clickSound, false, true, 1.0f);
}

void BtnManager::PlayReward() const {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->rewardSound, false, true, 1.0f);
}

/*
 * Runs the store scene around a single shared instance. Awake claims that instance and installs it
 * as the screen the buttons reach, and Start then sets up the coins, the platform layout and the
 * cloud buttons. Update lets a surviving copy take over an emptied instance, and OnDestroy
 * withdraws the screen.
 */
#include "game/screens/StoreSceneCtroller.h"

#include "engine/core/Log.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/PlatformProfile.h"
#include "engine/text/Format.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/state/GlobalHelper.h"
#include "game/state/KeepFirstInstance.h"

void StoreSceneCtroller::Awake() {
    if (ClaimFirstInstance(Instance, *this, false)) StoreScreen::Set(this);
}

void StoreSceneCtroller::Start() {
    // 1. no banner over the store
    GlobalHelper::HideBanner();
    // 2. the coin total
    ChangeCoins(0);
    // 3. outside the Apple side (and the development tools) the stand-in takes the Apple-only place
    auto platform = engine::platform::PlatformProfile::Current();
    if (!GlobalHelper::IsApplePlatform() && platform != engine::platform::Platform::Editor) {
        engine::SceneObject* appleOnly = appleOnlyObject.Get();
        engine::SceneObject* standIn = standInObject.Get();
        if (appleOnly && standIn) standIn->transform().SetPosition(appleOnly->transform().Position());
        if (appleOnly) appleOnly->SetActive(false);
    }
    // The cloud buttons promise nothing the device cannot do.
    bool reachable = CloudReachable();
    if (auto* note = cloudNote.Get()) note->SetActive(!reachable);
    if (!reachable) {
        engine::log::Info("store: no signed-in games service; the cloud buttons are off");
        for (auto& ref : cloudButtons) {
            engine::SceneObject* button = ref.Get();
            if (!button) continue;
            if (auto* b = button->GetComponent<engine::ui::Button>()) b->SetEnabled(false);
            if (auto* image = button->GetComponent<engine::ui::Image>()) image->color.a = kOffAlpha;
        }
    }
}

void StoreSceneCtroller::Update() {
    if (Instance) return;
    ReclaimEmptyInstance(Instance, *this);
    // Checked again after the reclaim, so that only the copy now holding the instance installs
    // itself.
    if (Instance.Get() == this) StoreScreen::Set(this);
}

void StoreSceneCtroller::OnDestroy() {
    // A copy that was never installed must not remove the screen another one has set.
    if (&StoreScreen::Current() == this) StoreScreen::Set(nullptr);
}

void StoreSceneCtroller::ChangeCoins(int n) {
    // The balance changes even when no store screen exists; only the label needs the instance.
    // Passing 0 just redraws it, with 42 shown as 0042.
    GlobalHelper::AddCoins(n);
    StoreSceneCtroller* screen = Instance.Get();
    if (!screen) return;
    if (auto* label = screen->coinsText.Get()) label->text = engine::text::Format("{0:D4}", GlobalHelper::GetCoins());
}

void StoreSceneCtroller::MarkDone(engine::SceneObject& button, bool done) {
    // Tweens are stopped per target, so the number component, the object and its image each need
    // their own call. The image's must come before the new fade, or it would stop that too. A
    // button without an image only has its tweens stopped.
    if (auto* numbers = button.GetComponent<BtnManager>()) engine::tween::Kill(*numbers);
    engine::tween::Kill(button);
    auto* image = button.GetComponent<engine::ui::Image>();
    if (!image) return;
    engine::tween::Kill(*image);
    engine::tween::Fade(*image, 1.0f, 0.1f);
    if (done) image->sprite = kDoneSprite;
}

bool StoreSceneCtroller::CloudReachable() {
    auto& games = engine::platform::Games();
    return games.IsAvailable() && games.IsAuthenticated();
}

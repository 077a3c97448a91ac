/*
 * Turns one click into a sound, a question to the running game mode and, for two codes, an action
 * of the button itself. Start hooks OnClick to the engine button on the same object. The mode is
 * asked before the button acts, so it still finds the button as it was pressed.
 */
#include "game/screens/GameCtrlBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/play/GamePacker.h"
#include "game/screens/ButtonServices.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/SoundManager.h"

namespace QarvGame {
namespace {

// Frames during which the press is not also taken as a tap on the game.
constexpr int kBusyFramesAfterPress = 3;

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->clickSound, false, true, 1.0f);
}

void PlayReward() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(sound->rewardSound, false, true, 1.0f);
}

}  // namespace

void GameCtrlBtn::Start() {
    button = gameObject().GetComponent<engine::ui::Button>();
    if (auto* b = button.Get())
        b->onClick.AddListener(*this, [this] { OnClick(); });
    else
        engine::log::Warn("control button {} has no button to listen to", gameObject().Name());
}

void GameCtrlBtn::OnClick() {
    // 1. and 2.
    GlobalGameHelper::busyFrames = kBusyFramesAfterPress;
    // With soundMode 1 the click is played here and the result set to 0, so without a running mode
    // it sounds once. A mode that answers 1 adds a second click.
    int result = soundMode;
    if (soundMode == 1) {
        PlayClick();
        result = 0;
    }
    // 3. the running mode answers
    if (Qarv::GamePacker* mode = Qarv::GamePacker::currentMode.Get()) {
        engine::ui::Image* picture = image.Get();
        Qarv::ControlButton pressed{code, soundMode, picture ? &picture->gameObject() : nullptr};
        result = mode->OnControlButton(pressed);
    }
    // 4. the button's own actions
    if (code == kHideCode) {
        engine::SceneObject* hidden = &gameObject();
        // A button without a parent hides itself even with target 1.
        if (target == 1 && hidden->Parent()) hidden = hidden->Parent();
        hidden->SetActive(false);
    } else if (code == kRewardedVideoCode) {
        // With no video ready the click passes silently, without the warning ButtonServices would
        // log.
        if (GlobalHelper::IsRewardedVideoReady()) ButtonServices::ShowRewardedVideo(kVideoRewardKind);
    }
    // 5. the answer's sound
    if (result == -1)
        PlayReward();
    else if (result == 1)
        PlayClick();
}

}  // namespace QarvGame

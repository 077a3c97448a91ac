#include "engine/desktop/FocusPause.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/desktop/SdlMixerAudio.h"
#include "engine/store/Settings.h"

namespace engine::desktop {

void FocusPause::OnFocusLost() {
    // Window managers may send the loss twice; the second must not save the paused scale as the game's own.
    if (!paused_) {
        savedScale_ = Time::TimeScale();
        paused_ = true;
        Time::SetTimeScale(0.0f);
        if (audio_) audio_->SetAllPaused(true);
    }
    if (!Settings::Save()) log::Warn("stored settings could not be saved when the window lost the focus");
}

void FocusPause::OnFocusGained() {
    if (!paused_) return;
    paused_ = false;
    if (audio_) audio_->SetAllPaused(false);
    if (Time::TimeScale() == 0.0f) Time::SetTimeScale(savedScale_);
}

}  // namespace engine::desktop

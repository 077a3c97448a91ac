#pragma once
// What the game does when its window loses the focus, as the phone game does when it is sent to the background:
// the game clock stops (time scale 0), every sound is held where it is, and the stored settings are saved, since
// the player may now close it from outside. When the focus comes back the sounds go on and the time scale the
// game had is restored, unless the game set a new one meanwhile (a pause menu that stopped time itself keeps it
// stopped).
namespace engine::desktop {

class SdlMixerAudio;

class FocusPause {
public:
    // `audio`, when given, must outlive the focus pause.
    explicit FocusPause(SdlMixerAudio* audio = nullptr) : audio_(audio) {}

    void OnFocusLost();
    void OnFocusGained();
    bool IsPaused() const { return paused_; }

private:
    SdlMixerAudio* audio_;
    bool paused_ = false;
    float savedScale_ = 1.0f;
};

}  // namespace engine::desktop

#pragma once
// The engine's audio backend on SDL_mixer: audio sources play through the desktop mixer's effect channels. The
// play state (playing, paused, ended, position) is kept exactly as the null backend keeps it, on the engine's
// unscaled clock, so a game behaves the same with and without a sound card; the mixer makes the sound alongside
// and is halted when the state says a voice has ended.
//
// Clips are converted for the device on first play and kept while the game holds them. SDL_mixer has no pitch
// control, so a voice's pitch is applied when it starts, by converting the clip at a changed sample rate (the
// game sets a new pitch for the next play); a pitch change on a playing voice moves its clock but not its sound.
// A pitch of 0 holds the voice. Clips known only by their length, or with more than two channels, play silently.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/desktop/SdlMixerAudio.h"
#include "engine/media/AudioBackend.h"
#include "engine/media/NullAudioBackend.h"

namespace engine::desktop {

class SdlMixerBackend : public AudioBackend {
public:
    // `mixer` must outlive the backend; put the null backend back (Audio::SetBackend(nullptr)) before closing it.
    explicit SdlMixerBackend(SdlMixerAudio& mixer) : mixer_(mixer) {}
    ~SdlMixerBackend() override;

    Voice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetParams(Voice voice, const VoiceParams& params) override;
    VoiceState State(Voice voice) override;
    float Position(Voice voice) override;
    void StopAll() override;

    // The mixer's play of a voice (invalid when it makes no sound), for tests.
    EffectPlay PlayOf(Voice voice) const;
    size_t ConvertedClipCount() const { return converted_.size(); }

private:
    struct Sound {
        EffectPlay play;
        bool paused = false;  // by SetPaused
        bool held = false;    // by a pitch of 0
    };
    std::shared_ptr<SdlAudioClip> Converted(const std::shared_ptr<const AudioClip>& clip, float pitch);
    void Apply(Sound& sound, const VoiceParams& params);
    // Halts the sounds of voices whose state has ended.
    void Prune();

    SdlMixerAudio& mixer_;
    NullAudioBackend state_;
    std::map<Voice, Sound> sounds_;
    struct Conversion {
        std::weak_ptr<const AudioClip> source;
        std::shared_ptr<SdlAudioClip> clip;  // null: cannot be played on the device (logged once)
    };
    std::map<std::pair<const AudioClip*, int>, Conversion> converted_;  // by clip and sample rate
};

}  // namespace engine::desktop

/*
 * Runs each voice twice under one number: as a clock in state_, which decides whether it is
 * playing, paused or ended, and as a mixer play in sounds_, which makes it heard. Calls go to
 * state_ first and then to the mixer, and positions come from state_ alone. An ended voice leaves
 * sounds_ when its State is asked for or at the next Play.
 */
#include "engine/desktop/SdlMixerBackend.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::desktop {
namespace {

constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;

}  // namespace

SdlMixerBackend::~SdlMixerBackend() { StopAll(); }

std::shared_ptr<SdlAudioClip> SdlMixerBackend::Converted(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Expired entries go first because the key holds a bare address: a new clip allocated where a
    // dead one lay would otherwise find the dead clip's sound.
    std::erase_if(converted_, [](const auto& e) { return e.second.source.expired(); });
    // Played faster, a clip is as if recorded at a lower rate and played back at the device's.
    double rate =
        std::clamp(std::round(clip->Frequency() * static_cast<double>(pitch)), double{kMinRate}, double{kMaxRate});
    // A 44100 Hz clip at pitch 2 gets rate 88200, so the same samples last half as long. 22050 Hz
    // at 0.25 rounds to 5513 and is raised to 8000.
    auto key = std::make_pair(clip.get(), static_cast<int>(rate));
    if (auto it = converted_.find(key); it != converted_.end()) return it->second.clip;
    auto made = mixer_.MakeClip(clip->Name(), clip->Samples(), clip->Channels(), static_cast<int>(rate));
    // A null result is stored too, so a clip that failed is not tried again at this rate.
    converted_[key] = Conversion{clip, made};
    return made;
}

void SdlMixerBackend::Prune() {
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        if (state_.State(it->first) == VoiceState::Stopped) {
            mixer_.StopEffect(it->second.play);
            it = sounds_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlMixerBackend::Apply(Sound& sound, const VoiceParams& params) {
    // The finite test comes before the clamp, which would let a NaN through.
    float volume = params.mute || !std::isfinite(params.volume) ? 0.0f : std::clamp(params.volume, 0.0f, 1.0f);
    mixer_.SetEffectVolume(sound.play, volume);
    // Kept apart from `paused`, so that unpausing a voice of pitch 0 does not set it sounding.
    sound.held = params.pitch == 0.0f;
    mixer_.PauseEffect(sound.play, sound.paused || sound.held);
}

AudioBackend::Voice SdlMixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) {
    Prune();
    Voice voice = state_.Play(clip, params);
    if (voice == 0) return 0;
    Sound sound;
    // A negative pitch plays forwards at its absolute speed. Pitch 0 is converted as 1, and Apply
    // then pauses it.
    float pitch = std::isfinite(params.pitch) ? std::abs(params.pitch) : 1.0f;
    if (mixer_.HasDevice() && !clip->Samples().empty()) {
        if (auto converted = Converted(clip, pitch > 0 ? pitch : 1.0f)) {
            float volume = params.mute || !std::isfinite(params.volume) ? 0.0f : std::clamp(params.volume, 0.0f, 1.0f);
            sound.play = mixer_.PlayEffect(converted, volume, params.loop);
        }
    }
    Apply(sound, params);
    // A silent voice is entered as well, with a default EffectPlay, so its pause and hold flags
    // are still tracked.
    sounds_[voice] = sound;
    return voice;
}

void SdlMixerBackend::Stop(Voice voice) {
    state_.Stop(voice);
    if (auto it = sounds_.find(voice); it != sounds_.end()) {
        mixer_.StopEffect(it->second.play);
        sounds_.erase(it);
    }
}

void SdlMixerBackend::SetPaused(Voice voice, bool paused) {
    state_.SetPaused(voice, paused);
    auto it = sounds_.find(voice);
    if (it == sounds_.end()) return;
    it->second.paused = paused;
    mixer_.PauseEffect(it->second.play, paused || it->second.held);
}

void SdlMixerBackend::SetParams(Voice voice, const VoiceParams& params) {
    state_.SetParams(voice, params);
    if (auto it = sounds_.find(voice); it != sounds_.end()) Apply(it->second, params);
}

AudioBackend::VoiceState SdlMixerBackend::State(Voice voice) {
    VoiceState s = state_.State(voice);
    if (s == VoiceState::Stopped) Stop(voice);
    return s;
}

float SdlMixerBackend::Position(Voice voice) { return state_.Position(voice); }

void SdlMixerBackend::StopAll() {
    state_.StopAll();
    for (auto& [voice, sound] : sounds_) mixer_.StopEffect(sound.play);
    sounds_.clear();
}

EffectPlay SdlMixerBackend::PlayOf(Voice voice) const {
    auto it = sounds_.find(voice);
    return it == sounds_.end() ? EffectPlay{} : it->second.play;
}

}  // namespace engine::desktop

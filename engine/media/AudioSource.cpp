/*
 * Turns the source's public fields into voice parameters and keeps track of the voices it started.
 * Sync drops voices the backend reports as stopped and sends parameters that differ from the last
 * ones sent; Update runs it, and IsPlaying and Time run it first so that their answers are
 * current. One pause flag covers the main voice and the one-shots together.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

AudioBackend::VoiceParams AudioSource::Params(float volumeScale, bool loops) const {
    AudioBackend::VoiceParams p;
    float v = std::isfinite(volume) ? volume : 0.0f;
    float s = std::isfinite(volumeScale) ? volumeScale : 0.0f;
    // The product is clamped, not the factors: volume 0.5 with scale 3 gives 1.5, sent as 1.
    p.volume = std::clamp(v * s, 0.0f, 1.0f);
    p.pitch = std::isfinite(pitch) ? pitch : 1.0f;
    p.loop = loops;
    p.mute = mute;
    return p;
}

void AudioSource::Sync() const {
    AudioBackend& b = Audio::Backend();
    AudioBackend::VoiceParams now = Params(1.0f, loop);
    // Params replaces non-finite settings, so no NaN gets here to compare unequal to itself and
    // force a resend each time.
    bool changed = !(now == sent_);
    if (main_ != 0) {
        if (b.State(main_) == AudioBackend::VoiceState::Stopped)
            main_ = 0;
        else if (changed)
            b.SetParams(main_, now);
    }
    std::erase_if(oneShots_, [&](const OneShot& o) { return b.State(o.voice) == AudioBackend::VoiceState::Stopped; });
    if (changed)
        for (const auto& o : oneShots_) b.SetParams(o.voice, Params(o.volumeScale, false));
    sent_ = now;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        log::Warn("audio source on '{}' cannot play while disabled or inactive", gameObject().Name());
        return;
    }
    AudioBackend& b = Audio::Backend();
    if (main_ != 0) b.Stop(main_);
    main_ = 0;
    // The one-shots must resume here too: with paused_ false, a later UnPause returns early and
    // would leave them held.
    if (paused_) {
        paused_ = false;
        for (const auto& o : oneShots_) b.SetPaused(o.voice, false);
    }
    if (!clip) return;
    sent_ = Params(1.0f, loop);
    main_ = b.Play(clip, sent_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!IsActiveAndEnabled()) {
        log::Warn("audio source on '{}' cannot play while disabled or inactive", gameObject().Name());
        return;
    }
    // Drops ended one-shots first, so the list does not keep growing between frames.
    Sync();
    AudioBackend::Voice v = Audio::Backend().Play(oneShot, Params(volumeScale, false));
    if (v == 0) return;
    // A one-shot started during a pause is held with the others until the pause is lifted.
    if (paused_) Audio::Backend().SetPaused(v, true);
    oneShots_.push_back({v, volumeScale});
}

void AudioSource::Stop() {
    AudioBackend& b = Audio::Backend();
    if (main_ != 0) b.Stop(main_);
    main_ = 0;
    for (const auto& o : oneShots_) b.Stop(o.voice);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    AudioBackend& b = Audio::Backend();
    paused_ = true;
    if (main_ != 0) b.SetPaused(main_, true);
    for (const auto& o : oneShots_) b.SetPaused(o.voice, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    AudioBackend& b = Audio::Backend();
    paused_ = false;
    if (main_ != 0) b.SetPaused(main_, false);
    for (const auto& o : oneShots_) b.SetPaused(o.voice, false);
}

bool AudioSource::IsPlaying() const {
    Sync();
    if (paused_) return false;
    return main_ != 0 || !oneShots_.empty();
}

float AudioSource::Time() const {
    Sync();
    return main_ != 0 ? Audio::Backend().Position(main_) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && !autoPlayed_) {
        // Set even without a clip, so a clip assigned later does not start by itself on the next
        // enable.
        autoPlayed_ = true;
        if (clip) Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() { Sync(); }

}  // namespace engine

/*
 * Builds clips from a bare length, from samples at hand, or from a function that is run when the
 * samples are first read. Both factories check the format before they allocate, then set rate,
 * channels, frames and length before handing the clip out. Deferred making goes through an atomic
 * flag and a once_flag, so concurrent readers share one making and later readers skip straight to
 * the finished list.
 */
#include "engine/media/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

bool AudioClip::Playable(const std::string& name, int frequency, int channels) {
    if (frequency >= 1 && frequency <= 384000 && channels >= 1 && channels <= 8) return true;
    log::Error("audio clip {}: {} Hz with {} channels is not playable", name, frequency, channels);
    return false;
}

// Const because Samples() calls it on a const clip; it writes only the mutable samples_. NaN and
// infinities become silence, finite values beyond [-1, 1] stay.
void AudioClip::Adopt(std::vector<float> samples) const {
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0.0f;
    samples_ = std::move(samples);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency,
                                                  int channels) {
    if (!Playable(name, frequency, channels)) return nullptr;
    auto clip = std::make_shared<AudioClip>(std::move(name), 0.0f);
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    // A trailing partial frame cannot be played; drop it so length and samples agree.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    // 7 samples in 2 channels were cut to 6 above, which gives 3 frames.
    clip->frames_ = samples.size() / static_cast<size_t>(channels);
    clip->Adopt(std::move(samples));
    clip->length_ = static_cast<float>(clip->frames_) / static_cast<float>(frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, std::size_t frames, int frequency, int channels,
                                               SampleSource make) {
    if (!Playable(name, frequency, channels)) return nullptr;
    if (!make) {
        log::Error("audio clip {}: nothing makes its samples", name);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), 0.0f);
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    clip->frames_ = frames;
    clip->length_ = static_cast<float>(frames) / static_cast<float>(frequency);
    clip->make_ = std::move(make);
    // Raised last, once make_ and frames_ are in place, because Samples() uses both as soon as it
    // sees the flag.
    clip->pending_.store(true, std::memory_order_release);
    return clip;
}

const std::vector<float>& AudioClip::Samples() const {
    if (!pending_.load(std::memory_order_acquire)) return samples_;
    std::call_once(made_, [this] {
        // If this throws, call_once stays unspent and make_ is still set, so the next caller tries
        // again.
        std::vector<float> samples = make_();
        make_ = nullptr;
        std::size_t wanted = frames_ * static_cast<std::size_t>(channels_);
        if (samples.size() != wanted) {
            log::Warn("audio clip {}: {} samples made where {} were announced; fitted", name_, samples.size(), wanted);
            samples.resize(wanted, 0.0f);
        }
        Adopt(std::move(samples));
        // Must follow Adopt: a reader that sees false returns samples_ without waiting.
        pending_.store(false, std::memory_order_release);
    });
    return samples_;
}

bool AudioClip::SamplesMade() const { return !pending_.load(std::memory_order_acquire); }

}  // namespace engine

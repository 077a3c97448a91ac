#include "engine/media/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency,
                                                  int channels) {
    if (frequency < 1 || frequency > 384000 || channels < 1 || channels > 8) {
        log::Error("audio clip {}: {} Hz with {} channels is not playable", name, frequency, channels);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), 0.0f);
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    // A trailing partial frame cannot be played; drop it so length and samples agree.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0.0f;
    clip->samples_ = std::move(samples);
    clip->length_ = static_cast<float>(clip->SampleFrames()) / static_cast<float>(frequency);
    return clip;
}

}  // namespace engine

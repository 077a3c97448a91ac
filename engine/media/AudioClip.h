#pragma once
// A sound: a name, a length in seconds and, optionally, its samples (floats in [-1, 1], channels interleaved).
// The null audio backend needs only the length; a real backend plays the samples.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A clip known only by its length (negative or non-finite lengths become 0).
    AudioClip(std::string name, float lengthSeconds);
    // A clip from samples; the length follows from their count. Returns nullptr, with a log line, for a frequency
    // outside 1..384000 or a channel count outside 1..8.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int frequency,
                                                  int channels = 1);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Interleaved samples; empty for a clip made from a length alone.
    const std::vector<float>& Samples() const { return samples_; }
    int SampleFrames() const { return channels_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0; }

private:
    std::string name_;
    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 1;
    std::vector<float> samples_;
};

}  // namespace engine

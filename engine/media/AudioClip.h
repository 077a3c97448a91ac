#pragma once
// A sound: a name, a length in seconds and, optionally, its samples (floats in [-1, 1], channels interleaved).
// The null audio backend needs only the length; a real backend plays the samples. A deferred clip knows its
// length at once and makes its samples the first time they are asked for, so sounds nobody plays cost nothing.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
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
    // A clip of `frames` sample frames whose samples `make` gives on first use (once, on whichever thread asks
    // first). What `make` returns is fitted to the announced length (cut, or padded with silence, with a log
    // line) and cleaned like FromSamples. nullptr, with a log line, for the rates and channels FromSamples
    // refuses or a missing `make`.
    using SampleSource = std::function<std::vector<float>()>;
    static std::shared_ptr<AudioClip> Deferred(std::string name, std::size_t frames, int frequency, int channels,
                                               SampleSource make);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Interleaved samples; empty for a clip made from a length alone. A deferred clip makes them here.
    const std::vector<float>& Samples() const;
    int SampleFrames() const { return static_cast<int>(frames_); }
    // The samples are there (always, except for a deferred clip nobody has asked yet).
    bool SamplesMade() const;

private:
    static bool Playable(const std::string& name, int frequency, int channels);
    void Adopt(std::vector<float> samples) const;

    std::string name_;
    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 1;
    std::size_t frames_ = 0;
    mutable SampleSource make_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> pending_{false};
    mutable std::vector<float> samples_;
};

}  // namespace engine

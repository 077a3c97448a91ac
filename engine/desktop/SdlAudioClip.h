#pragma once
// A sound the game made (synthesised PCM), prepared for the mixer: converted once to the open device's format,
// or, without a device, kept as its length only so play state still runs on the clock. Clips are shared: the
// mixer holds the clips it is playing, so dropping the game's handle never cuts a sound off or frees what the
// audio thread reads.
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine::desktop {

class SdlAudioClip {
public:
    ~SdlAudioClip();
    SdlAudioClip(const SdlAudioClip&) = delete;
    SdlAudioClip& operator=(const SdlAudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Seconds, from the source PCM (frames / sample rate).
    double Length() const { return length_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::int64_t Frames() const { return frames_; }
    bool HasDeviceData() const { return chunk_ != nullptr; }

private:
    friend class SdlMixerAudio;
    SdlAudioClip() = default;

    std::string name_;
    double length_ = 0;
    int sampleRate_ = 0, channels_ = 0;
    std::int64_t frames_ = 0;
    std::vector<std::uint8_t> deviceBytes_;  // what chunk_ points into
    Mix_Chunk* chunk_ = nullptr;
    std::uint64_t generation_ = 0;  // the mixer's device it was converted for; 0 for none
};

}  // namespace engine::desktop

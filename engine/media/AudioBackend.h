#pragma once
// The seam between audio sources and whatever makes the sound. A backend plays voices: one playing of one clip
// with its volume, pitch, loop and mute. Everything runs on the main thread. The engine starts with the null
// backend (no sound; plays last the clip's length); the desktop layer installs a real one.
#include <cstdint>
#include <memory>

#include "engine/media/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    using Voice = std::uint64_t;  // 0 is no voice

    struct VoiceParams {
        float volume = 1.0f;  // 0..1
        float pitch = 1.0f;   // playback rate; 0 holds the voice where it is
        bool loop = false;
        bool mute = false;  // a muted voice goes on playing silently
        bool operator==(const VoiceParams&) const = default;
    };
    enum class VoiceState { Stopped, Playing, Paused };

    virtual ~AudioBackend() = default;

    // Starts a voice at the beginning of the clip; 0 when the clip cannot be played.
    virtual Voice Play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetParams(Voice voice, const VoiceParams& params) = 0;
    // Stopped for a voice that ended, was stopped, or never existed.
    virtual VoiceState State(Voice voice) = 0;
    // Seconds into the clip; 0 for a stopped voice.
    virtual float Position(Voice voice) = 0;
    virtual void StopAll() = 0;
};

struct Audio {
    // The backend in use (the null backend until SetBackend).
    static AudioBackend& Backend();
    // Replaces the backend; every voice of the old one is stopped first. nullptr puts the null backend back.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine

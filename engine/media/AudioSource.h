#pragma once
// Plays clips through the audio backend. One main voice (Play) plus any number of one-shots (PlayOneShot) that
// overlap it. Settings are plain fields; changes reach the voices on the next query or frame. Disabling or
// destroying the source stops all its voices.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioBackend.h"
#include "engine/media/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // clamped to 0..1 when sent
    float pitch = 1.0f;
    bool loop = false;  // the main voice only; one-shots never loop
    bool mute = false;
    bool playOnAwake = true;

    // Starts `clip` from its beginning on the main voice (replacing what it played) and lifts a pause. Refused
    // with a log line when the source is not active and enabled; nothing happens without a clip.
    void Play();
    // Plays `oneShot` once over whatever is playing, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the main voice and every one-shot.
    void Stop();
    // Holds every voice where it is; UnPause goes on from there.
    void Pause();
    void UnPause();

    // Some voice of this source is playing (a paused source is not playing; a muted one is).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the main voice's clip.
    float Time() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    AudioBackend::VoiceParams Params(float volumeScale, bool loops) const;
    // Sends changed settings to the voices and forgets voices that ended.
    void Sync() const;

    struct OneShot {
        AudioBackend::Voice voice;
        float volumeScale;
    };
    mutable AudioBackend::Voice main_ = 0;
    mutable std::vector<OneShot> oneShots_;
    mutable AudioBackend::VoiceParams sent_;
    bool paused_ = false;
    bool autoPlayed_ = false;
};

}  // namespace engine

#pragma once
// Sound through SDL2_mixer: effects as one-shot plays on a pool of channels, and one music track on a channel of
// its own with loop, pause, resume, volume and mute. When no audio device can be opened (CI, offscreen runs, a
// machine without sound) the mixer stays silent but keeps the same play state on its clock, so the game behaves
// the same with or without a sound card. Main thread only.
//
// Volumes are 0..1 (anything else is clamped; NaN is 0). Muting keeps sounds playing at no volume, as a muted
// audio source does. SDL_mixer is process-wide: open one mixer at a time.
//
// Shutting SDL's audio down waits on SDL's own threads: a closing device plays out two buffers first, and ALSA's
// device watcher sleeps a tenth of a second between looks. The mixer does that part on a thread of its own, so a
// game can close its window (or draw its first frame) meanwhile; see BeginClose and Open.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/desktop/SdlAudioClip.h"

namespace engine::desktop {

struct MixerConfig {
    int frequency = 48000;
    int channels = 2;
    // Sample frames per device buffer: about 11 ms at 48 kHz. Short, so a tap's sound starts soon after the tap
    // and a closing device, which plays out two buffers first, is soon closed.
    int chunkSize = 512;
    int effectChannels = 32;  // simultaneous effects; the oldest is cut when all are busy
};

// One play of an effect, to ask about later.
struct EffectPlay {
    int channel = -1;
    std::uint64_t serial = 0;
    bool IsValid() const { return serial != 0; }
};

class SdlMixerAudio {
public:
    explicit SdlMixerAudio(const MixerConfig& config = {});
    ~SdlMixerAudio();
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // Opens the audio device. Returns false, logs why, and stays silent when there is none; the mixer works
    // either way. Clips are converted for the device open when they are made: make them after opening (a clip
    // from before, or from an earlier device, is refused with a log line when played on a device).
    // When SDL's audio starts but no device opens, SDL's audio is shut down again on the mixer's thread: make no
    // SDL init or quit call of your own until the next Open or Close, which wait for it.
    bool Open();
    // Every sound stops at once and the device closes on the mixer's thread. Until Close returns, make no other
    // call on the mixer, drop no clip made for the device, and make no SDL init or quit call of your own.
    void BeginClose();
    // Closes (beginning it if need be) and waits until SDL's audio is shut down. Safe to call twice.
    void Close();
    bool HasDevice() const { return deviceOpen_; }

    // Holds every sound where it is (the window lost the focus) or lets them all go on again. A play paused on
    // its own stays paused, one started meanwhile waits too, and the silent play state's clock stops as well.
    // Held sounds still count as playing.
    void SetAllPaused(bool paused);
    bool AllPaused() const { return allPaused_; }

    // A clip of interleaved samples (floats -1..1, or 16-bit), `channels` 1 or 2, `sampleRate` 8000..192000 Hz.
    // Returns nullptr with a log line for samples that are empty or not whole frames, or an unusable format.
    std::shared_ptr<SdlAudioClip> MakeClip(std::string name, std::span<const float> samples, int channels,
                                           int sampleRate);
    std::shared_ptr<SdlAudioClip> MakeClip(std::string name, std::span<const std::int16_t> samples, int channels,
                                           int sampleRate);

    // --- effects ---
    // Plays the clip at `volume`, once or over and over. An invalid play (no clip) when `clip` is null.
    EffectPlay PlayEffect(const std::shared_ptr<SdlAudioClip>& clip, float volume = 1.0f, bool loop = false);
    // Not yet ended or stopped (a paused play counts, as it holds its channel).
    bool IsPlaying(EffectPlay play) const;
    // Controls of one play; a play that has ended, or whose channel went to a newer play, is left alone.
    void StopEffect(EffectPlay play);
    void PauseEffect(EffectPlay play, bool paused);
    void SetEffectVolume(EffectPlay play, float volume);
    int PlayingEffectCount() const;
    void StopEffects();
    void SetEffectsMuted(bool muted);
    bool EffectsMuted() const { return effectsMuted_; }

    // --- music ---
    // Replaces whatever music played and plays `clip` from the start, looping or once.
    void PlayMusic(const std::shared_ptr<SdlAudioClip>& clip, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    // Playing and not paused by PauseMusic (a muted track, and one held by SetAllPaused, is playing).
    bool IsMusicPlaying() const;
    bool IsMusicPaused() const;
    const std::shared_ptr<SdlAudioClip>& MusicClip() const { return music_.clip; }
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    void SetMusicMuted(bool muted);
    bool MusicMuted() const { return musicMuted_; }

    // Both mutes at once.
    void SetMuted(bool muted);

    // The clock silent play state runs on, in seconds; tests replace it (before any play).
    void SetClock(std::function<double()> now) { clock_ = std::move(now); }

private:
    static constexpr int kMusicChannel = 0;
    static constexpr int kEffectsGroup = 1;

    std::shared_ptr<SdlAudioClip> Prepare(std::string name, const void* data, size_t bytes, std::uint16_t format,
                                          size_t sampleCount, int channels, int sampleRate);
    bool Playable(const SdlAudioClip& clip) const;
    void ApplyMusicVolume() const;
    // A channel on the device is paused while its play is, or while everything is.
    void ApplyPause(int channel, bool ownPause) const;
    // The silent play state's clock: stands still while everything is paused.
    double Now() const { return (allPaused_ ? pausedSince_ : clock_()) - pausedSeconds_; }
    void WaitForShutdown();

    struct Channel {  // an effect channel's current play
        std::uint64_t serial = 0;
        std::shared_ptr<SdlAudioClip> clip;
        float volume = 1.0f;
        bool loop = false, paused = false;
        double start = 0, pausedAt = 0;  // silent mode: when it started (moved on by pauses)
    };
    Channel* Slot(EffectPlay play);
    const Channel* Slot(EffectPlay play) const;
    struct Music {
        std::shared_ptr<SdlAudioClip> clip;
        bool loop = false, paused = false;
        double start = 0, pausedAt = 0;  // silent mode: when it started (moved on by pauses)
    };

    bool deviceOpen_ = false;
    std::uint64_t generation_ = 0;  // counts device opens: clips are converted for one
    bool audioStarted_ = false;
    int frequency_ = 0, channels_ = 0;
    std::uint16_t format_ = 0;
    MixerConfig config_;
    std::vector<Channel> effects_;  // index = channel - 1 with a device
    std::uint64_t nextSerial_ = 1;
    Music music_;
    float musicVolume_ = 1.0f;
    bool effectsMuted_ = false, musicMuted_ = false;
    bool allPaused_ = false;
    double pausedSince_ = 0, pausedSeconds_ = 0;  // on clock_: when everything was paused, and for how long before
    std::function<double()> clock_;
    std::thread shutdown_;  // closes the device and shuts SDL's audio down
};

}  // namespace engine::desktop

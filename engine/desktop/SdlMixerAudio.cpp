/*
 * Plays effects and one music track through SDL_mixer, or only keeps their play state on a clock
 * when no device is open. Prepare turns samples into a clip for the open device, Playable checks
 * that the clip still fits it, and PlayEffect or PlayMusic starts it and records it in a slot. An
 * effect is later found by its channel and serial through Slot, so an old handle cannot touch a
 * newer play. Open and BeginClose replace the device state, and the slow part of shutting down
 * runs on shutdown_, which must be joined before it is assigned again.
 */
#include "engine/desktop/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine::desktop {
namespace {

constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;

// The finite test comes first because clamp would let a NaN through. Infinity also becomes 0, not
// full volume.
float Volume01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

// Maps 0..1 onto SDL_mixer's 0..128, rounded: 0.5 gives 64.
int MixVolume(float v) { return static_cast<int>(std::lround(Volume01(v) * MIX_MAX_VOLUME)); }

// A steady clock, so setting the system time cannot end or prolong a silent play. Only differences
// between its readings matter.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SdlMixerAudio::SdlMixerAudio(const MixerConfig& config) : config_(config), clock_(SteadySeconds) {
    // At least one effect channel must exist, as PlayEffect falls back to channel 1 when it finds
    // none free.
    config_.effectChannels = std::clamp(config_.effectChannels, 1, 256);
    effects_.assign(static_cast<size_t>(config_.effectChannels), {});
}

SdlMixerAudio::~SdlMixerAudio() { Close(); }

bool SdlMixerAudio::Open() {
    // Besides closing an open device, this joins a shutdown still running, so SDL's audio is not
    // started while another thread is stopping it.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn("no audio ({}); sound is silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudioDevice(config_.frequency, AUDIO_S16SYS, config_.channels, config_.chunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        log::Warn("no audio device ({}); sound is silent", Mix_GetError());
        // Close has joined the earlier thread, so this assignment is allowed; assigning over a
        // joinable std::thread ends the program.
        shutdown_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
        return false;
    }
    audioStarted_ = true;
    // The device may run at another rate or channel count than asked for, and Prepare must convert
    // to what was really opened.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    // One more than the effects need: with 32 effect channels, 0 is the music and 1 to 32 are the
    // effects. The group tag below keeps the search for a free effect channel away from the music.
    Mix_AllocateChannels(config_.effectChannels + 1);
    Mix_ReserveChannels(1);  // channel 0 is the music's alone
    Mix_GroupChannels(1, config_.effectChannels, kEffectsGroup);
    deviceOpen_ = true;
    // Clips made for an earlier device carry a lower number, and Playable refuses them from here
    // on.
    ++generation_;
    log::Info("audio: {} Hz, {} channels through SDL's {} driver", frequency_, channels_, SDL_GetCurrentAudioDriver());
    return true;
}

void SdlMixerAudio::BeginClose() {
    // Drop the plays first: the chunks they hold are freed while the device can still be locked.
    if (deviceOpen_) Mix_HaltChannel(-1);
    for (auto& e : effects_) e = Channel{};
    music_ = Music{};
    // The thread gets copies of the flags, since the members are reset before it runs and it must
    // not touch the mixer.
    bool device = deviceOpen_, started = audioStarted_;
    deviceOpen_ = false;
    audioStarted_ = false;
    frequency_ = channels_ = 0;
    format_ = 0;
    // A hold set by SetAllPaused ends with the close, and so also with Open, which closes first.
    // The pause total can restart at 0 because no slot holds a start time any more.
    allPaused_ = false;
    pausedSeconds_ = 0;
    // A second call ends here without waiting for the first one's thread; Close does the waiting.
    if (!device && !started) return;
    WaitForShutdown();
    shutdown_ = std::thread([device, started] {
        if (device) Mix_CloseAudio();
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
}

void SdlMixerAudio::Close() {
    BeginClose();
    WaitForShutdown();
}

void SdlMixerAudio::WaitForShutdown() {
    if (shutdown_.joinable()) shutdown_.join();
}

// Now() stays continuous across a hold. Held at clock 10 and released at 14, it reads 10
// throughout, pausedSeconds_ grows by 4, and at clock 15 it reads 11, so silent plays lose no
// time.
void SdlMixerAudio::SetAllPaused(bool paused) {
    if (paused == allPaused_) return;
    if (paused) {
        pausedSince_ = clock_();
    } else {
        pausedSeconds_ += clock_() - pausedSince_;
    }
    // Must be set before the loop below, because ApplyPause reads it.
    allPaused_ = paused;
    if (!deviceOpen_) return;
    for (int c = 1; c <= static_cast<int>(effects_.size()); ++c) {
        const Channel& slot = effects_[static_cast<size_t>(c - 1)];
        if (slot.clip) ApplyPause(c, slot.paused);
    }
    if (music_.clip) ApplyPause(kMusicChannel, music_.paused);
}

// The device channel runs only if neither pause applies, so releasing the common hold does not
// wake an effect that was paused by itself.
void SdlMixerAudio::ApplyPause(int channel, bool ownPause) const {
    if (!deviceOpen_) return;
    if (ownPause || allPaused_)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

std::shared_ptr<SdlAudioClip> SdlMixerAudio::MakeClip(std::string name, std::span<const float> samples, int channels,
                                                      int sampleRate) {
    // Synthesised samples may overshoot or hold a NaN; the device gets clean full-scale values.
    std::vector<float> clean(samples.begin(), samples.end());
    for (float& s : clean) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    return Prepare(std::move(name), clean.data(), clean.size() * sizeof(float), AUDIO_F32SYS, clean.size(), channels,
                   sampleRate);
}

std::shared_ptr<SdlAudioClip> SdlMixerAudio::MakeClip(std::string name, std::span<const std::int16_t> samples,
                                                      int channels, int sampleRate) {
    // Every 16-bit value is a valid sample, so these go on without the cleaned copy that floats
    // need.
    return Prepare(std::move(name), samples.data(), samples.size_bytes(), AUDIO_S16SYS, samples.size(), channels,
                   sampleRate);
}

std::shared_ptr<SdlAudioClip> SdlMixerAudio::Prepare(std::string name, const void* data, size_t bytes,
                                                     std::uint16_t format, size_t sampleCount, int channels,
                                                     int sampleRate) {
    // This check must stay ahead of the divisions by channels and sampleRate below.
    if (channels < 1 || channels > 2 || sampleRate < kMinRate || sampleRate > kMaxRate) {
        log::Error("audio clip '{}' refused: {} channels at {} Hz (1 or 2 channels, {} to {} Hz)", name, channels,
                   sampleRate, kMinRate, kMaxRate);
        return nullptr;
    }
    // SDL's audio stream takes the byte count as an int, so a larger size could not be passed on.
    if (bytes > static_cast<size_t>(INT32_MAX)) {
        log::Error("audio clip '{}' refused: {} bytes is longer than a clip can be", name, bytes);
        return nullptr;
    }
    if (sampleCount == 0 || sampleCount % static_cast<size_t>(channels) != 0) {
        log::Error("audio clip '{}' refused: {} samples are not whole frames of {} channels", name, sampleCount,
                   channels);
        return nullptr;
    }
    std::shared_ptr<SdlAudioClip> clip(new SdlAudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    // A frame is one sample for each channel: 96000 stereo samples at 48000 Hz are 48000 frames,
    // or 1.0 second.
    clip->frames_ = static_cast<std::int64_t>(sampleCount / static_cast<size_t>(channels));
    clip->length_ = static_cast<double>(clip->frames_) / sampleRate;
    // Without a device the clip has no chunk and generation 0. It plays in silent mode, but
    // Playable turns it away once a device is open.
    if (!deviceOpen_) return clip;

    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), sampleRate, format_,
                                                 static_cast<Uint8>(channels_), frequency_);
    // The flush pushes out the samples the converter holds back while waiting for more input;
    // without it the end of the sound would be missing.
    bool ok =
        stream && SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        // The buffer is sized for what is ready, then cut to what was really delivered. A negative
        // result from either call counts as 0 bytes.
        int available = SDL_AudioStreamAvailable(stream);
        clip->deviceBytes_.resize(static_cast<size_t>(std::max(available, 0)));
        int got = available > 0 ? SDL_AudioStreamGet(stream, clip->deviceBytes_.data(), available) : 0;
        clip->deviceBytes_.resize(static_cast<size_t>(std::max(got, 0)));
    }
    if (stream) SDL_FreeAudioStream(stream);
    // The chunk points into deviceBytes_ without copying, so that vector must not be resized or
    // changed while chunk_ exists.
    if (ok && !clip->deviceBytes_.empty())
        clip->chunk_ = Mix_QuickLoad_RAW(clip->deviceBytes_.data(), static_cast<Uint32>(clip->deviceBytes_.size()));
    if (!clip->chunk_) {
        log::Error("audio clip '{}' could not be converted for the device: {}; it plays silently", clip->name_,
                   SDL_GetError());
        clip->deviceBytes_.clear();
    }
    clip->generation_ = generation_;
    return clip;
}

bool SdlMixerAudio::Playable(const SdlAudioClip& clip) const {
    if (!deviceOpen_) return true;  // silent play state runs on the clock for every clip
    if (clip.chunk_ && clip.generation_ == generation_) return true;
    log::Warn("audio clip '{}' was not made for the open audio device; not played", clip.name_);
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Effects

EffectPlay SdlMixerAudio::PlayEffect(const std::shared_ptr<SdlAudioClip>& clip, float volume, bool loop) {
    if (!clip || !Playable(*clip)) return {};
    // Effect channels are 1..n with a device, and the silent slots use the same numbers. When all are busy the
    // play started longest ago is cut (by play order: the mixer's own clock ties within a millisecond).
    int channel = -1;
    if (deviceOpen_) {
        // Gives -1 when the whole group is busy, which leads to the cut below.
        channel = Mix_GroupAvailable(kEffectsGroup);
    } else {
        // In silent mode nothing frees a slot when its sound ends, so a slot counts as free once
        // its clip's length has passed. Looping and paused plays keep theirs.
        double now = Now();
        for (int c = 1; c <= config_.effectChannels && channel < 0; ++c) {
            const Channel& e = effects_[static_cast<size_t>(c - 1)];
            if (!e.clip || (!e.loop && !e.paused && now - e.start >= e.clip->Length())) channel = c;
        }
    }
    // Serials only rise, so the lowest is the oldest play: with 7, 5 and 9 on channels 1 to 3,
    // channel 2 is cut. A looping or paused effect can be cut too.
    if (channel < 1) {
        channel = 1;
        for (int c = 2; c <= config_.effectChannels; ++c)
            if (effects_[static_cast<size_t>(c - 1)].serial < effects_[static_cast<size_t>(channel - 1)].serial)
                channel = c;
    }
    if (deviceOpen_) {
        Mix_HaltChannel(channel);
        // Set before the play starts, so that its first samples are not mixed at the volume the
        // channel had before.
        Mix_Volume(channel, effectsMuted_ ? 0 : MixVolume(volume));
        if (Mix_PlayChannel(channel, clip->chunk_, loop ? -1 : 0) < 0) {
            log::Warn("effect '{}' not played: {}", clip->name_, Mix_GetError());
            return {};
        }
        // Not a plain resume: while everything is held, this pauses the new play at once.
        ApplyPause(channel, false);
    }
    Channel& slot = effects_[static_cast<size_t>(channel - 1)];
    // The new serial makes handles to the slot's earlier play invalid.
    slot.serial = nextSerial_++;
    slot.clip = clip;
    // The volume is stored even while muted, so that unmuting can bring it back.
    slot.volume = Volume01(volume);
    slot.loop = loop;
    slot.paused = false;
    slot.start = Now();
    return EffectPlay{channel, slot.serial};
}

SdlMixerAudio::Channel* SdlMixerAudio::Slot(EffectPlay play) {
    return const_cast<Channel*>(std::as_const(*this).Slot(play));
}

// Gives nullptr for a handle that is out of date. If a play got channel 3 with serial 4 and the
// channel now carries serial 9, the old handle finds nothing. A slot whose sound ended by itself
// is still found, so callers that care also ask IsPlaying.
const SdlMixerAudio::Channel* SdlMixerAudio::Slot(EffectPlay play) const {
    if (!play.IsValid() || play.channel < 1 || play.channel > static_cast<int>(effects_.size())) return nullptr;
    const Channel& slot = effects_[static_cast<size_t>(play.channel - 1)];
    if (slot.serial != play.serial || !slot.clip) return nullptr;
    return &slot;
}

bool SdlMixerAudio::IsPlaying(EffectPlay play) const {
    const Channel* slot = Slot(play);
    if (!slot) return false;
    // SDL_mixer reports a paused channel as playing, which matches the silent branch below.
    if (deviceOpen_) return Mix_Playing(play.channel) != 0;
    if (slot->loop || slot->paused) return true;
    return Now() - slot->start < slot->clip->Length();
}

void SdlMixerAudio::StopEffect(EffectPlay play) {
    Channel* slot = Slot(play);
    if (!slot) return;
    // The channel is halted before the slot drops its clip, since that may be the last reference
    // and free the chunk.
    if (deviceOpen_) Mix_HaltChannel(play.channel);
    *slot = Channel{};
}

void SdlMixerAudio::PauseEffect(EffectPlay play, bool paused) {
    Channel* slot = Slot(play);
    // An ended play must not be paused: in silent mode a paused slot counts as playing and would
    // hold its channel until stopped or cut. Repeating the same state is ignored, so pausedAt
    // keeps the first pause's time.
    if (!slot || slot->paused == paused || !IsPlaying(play)) return;
    ApplyPause(play.channel, paused);
    if (paused) {
        slot->pausedAt = Now();
    } else {
        // Moves the start on by the length of the pause. Started at 10, paused at 11 and resumed
        // at 15, the play gets start 14, so 1 second of it has been heard.
        slot->start += Now() - slot->pausedAt;
    }
    slot->paused = paused;
}

void SdlMixerAudio::SetEffectVolume(EffectPlay play, float volume) {
    Channel* slot = Slot(play);
    if (!slot) return;
    slot->volume = Volume01(volume);
    if (deviceOpen_) Mix_Volume(play.channel, effectsMuted_ ? 0 : MixVolume(slot->volume));
}

int SdlMixerAudio::PlayingEffectCount() const {
    int n = 0;
    // An empty slot has serial 0, which makes an invalid handle, so it is not counted.
    for (int c = 1; c <= static_cast<int>(effects_.size()); ++c)
        if (IsPlaying(EffectPlay{c, effects_[static_cast<size_t>(c - 1)].serial})) ++n;
    return n;
}

void SdlMixerAudio::StopEffects() {
    // Halts by group, which leaves the music channel running.
    if (deviceOpen_) Mix_HaltGroup(kEffectsGroup);
    for (auto& e : effects_) e = Channel{};
}

void SdlMixerAudio::SetEffectsMuted(bool muted) {
    // Kept without a device too; PlayEffect reads it when it sets a new play's volume.
    effectsMuted_ = muted;
    if (!deviceOpen_) return;
    for (int c = 1; c <= static_cast<int>(effects_.size()); ++c)
        Mix_Volume(c, muted ? 0 : MixVolume(effects_[static_cast<size_t>(c - 1)].volume));
}

// ---------------------------------------------------------------------------------------------------------------
// Music

void SdlMixerAudio::PlayMusic(const std::shared_ptr<SdlAudioClip>& clip, bool loop) {
    StopMusic();
    if (!clip || !Playable(*clip)) return;
    if (deviceOpen_) {
        // Applies a volume or mute that was set while no device was open, before the first sample
        // is mixed.
        ApplyMusicVolume();
        if (Mix_PlayChannel(kMusicChannel, clip->chunk_, loop ? -1 : 0) < 0) {
            log::Warn("music '{}' not played: {}", clip->name_, Mix_GetError());
            return;
        }
        ApplyPause(kMusicChannel, false);
    }
    // Recorded only once the start has succeeded, so a track that failed to start does not count
    // as playing.
    music_.clip = clip;
    music_.loop = loop;
    music_.paused = false;
    music_.start = Now();
}

void SdlMixerAudio::StopMusic() {
    if (deviceOpen_) Mix_HaltChannel(kMusicChannel);
    music_ = Music{};
}

void SdlMixerAudio::PauseMusic() {
    // Also turns away a track that is already paused, whose pausedAt would otherwise be
    // overwritten and its position lost.
    if (!IsMusicPlaying()) return;
    if (deviceOpen_) Mix_Pause(kMusicChannel);
    music_.paused = true;
    music_.pausedAt = Now();
}

void SdlMixerAudio::ResumeMusic() {
    if (!IsMusicPaused()) return;
    // While everything is held the channel stays paused, and SetAllPaused(false) starts it later
    // because paused is now false.
    ApplyPause(kMusicChannel, false);
    music_.paused = false;
    music_.start += Now() - music_.pausedAt;
}

bool SdlMixerAudio::IsMusicPlaying() const {
    if (!music_.clip || music_.paused) return false;
    if (deviceOpen_) return Mix_Playing(kMusicChannel) != 0;
    // Without a device a single play ends by the clock: a 90 second track started at 5 counts as
    // playing until Now() reaches 95.
    return music_.loop || Now() - music_.start < music_.clip->Length();
}

bool SdlMixerAudio::IsMusicPaused() const { return music_.clip != nullptr && music_.paused; }

void SdlMixerAudio::SetMusicVolume(float volume) {
    // The level is remembered apart from the mute, so unmuting returns to it and MusicVolume
    // reports it even while muted.
    musicVolume_ = Volume01(volume);
    ApplyMusicVolume();
}

void SdlMixerAudio::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    ApplyMusicVolume();
}

void SdlMixerAudio::ApplyMusicVolume() const {
    if (deviceOpen_) Mix_Volume(kMusicChannel, musicMuted_ ? 0 : MixVolume(musicVolume_));
}

void SdlMixerAudio::SetMuted(bool muted) {
    SetEffectsMuted(muted);
    SetMusicMuted(muted);
}

}  // namespace engine::desktop

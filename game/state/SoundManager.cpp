/*
 * Plays effects and music through two audio sources and moves a three-state sound switch.
 * PlaySound filters a request and hosts a PlayRoutine, whose PlayHold counts the play on the
 * shared record until the hold ends; later plays read that count for the cap and the shared
 * volume. Awake finds the sources and reads the stored state, which Start turns into mute flags.
 * SwitchSound picks the next state, adjusts the music, then calls SetSoundOff, which stores the
 * state, tells the handlers and sets the mute.
 */
#include "game/state/SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/Settings.h"
#include "game/state/KeepFirstInstance.h"

using engine::Settings;

// ---------------------------------------------------------------------------------------------------------------
// The switch event

int SoundSwitchedEvent::Add(engine::Component& owner, Handler handler) {
    int id = nextId_++;
    entries_.push_back(Entry{id, &owner, std::move(handler)});
    return id;
}

void SoundSwitchedEvent::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void SoundSwitchedEvent::DropOrphans() {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner || !e.handler; });
}

bool SoundSwitchedEvent::HasHandlers() {
    DropOrphans();
    return !entries_.empty();
}

void SoundSwitchedEvent::operator()(bool allOff) {
    DropOrphans();
    // A copy, so a handler that adds or removes handlers does not disturb this call.
    std::vector<Entry> running = entries_;
    // The owner is checked again here because an earlier handler may have destroyed it. A handler
    // removed during the call still runs, since the copy keeps it.
    for (auto& e : running)
        if (e.owner) e.handler(allOff);
}

// ---------------------------------------------------------------------------------------------------------------
// Life cycle

namespace {

// Gives a held play back however its routine ends: after its hold, or destroyed early because the manager was
// stopped, deactivated or destroyed. Without this a stopped hold would keep its count for good, and a record
// stopped twelve times would never sound again.
class PlayHold {
public:
    // The sound must not be null; PlaySound has already turned such calls away.
    explicit PlayHold(std::shared_ptr<Sound> sound) : sound_(std::move(sound)) { sound_->simultaneousPlayCount += 1; }
    ~PlayHold() { sound_->simultaneousPlayCount = std::max(sound_->simultaneousPlayCount - 1, 0); }
    // A copy would lower the count twice for one raise.
    PlayHold(const PlayHold&) = delete;
    PlayHold& operator=(const PlayHold&) = delete;

private:
    std::shared_ptr<Sound> sound_;
};

}  // namespace

int SoundManager::ReadStoredState() {
    if (!Settings::Has(kSoundKey)) return kSoundOn;
    int value = Settings::GetInt(kSoundKey, kSoundOn);
    // A value of another type reads as the default: two different defaults tell it apart from a stored 0.
    if (Settings::GetInt(kSoundKey, kSoundOff) != value) {
        // Text stored under the key, for instance, reads as 0 and then as 1, and the mismatch
        // gives all on.
        engine::log::Warn("stored \"{}\" is not a whole number; sound stays on", kSoundKey);
        return kSoundOn;
    }
    if (value != kSoundOn && value != kMusicOff && value != kSoundOff) {
        engine::log::Warn("stored \"{}\" holds {}, not one of 0, -1 and 1; sound stays on", kSoundKey, value);
        return kSoundOn;
    }
    return value;
}

void SoundManager::Awake() {
    if (!ClaimFirstInstance(Instance, *this)) return;
    auto sources = gameObject().GetComponents<engine::AudioSource>();
    if (!sources.empty()) effectsSource = sources[0];
    if (sources.size() > 1) musicSource = sources[1];
    if (sources.size() < 2)
        engine::log::Warn("sound manager on '{}' has {} of its two audio sources; {} stay silent", gameObject().Name(),
                          sources.size(), sources.empty() ? "effects and music" : "music");
    soundState = ReadStoredState();
}

void SoundManager::Start() { SetMuted(soundState == kSoundOff); }

void SoundManager::Update() { ReclaimEmptyInstance(Instance, *this); }

// ---------------------------------------------------------------------------------------------------------------
// Effects

void SoundManager::PlaySound(const std::shared_ptr<Sound>& sound, bool ignoreLimit, bool shareVolume, float volume) {
    if (soundState == kSoundOff) return;
    if (!sound || !sound->clip) return;
    StartRoutine(PlayRoutine(sound, effectsSource, maxSimultaneousPlays, ignoreLimit, shareVolume, volume));
}

engine::Routine SoundManager::PlayRoutine(std::shared_ptr<Sound> sound, engine::Ref<engine::AudioSource> source,
                                          int cap, bool ignoreLimit, bool shareVolume, float volume) {
    // With the cap at 12, a play that finds 11 held goes ahead and one that finds 12 ends here
    // uncounted.
    if (sound->simultaneousPlayCount >= cap && !ignoreLimit) co_return;
    // The hold comes first, so the count includes this play and the divisor is at least 1: a third
    // play at volume 0.9 sounds at 0.3.
    PlayHold hold(sound);
    float effective = shareVolume ? volume / static_cast<float>(sound->simultaneousPlayCount) : volume;
    if (auto* effects = source.Get()) effects->PlayOneShot(sound->clip, effective);
    // The hold lives in the routine's frame, so the count stays raised through this wait: 1.4
    // seconds for a clip of 2 seconds.
    co_await engine::Seconds{0.7f * sound->clip->Length()};
}

// ---------------------------------------------------------------------------------------------------------------
// Music

void SoundManager::PlayMusic(const std::shared_ptr<Sound>& music, bool loop) {
    // The switch is not consulted here, so callers check MusicAllowed first. A null record clears
    // the source's clip.
    auto* source = musicSource.Get();
    if (!source) return;
    source->clip = music ? music->clip : nullptr;
    source->loop = loop;
    source->Play();
}

void SoundManager::StopMusic() {
    if (auto* source = musicSource.Get()) source->Stop();
}

void SoundManager::PauseMusic() {
    if (auto* source = musicSource.Get()) source->Pause();
}

void SoundManager::ResumeMusic() {
    if (auto* source = musicSource.Get()) source->UnPause();
}

bool SoundManager::IsMusicPlaying() const {
    auto* source = musicSource.Get();
    return source && source->IsActiveAndEnabled() && source->IsPlaying();
}

// ---------------------------------------------------------------------------------------------------------------
// The switch

void SoundManager::SetMuted(bool muted) {
    if (auto* source = effectsSource.Get()) source->mute = muted;
    if (auto* source = musicSource.Get()) source->mute = muted;
}

void SoundManager::SetSoundOff(int state) {
    Settings::SetInt(kSoundKey, state);
    // Handlers run before the sources are muted, and on each call with all off, even if that was
    // the state already.
    if (state == kSoundOff && SoundSwitched.HasHandlers()) SoundSwitched(true);
    SetMuted(state == kSoundOff);
}

int SoundManager::NextSoundState(int state, int musicMode) {
    // With musicMode 2 the button goes 0, -1, 1, 0; with musicMode 0 it goes 0, 1, 0, as there is
    // no music to turn off alone.
    if (state == kSoundOn) return musicMode > 0 ? kMusicOff : kSoundOff;
    if (state == kMusicOff) return kSoundOff;
    return kSoundOn;
}

int SoundManager::SwitchSound() {
    int from = soundState;
    int to = NextSoundState(from, musicMode);
    // Set before SetSoundOff and PlaySound: handlers can read the new state, and PlaySound would
    // drop the click if it still saw all off.
    soundState = to;
    if (musicMode > 0) {
        if (from == kSoundOn) StopMusic();
        if (to == kSoundOn) {
            StopMusic();
            PlayMusic(menuMusic, true);
        }
    }
    SetSoundOff(to);
    // The click follows SetSoundOff so that a step out of all off has already lifted the mute.
    if (to != kSoundOff) PlaySound(clickSound, false, true, 1.0f);
    return to;
}

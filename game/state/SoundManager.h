#pragma once
// Plays every sound effect and the background music, and keeps the player's sound switch. It lives on an object
// kept across scene loads with two audio sources: the first plays effects as one-shots, the second one music
// clip. Effects are Sound records; each play holds its record for 0.7 of the clip's length, so the number of
// copies of one sound that start on top of each other is capped.
//
// The switch has three states, stored under "Sound": 0 all on, -1 music off (effects on), 1 all off. It is read
// once when the manager wakes; afterwards soundState is the truth and SetSoundOff stores it.
//
// Music decisions belong to the callers and follow one rule: music is started only while soundState is 0 and
// musicMode is above 0 (MusicAllowed).
//
// Class-wide state sits in SoundManagerStatics; ResetStatics puts it back to its initial values.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "game/state/Callback.h"
#include "game/state/Sound.h"

class SoundManager;

// Handlers of the sound switch. Each is bound to the component that added it and runs only while that
// component lives; a handler whose owner is gone is dropped.
class SoundSwitchedEvent {
public:
    using Handler = std::function<void(bool)>;

    // Returns an id for Remove (never 0).
    int Add(engine::Component& owner, Handler handler);
    void Remove(int id);
    bool HasHandlers();
    void operator()(bool allOff);
    bool operator==(const SoundSwitchedEvent&) const = default;

private:
    struct Entry {
        int id;
        engine::Ref<engine::Component> owner;
        Callback<void(bool)> handler;

        bool operator==(const Entry&) const = default;
    };
    void DropOrphans();
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

struct SoundManagerStatics {
    engine::Ref<SoundManager> Instance;
    SoundSwitchedEvent SoundSwitched;

    bool operator==(const SoundManagerStatics&) const = default;
};

class SoundManager : public engine::Component {
    static inline SoundManagerStatics statics_;

public:
    static constexpr const char* kSoundKey = "Sound";
    static constexpr int kSoundOn = 0;
    static constexpr int kMusicOff = -1;
    static constexpr int kSoundOff = 1;

    static inline engine::Ref<SoundManager>& Instance = statics_.Instance;
    // Raised by SetSoundOff with true when the new state is all off. The game itself adds no handler.
    static inline SoundSwitchedEvent& SoundSwitched = statics_.SoundSwitched;

    static void ResetStatics() { statics_ = SoundManagerStatics{}; }
    // The class-wide state as one value, to compare with a fresh SoundManagerStatics.
    static const SoundManagerStatics& Statics() { return statics_; }

    // --- set in the scene ---
    int maxSimultaneousPlays = 12;                        // cap on the held plays of any one record
    std::shared_ptr<Sound> clickSound = Sound::Make();    // every button press
    std::shared_ptr<Sound> tapSound = Sound::Make();      // a tap of the smash-coin runner
    std::shared_ptr<Sound> collectSound = Sound::Make();  // the runner collects an item
    std::shared_ptr<Sound> recordSound = Sound::Make();   // the score passes a record
    std::shared_ptr<Sound> hitSound = Sound::Make();      // the runner hits an obstacle
    std::shared_ptr<Sound> rewardSound = Sound::Make();   // a gift or reward is paid out
    std::shared_ptr<Sound> failSound = Sound::Make();     // a round is lost
    std::shared_ptr<Sound> winSound = Sound::Make();      // a round is won; the versus winner is shown
    std::shared_ptr<Sound> menuMusic = Sound::Make();     // menus and result panels
    std::shared_ptr<Sound> levelMusic = Sound::Make();    // rounds, in music mode 2
    // 0: no music; 1: menuMusic everywhere (a round starts it only when no music plays); 2: levelMusic restarts at
    // each round start and pauses or stops at its end, menuMusic elsewhere.
    int musicMode = 0;

    // --- run time ---
    int soundState = kSoundOn;
    engine::Ref<engine::AudioSource> effectsSource;
    engine::Ref<engine::AudioSource> musicSource;

    // Keeps the first instance across loads, takes the object's first two audio sources, reads "Sound".
    void Awake() override;
    // Mutes both sources when the switch is all off.
    void Start() override;
    void Update() override;

    // One play of an effect, unless the switch is all off. A play past maxSimultaneousPlays held plays of the same
    // record is dropped unless ignoreLimit; with shareVolume the volume is divided by the held count including
    // this play. A record without a clip plays nothing and counts nothing.
    void PlaySound(const std::shared_ptr<Sound>& sound, bool ignoreLimit, bool shareVolume, float volume);
    // Puts the record's clip on the music source and plays it from the start, replacing what played there.
    void PlayMusic(const std::shared_ptr<Sound>& music, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    // The music source is active, enabled and playing (a paused source is not playing).
    bool IsMusicPlaying() const;
    // Sets the mute flag of both sources (adverts mute while they play their own audio).
    void SetMuted(bool muted);
    // Stores `state` under "Sound" (the next save of the stored settings makes it durable), raises SoundSwitched
    // with true when state is all off, and mutes both sources exactly then. soundState is left to the caller.
    void SetSoundOff(int state);

    // The sound button's step: 0 -> -1 (music stopped), or 0 -> 1 when musicMode is 0; -1 -> 1; 1 -> 0, restarting
    // menuMusic when musicMode is above 0. Sets soundState, stores it with SetSoundOff and plays clickSound unless
    // the new state is all off. Returns the new state.
    int SwitchSound();
    // The state SwitchSound moves to. A value outside the three states moves as all off does.
    static int NextSoundState(int state, int musicMode);
    // The callers' rule for starting or resuming music.
    bool MusicAllowed() const { return soundState == kSoundOn && musicMode > 0; }

private:
    // Hosted by the manager but given everything by value: the hold may end, or be destroyed, after the manager
    // itself is gone.
    static engine::Routine PlayRoutine(std::shared_ptr<Sound> sound, engine::Ref<engine::AudioSource> source, int cap,
                                       bool ignoreLimit, bool shareVolume, float volume);
    static int ReadStoredState();
};

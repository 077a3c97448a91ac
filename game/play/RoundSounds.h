#pragma once
// What level play asks of the sound and music player: the player's sound switch, the music mode, the two music
// tracks, the win and fail effects and the runner mode's tap, collect, record and hit effects. The sound manager implements it and installs itself with Set; until one
// is installed the silent player answers: all sound off, no music mode, nothing plays.
//
// Music is started only while the switch is all on (0) and the music mode is above 0; MusicAllowed says so.
namespace Qarv {

class RoundSounds {
public:
    enum class Music { Menu, Level };
    // Win and Fail end a round; Tap, Collect, Record and Hit are the runner mode's tap, collected item, passed
    // record and obstacle hit.
    enum class Effect { Win, Fail, Tap, Collect, Record, Hit };

    virtual ~RoundSounds() = default;

    // 0 all on, -1 music off and effects on, 1 all off.
    virtual int SoundState() const = 0;
    // 0 no music; 1 the menu music everywhere; 2 the level music in rounds, the menu music elsewhere.
    virtual int MusicMode() const = 0;
    virtual bool IsMusicPlaying() const = 0;
    // Plays the track from its start, replacing what the music source played.
    virtual void PlayMusic(Music music, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    // One play of an effect; ignoreLimit lets it sound past the cap on overlapping plays.
    virtual void PlayEffect(Effect effect, bool ignoreLimit, bool shareVolume, float volume) = 0;

    bool SoundOn() const { return SoundState() == 0; }
    bool MusicAllowed() const { return SoundOn() && MusicMode() > 0; }

    // The player in use; never null.
    static RoundSounds& Current();
    // Installs a player the caller keeps alive while it is installed; nullptr returns to the silent one.
    static void Set(RoundSounds* sounds);
};

// No sound at all: the switch reads all off and every request does nothing.
class SilentRoundSounds final : public RoundSounds {
public:
    int SoundState() const override { return 1; }
    int MusicMode() const override { return 0; }
    bool IsMusicPlaying() const override { return false; }
    void PlayMusic(Music, bool) override {}
    void StopMusic() override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void PlayEffect(Effect, bool, bool, float) override {}
};

}  // namespace Qarv

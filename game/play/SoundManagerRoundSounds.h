#pragma once
// The round's sounds played by the game's sound manager: its switch, music mode, the menu and level music and the
// win and fail effects. While no sound manager exists it answers as the silent player does.
#include "game/play/RoundSounds.h"

class SoundManager;

namespace Qarv {

class SoundManagerRoundSounds final : public RoundSounds {
public:
    int SoundState() const override;
    int MusicMode() const override;
    bool IsMusicPlaying() const override;
    void PlayMusic(Music music, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void PlayEffect(Effect effect, bool ignoreLimit, bool shareVolume, float volume) override;

    // The one adapter, installed as the round's sounds.
    static void Install();
};

}  // namespace Qarv

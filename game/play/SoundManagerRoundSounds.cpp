/*
 * Forwards the round's sound requests to the current sound manager. The manager is looked up on
 * each call, so one that appears or goes away later needs no new Install; without one the queries
 * answer off and the requests do nothing.
 */
#include "game/play/SoundManagerRoundSounds.h"

#include "game/state/SoundManager.h"

namespace Qarv {
namespace {

SoundManager* Manager() { return SoundManager::Instance.Get(); }

}  // namespace

int SoundManagerRoundSounds::SoundState() const {
    auto* m = Manager();
    return m ? m->soundState : SoundManager::kSoundOff;
}

int SoundManagerRoundSounds::MusicMode() const {
    auto* m = Manager();
    return m ? m->musicMode : 0;
}

bool SoundManagerRoundSounds::IsMusicPlaying() const {
    auto* m = Manager();
    return m && m->IsMusicPlaying();
}

void SoundManagerRoundSounds::PlayMusic(Music music, bool loop) {
    if (auto* m = Manager()) m->PlayMusic(music == Music::Menu ? m->menuMusic : m->levelMusic, loop);
}

void SoundManagerRoundSounds::StopMusic() {
    if (auto* m = Manager()) m->StopMusic();
}

void SoundManagerRoundSounds::PauseMusic() {
    if (auto* m = Manager()) m->PauseMusic();
}

void SoundManagerRoundSounds::ResumeMusic() {
    if (auto* m = Manager()) m->ResumeMusic();
}

void SoundManagerRoundSounds::PlayEffect(Effect effect, bool ignoreLimit, bool shareVolume, float volume) {
    auto* m = Manager();
    if (!m) return;
    // Points at the manager's own shared pointer instead of copying it, and starts at the fail
    // sound so that a value outside the enum still has a sound.
    const std::shared_ptr<Sound>* sound = &m->failSound;
    switch (effect) {
        case Effect::Win: sound = &m->winSound; break;
        case Effect::Fail: sound = &m->failSound; break;
        case Effect::Tap: sound = &m->tapSound; break;
        case Effect::Collect: sound = &m->collectSound; break;
        case Effect::Record: sound = &m->recordSound; break;
        case Effect::Hit: sound = &m->hitSound; break;
    }
    m->PlaySound(*sound, ignoreLimit, shareVolume, volume);
}

void SoundManagerRoundSounds::Install() {
    // Static storage keeps the adapter alive after Install returns, which matters because Set
    // stores only its address; a second call installs the same object.
    static SoundManagerRoundSounds sounds;
    RoundSounds::Set(&sounds);
}

}  // namespace Qarv

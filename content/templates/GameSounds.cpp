/*
 * Synthesises the game's ten sounds in code and wires them into a SoundManager. Each sound
 * function layers tones and noises in a ClipBuilder and builds a clip named by its resource path.
 * RegisterSounds files the clips under those names, and ConfigureSoundManager loads them back by
 * the same paths into the manager's members. The paths are therefore the link between the two
 * halves, and registration has to come before loading. AddSoundManager does the whole setup on an
 * object.
 */
#include "content/templates/GameSounds.h"

#include <functional>
#include <memory>
#include <utility>

#include "content/templates/SoundSynth.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Resources.h"

namespace content {
namespace {

using synth::ClipBuilder;
using synth::Noise;
using synth::NoteFrequency;
using synth::Tone;
using synth::Wave;

// Effects peak louder than the music under them.
constexpr float kEffectPeak = 0.7f;
constexpr float kMusicPeak = 0.45f;

std::shared_ptr<engine::AudioClip> Click() {
    // The builder takes the clip's length in seconds and whether it loops: false for the effects,
    // true for the two music tracks. The layers here end by 0.03 s, inside the 0.05 s clip.
    return ClipBuilder(0.05f, false)
        .Add(Tone{.length = 0.03f,
                  .frequency = 2200,
                  .endFrequency = 1400,
                  .volume = 0.6f,
                  .wave = Wave::Square,
                  .attack = 0.001f,
                  .decay = 0.008f,
                  .release = 0.005f})
        .Add(Noise{.length = 0.02f, .volume = 0.2f, .cutoff = 6000, .decay = 0.005f, .seed = 11})
        .Build(kClickSoundPath, kEffectPeak);
}

// A short rising whoop: the runner is pushed.
std::shared_ptr<engine::AudioClip> Tap() {
    // The pitch glides from 320 to 820 Hz, a little over an octave, while the noise gives only the
    // first 0.05 s some edge.
    return ClipBuilder(0.14f, false)
        .Add(Tone{.length = 0.12f,
                  .frequency = 320,
                  .endFrequency = 820,
                  .volume = 0.7f,
                  .attack = 0.002f,
                  .decay = 0.05f,
                  .release = 0.02f})
        .Add(Noise{.length = 0.05f, .volume = 0.15f, .cutoff = 3000, .decay = 0.015f, .seed = 23})
        .Build(kTapSoundPath, kEffectPeak);
}

// A coin chime: a short note and a ringing fourth above it.
std::shared_ptr<engine::AudioClip> Collect() {
    // Note 83 is a B and note 88 the E five half steps above. The second note enters at 0.07 s,
    // 0.01 s before the first ends, so no gap is heard, and it stops at 0.44 s, just inside the
    // clip.
    return ClipBuilder(0.45f, false)
        .Add(Tone{.length = 0.08f,
                  .frequency = NoteFrequency(83),
                  .volume = 0.35f,
                  .wave = Wave::Square,
                  .attack = 0.002f,
                  .release = 0.01f})
        .Add(Tone{.start = 0.07f,
                  .length = 0.37f,
                  .frequency = NoteFrequency(88),
                  .volume = 0.35f,
                  .wave = Wave::Square,
                  .attack = 0.002f,
                  .decay = 0.12f,
                  .release = 0.05f})
        .Build(kCollectSoundPath, kEffectPeak);
}

// A power-up sweep: the score passed a record.
std::shared_ptr<engine::AudioClip> Record() {
    // Both tones climb two octaves in the same time, 220 to 880 Hz and 440 to 1760 Hz, so they
    // stay an octave apart all the way. Change the ends of both together to keep that.
    return ClipBuilder(0.5f, false)
        .Add(Tone{.length = 0.48f,
                  .frequency = 220,
                  .endFrequency = 880,
                  .volume = 0.35f,
                  .wave = Wave::Square,
                  .attack = 0.01f,
                  .release = 0.08f,
                  .vibrato = 0.3f})
        .Add(Tone{.length = 0.48f,
                  .frequency = 440,
                  .endFrequency = 1760,
                  .volume = 0.25f,
                  .attack = 0.01f,
                  .release = 0.08f})
        .Build(kRecordSoundPath, kEffectPeak);
}

// A low thud with a puff of dull noise: the runner hit an obstacle.
std::shared_ptr<engine::AudioClip> Hit() {
    // The noise is over at 0.12 s, while the falling tone carries on to 0.3 s as the body of the
    // thud.
    return ClipBuilder(0.32f, false)
        .Add(Tone{.length = 0.3f,
                  .frequency = 130,
                  .endFrequency = 40,
                  .volume = 0.9f,
                  .attack = 0.002f,
                  .decay = 0.08f,
                  .release = 0.05f})
        .Add(Noise{.length = 0.12f, .volume = 0.5f, .cutoff = 900, .decay = 0.03f, .seed = 7})
        .Build(kHitSoundPath, kEffectPeak);
}

// A rising arpeggio of coins with a sparkle on top: a reward is paid.
std::shared_ptr<engine::AudioClip> Reward() {
    ClipBuilder clip(0.75f, false);
    // C, E, G and the C above: a major chord, broken up.
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        // Starts at 0, 0.07, 0.14 and 0.21 s. Each note lasts 0.35 s, so all four ring together
        // for a moment before the first one stops.
        float start = 0.07f * static_cast<float>(i);
        clip.Add(Tone{.start = start,
                      .length = 0.35f,
                      .frequency = NoteFrequency(notes[i]),
                      .volume = 0.3f,
                      .wave = Wave::Triangle,
                      .attack = 0.002f,
                      .decay = 0.12f,
                      .release = 0.05f});
        // The same note an octave up, at a third of the volume and shorter, to brighten the
        // attack.
        clip.Add(Tone{.start = start,
                      .length = 0.2f,
                      .frequency = NoteFrequency(notes[i] + 12),
                      .volume = 0.1f,
                      .attack = 0.002f,
                      .decay = 0.05f,
                      .release = 0.03f});
    }
    // Enters at 0.28 s, where a fifth note of the run would fall, and ends at 0.73 s, inside the
    // 0.75 s clip. Note 108 is an octave above the run's last note, 96.
    clip.Add(Tone{.start = 0.28f,
                  .length = 0.45f,
                  .frequency = NoteFrequency(108),
                  .volume = 0.08f,
                  .attack = 0.005f,
                  .decay = 0.15f,
                  .release = 0.1f,
                  .vibrato = 0.2f});
    return clip.Build(kRewardSoundPath, kEffectPeak);
}

// Three quick rising notes and a held major chord.
std::shared_ptr<engine::AudioClip> Win() {
    ClipBuilder clip(1.3f, false);
    const int run[] = {72, 76, 79};
    // Notes start every 0.12 s and last 0.14 s, so each runs 0.02 s into the next; the third ends
    // at 0.38 s, just after the chord has come in at 0.36 s.
    for (int i = 0; i < 3; ++i)
        clip.Add(Tone{.start = 0.12f * static_cast<float>(i),
                      .length = 0.14f,
                      .frequency = NoteFrequency(run[i]),
                      .volume = 0.3f,
                      .wave = Wave::Square,
                      .attack = 0.003f,
                      .release = 0.03f});
    // E, G and C, the chord of the run with its C on top. It ends at 1.26 s, so a longer chord
    // needs a longer clip.
    for (int note : {76, 79, 84})
        clip.Add(Tone{.start = 0.36f,
                      .length = 0.9f,
                      .frequency = NoteFrequency(note),
                      .volume = 0.25f,
                      .wave = Wave::Triangle,
                      .attack = 0.01f,
                      .decay = 0.5f,
                      .release = 0.2f,
                      .vibrato = 0.1f});
    // A faint plain tone an octave above the chord's top note.
    clip.Add(Tone{.start = 0.36f,
                  .length = 0.9f,
                  .frequency = NoteFrequency(96),
                  .volume = 0.08f,
                  .attack = 0.01f,
                  .decay = 0.3f,
                  .release = 0.2f});
    return clip.Build(kWinSoundPath, kEffectPeak);
}

// Three falling half steps and a last note that sags.
std::shared_ptr<engine::AudioClip> Fail() {
    ClipBuilder clip(1.3f, false);
    const int run[] = {67, 66, 65};
    // Starts at 0, 0.18 and 0.36 s, which puts the last note below at 0.54 s, in step with the
    // run.
    for (int i = 0; i < 3; ++i)
        clip.Add(Tone{.start = 0.18f * static_cast<float>(i),
                      .length = 0.2f,
                      .frequency = NoteFrequency(run[i]),
                      .volume = 0.3f,
                      .wave = Wave::Square,
                      .attack = 0.005f,
                      .release = 0.04f});
    // Begins one half step under the run's last note and slides down six more, from 64 to 58,
    // ending at 1.24 s.
    clip.Add(Tone{.start = 0.54f,
                  .length = 0.7f,
                  .frequency = NoteFrequency(64),
                  .endFrequency = NoteFrequency(58),
                  .volume = 0.3f,
                  .wave = Wave::Square,
                  .attack = 0.005f,
                  .decay = 0.4f,
                  .release = 0.15f,
                  .vibrato = 0.4f});
    return clip.Build(kFailSoundPath, kEffectPeak);
}

// Chords as a root and two notes above it (MIDI numbers).
struct Chord {
    // Full note numbers, not distances from the root: {57, 60, 64} is A, C and E.
    int root, third, fifth;
};

// A calm loop of eight beats at 105 per minute: arpeggiated C, Am, F, G over a soft bass, two beats each.
std::shared_ptr<engine::AudioClip> MenuMusic() {
    constexpr float beat = 60.0f / 105.0f;
    constexpr float eighth = beat / 2;
    // The length is a whole number of beats, about 4.57 s, so the loop comes round in time. The
    // four chords of two beats fill it exactly; another chord needs two more beats here.
    ClipBuilder clip(8 * beat, true);
    const Chord chords[] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int c = 0; c < 4; ++c) {
        const Chord& chord = chords[c];
        float at = 2 * beat * static_cast<float>(c);
        // The bass holds the root an octave down for both beats, until the next chord takes over.
        clip.Add(Tone{.start = at,
                      .length = 2 * beat,
                      .frequency = NoteFrequency(chord.root - 12),
                      .volume = 0.5f,
                      .attack = 0.01f,
                      .decay = 0.8f,
                      .release = 0.1f});
        // Up and back down, an octave above the written chord: for C that is 72, 76, 79, 76, one
        // note for each eighth of the two beats.
        const int pattern[] = {chord.root + 12, chord.third + 12, chord.fifth + 12, chord.third + 12};
        // Each note lasts one and a half eighths, so it still sounds under the first half of the
        // next one.
        for (int i = 0; i < 4; ++i)
            clip.Add(Tone{.start = at + eighth * static_cast<float>(i),
                          .length = 1.5f * eighth,
                          .frequency = NoteFrequency(pattern[i]),
                          .volume = 0.25f,
                          .wave = Wave::Triangle,
                          .attack = 0.005f,
                          .decay = 0.25f,
                          .release = 0.05f});
    }
    return clip.Build(kMenuMusicPath, kMusicPeak);
}

// A driving loop of sixteen beats at 140 per minute over Am, F, C, G: kick on the beats, hats off the beat,
// a pulsing bass and a square lead.
std::shared_ptr<engine::AudioClip> LevelMusic() {
    constexpr float beat = 60.0f / 140.0f;
    constexpr float eighth = beat / 2;
    // Sixteen beats come to about 6.86 s. The lead has one note for each beat and the roots one
    // for every four, so a change of length must change both arrays too.
    ClipBuilder clip(16 * beat, true);
    const int roots[] = {57, 53, 60, 55};
    const int lead[] = {69, 72, 76, 72, 69, 72, 77, 76, 72, 76, 79, 76, 74, 71, 67, 71};
    for (int b = 0; b < 16; ++b) {
        float at = beat * static_cast<float>(b);
        clip.Add(Tone{.start = at,
                      .length = 0.18f,
                      .frequency = 150,
                      .endFrequency = 50,
                      .volume = 0.6f,
                      .attack = 0.001f,
                      .decay = 0.06f,
                      .release = 0.03f});
        // The hat falls half a beat after the kick, and each beat gets a seed of its own, 100 to
        // 115, so the hats differ.
        clip.Add(Noise{.start = at + eighth,
                       .length = 0.04f,
                       .volume = 0.15f,
                       .cutoff = 8000,
                       .decay = 0.012f,
                       .seed = static_cast<std::uint32_t>(100 + b)});
        clip.Add(Tone{.start = at,
                      .length = 0.9f * beat,
                      .frequency = NoteFrequency(lead[b]),
                      .volume = 0.18f,
                      .wave = Wave::Square,
                      .attack = 0.005f,
                      .decay = 0.3f,
                      .release = 0.04f,
                      .vibrato = 0.15f});
        // Whole-number division: beats 0 to 3 take the first root, 4 to 7 the second, and beat 15
        // the last.
        int root = roots[b / 4];
        // The bass jumps an octave within each beat: for root 57 it plays 33 on the beat and 45 on
        // the half.
        for (int half = 0; half < 2; ++half)
            clip.Add(Tone{.start = at + eighth * static_cast<float>(half),
                          .length = 0.9f * eighth,
                          .frequency = NoteFrequency(root - 24 + 12 * half),
                          .volume = 0.22f,
                          .wave = Wave::Square,
                          .attack = 0.003f,
                          .decay = 0.15f,
                          .release = 0.02f});
    }
    return clip.Build(kLevelMusicPath, kMusicPeak);
}

using Slot = std::shared_ptr<Sound> SoundManager::*;

// Ties each member of SoundManager to the path its clip is filed under. A new sound needs a pair
// here as well as its function in the list in RegisterSounds, or it is either never loaded or
// never made.
const std::pair<Slot, const char*> kSlots[] = {
    {&SoundManager::clickSound, kClickSoundPath},     {&SoundManager::tapSound, kTapSoundPath},
    {&SoundManager::collectSound, kCollectSoundPath}, {&SoundManager::recordSound, kRecordSoundPath},
    {&SoundManager::hitSound, kHitSoundPath},         {&SoundManager::rewardSound, kRewardSoundPath},
    {&SoundManager::failSound, kFailSoundPath},       {&SoundManager::winSound, kWinSoundPath},
    {&SoundManager::menuMusic, kMenuMusicPath},       {&SoundManager::levelMusic, kLevelMusicPath},
};

}  // namespace

void RegisterSounds() {
    using Synth = std::shared_ptr<engine::AudioClip> (*)();
    // The order doesn't matter, as each clip carries its own name.
    for (Synth synth : {Click, Tap, Collect, Record, Hit, Reward, Fail, Win, MenuMusic, LevelMusic}) {
        // A function that gives no clip is passed over, and its path stays unregistered.
        if (auto clip = synth()) engine::Resources::RegisterAudioClip(clip->Name(), clip);
    }
}

// Synthesis runs only when at least one path has no clip yet; then all ten are made again, not
// just the one that is absent. With every clip in place, a further manager only loads them.
void ConfigureSoundManager(SoundManager& manager) {
    bool registered = true;
    for (const auto& [slot, path] : kSlots) registered = registered && engine::Resources::HasAudioClip(path);
    if (!registered) RegisterSounds();
    // The member pointer picks the field to fill, so one loop serves all ten sounds.
    for (const auto& [slot, path] : kSlots) manager.*slot = Sound::Make(engine::Resources::LoadAudioClip(path));
    manager.musicMode = kGameMusicMode;
}

SoundManager& AddSoundManager(engine::SceneObject& object) {
    // Both sources are on the object before the manager is added, so it can find them from the
    // start, and neither plays by itself.
    for (int i = 0; i < 2; ++i) object.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& manager = object.AddComponent<SoundManager>();
    ConfigureSoundManager(manager);
    return manager;
}

}  // namespace content

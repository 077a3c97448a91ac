#pragma once
// A very small synthesiser for the game's sounds: tones with a pitch glide and an envelope, and filtered noise
// bursts, mixed into a mono buffer of fixed length. Everything is computed from the arguments alone (the noise
// from its own seed), so the same calls always give the same samples.
//
// A builder only records its tones and bursts; the mixing happens when a clip's samples are first asked for,
// through the sound cache (content/templates/SoundCache.h), which keeps what it made under the recipe's hash.
//
// Every tone and burst fades in and out to exactly zero, so a clip starts and ends in silence. A looping buffer
// wraps what runs past its end back to its start, so a music loop has no seam.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/media/AudioClip.h"

namespace content::synth {

inline constexpr int kSampleRate = 22050;
// Raised whenever the mixing below changes what the same recipe sounds like, so kept clips are made anew.
inline constexpr std::uint32_t kSynthVersion = 1;

enum class Wave { Sine, Triangle, Square };

struct Tone {
    float start = 0;         // seconds into the clip
    float length = 0.1f;     // seconds
    float frequency = 440;   // Hz at the start
    float endFrequency = 0;  // Hz at the end (exponential glide); 0 keeps the pitch
    float volume = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;  // seconds of linear fade-in
    float decay = 0;        // time constant of the exponential fall in seconds; 0 holds the level
    float release = 0.01f;  // seconds of linear fade-out before the tone's end
    float vibrato = 0;      // depth in semitones of a 6 Hz vibrato
};

struct Noise {
    float start = 0;
    float length = 0.05f;
    float volume = 0.3f;
    float cutoff = 2000;  // Hz of a one-pole low-pass
    float decay = 0.02f;  // time constant of the exponential fall
    std::uint32_t seed = 1;
};

// The frequency of a MIDI note number (69 is A 440 Hz).
float NoteFrequency(int midiNote);

class ClipBuilder {
public:
    // A clip of `seconds` (whole samples). A looping clip wraps sound past its end to its start.
    ClipBuilder(float seconds, bool looping);

    ClipBuilder& Add(const Tone& tone);
    ClipBuilder& Add(const Noise& noise);

    int SampleCount() const { return sampleCount_; }
    // The mix of everything added, scaled so its loudest sample is `peak` (a silent mix stays silent).
    std::vector<float> Render(float peak) const;
    // A hash of all that decides the samples of Render(peak) and the clip's name: the synthesiser's version,
    // the rate, the length, looping, the peak and every tone and burst in order.
    std::uint32_t RecipeHash(std::string_view name, float peak) const;
    // The clip of Render(peak), deferred: its samples are made (or read back from the sound cache) on first use.
    std::shared_ptr<engine::AudioClip> Build(std::string name, float peak) const;

private:
    void MixTone(std::vector<float>& samples, const Tone& tone) const;
    void MixNoise(std::vector<float>& samples, const Noise& noise) const;
    void Mix(std::vector<float>& samples, int index, float value) const;
    int sampleCount_;
    bool looping_;
    std::vector<std::variant<Tone, Noise>> parts_;
};

}  // namespace content::synth

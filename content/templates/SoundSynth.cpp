/*
 * Turns a list of tones and noise bursts into the samples of a clip. Add only records the parts;
 * Render mixes them into one buffer and scales the sum to a chosen peak. Build hands out a
 * deferred clip holding a copy of the recipe, whose samples come from SoundCache, which calls
 * Render only when it can read back no kept file with the recipe's hash. Whatever changes the
 * sound must therefore reach RecipeHash.
 */
#include "content/templates/SoundSynth.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "content/templates/SoundCache.h"
#include "game/state/XxHash32.h"

namespace content::synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Oscillator(Wave wave, float phase) {
    float s = std::sin(phase);
    switch (wave) {
        case Wave::Sine: return s;
        case Wave::Triangle: return std::asin(s) * (2.0f / std::numbers::pi_v<float>);
        // A rounded square: the edges of a hard one buzz at this sample rate.
        case Wave::Square: return std::tanh(4.0f * s);
    }
    return s;
}

// Linear fade-in, optional exponential fall and linear fade-out, reaching zero at both ends.
float Envelope(float t, float length, float attack, float decay, float release) {
    float level = 1.0f;
    if (attack > 0 && t < attack) level = t / attack;
    if (decay > 0) level *= std::exp(-t / decay);
    float left = length - t;
    if (release > 0 && left < release) level *= std::max(left, 0.0f) / release;
    return level;
}

int ToSamples(float seconds) { return static_cast<int>(std::lround(std::max(seconds, 0.0f) * kSampleRate)); }

// The recipe's bytes as the hash reads them: every number by its bit pattern, so nothing is lost to rounding.
class RecipeBytes {
public:
    RecipeBytes& Put(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
        return *this;
    }
    RecipeBytes& Put(float v) { return Put(std::bit_cast<std::uint32_t>(v)); }
    RecipeBytes& Put(std::string_view text) {
        Put(static_cast<std::uint32_t>(text.size()));
        bytes_.append(text);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace

// Note 69 is 440 Hz and 12 notes make an octave: 81 gives 880 Hz, 60 about 261.6 Hz.
float NoteFrequency(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

ClipBuilder::ClipBuilder(float seconds, bool looping)
    : sampleCount_(std::max(ToSamples(seconds), 1)), looping_(looping) {}

// In a looping clip, what runs past the end wraps to the start, so a tail carries on over the
// seam: with 100 samples, index 103 lands on 3. Otherwise it is dropped.
void ClipBuilder::Mix(std::vector<float>& samples, int index, float value) const {
    int n = SampleCount();
    if (looping_) index %= n;
    if (index < 0 || index >= n) return;
    samples[static_cast<std::size_t>(index)] += value;
}

ClipBuilder& ClipBuilder::Add(const Tone& tone) {
    parts_.emplace_back(tone);
    return *this;
}

ClipBuilder& ClipBuilder::Add(const Noise& noise) {
    parts_.emplace_back(noise);
    return *this;
}

void ClipBuilder::MixTone(std::vector<float>& samples, const Tone& tone) const {
    if (!(tone.frequency > 0) || !(tone.length > 0)) return;
    int first = ToSamples(tone.start);
    int count = ToSamples(tone.length);
    // The pitch glides by equal ratios: from 440 to 880 Hz it passes 622 Hz halfway. An end
    // frequency of 0 holds the pitch.
    float ratio = tone.endFrequency > 0 ? tone.endFrequency / tone.frequency : 1.0f;
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float frequency = tone.frequency * std::pow(ratio, t / tone.length);
        if (tone.vibrato > 0) frequency *= std::exp2(tone.vibrato / 12.0f * std::sin(kTwoPi * 6.0f * t));
        float level = Envelope(t, tone.length, tone.attack, tone.decay, tone.release);
        Mix(samples, first + i, tone.volume * level * Oscillator(tone.wave, phase));
        // Adding up the phase step by step keeps the wave unbroken while the frequency changes;
        // wrapping it keeps the float precise in long tones.
        phase = std::fmod(phase + kTwoPi * frequency / kSampleRate, kTwoPi);
    }
}

void ClipBuilder::MixNoise(std::vector<float>& samples, const Noise& noise) const {
    if (!(noise.length > 0)) return;
    int first = ToSamples(noise.start);
    int count = ToSamples(noise.length);
    // The weight of a one-pole low-pass: near 1 for a high cutoff, which passes the noise almost
    // whole, and 0 for a cutoff of 0, which gives silence.
    float smoothing = 1.0f - std::exp(-kTwoPi * noise.cutoff / kSampleRate);
    // xorshift never leaves 0, so a seed of 0 becomes 1.
    std::uint32_t state = noise.seed ? noise.seed : 1u;
    float filtered = 0.0f;
    for (int i = 0; i < count; ++i) {
        // xorshift32: the same seed always gives the same burst.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        filtered += smoothing * (white - filtered);
        float t = static_cast<float>(i) / kSampleRate;
        float level = Envelope(t, noise.length, 0.001f, noise.decay, 0.005f);
        Mix(samples, first + i, noise.volume * level * filtered);
    }
}

std::vector<float> ClipBuilder::Render(float peak) const {
    std::vector<float> samples(static_cast<std::size_t>(sampleCount_), 0.0f);
    for (const auto& part : parts_) {
        if (const Tone* tone = std::get_if<Tone>(&part))
            MixTone(samples, *tone);
        else
            MixNoise(samples, std::get<Noise>(part));
    }
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // Volumes thus count only relative to each other: a loudest sample of 2 with a peak of 0.5
    // scales everything by 0.25. Silence is left alone, to avoid dividing by zero.
    if (loudest > 0.0f)
        for (float& s : samples) s *= peak / loudest;
    return samples;
}

std::uint32_t ClipBuilder::RecipeHash(std::string_view name, float peak) const {
    RecipeBytes r;
    r.Put(kSynthVersion).Put(static_cast<std::uint32_t>(kSampleRate)).Put(name);
    r.Put(static_cast<std::uint32_t>(sampleCount_)).Put(static_cast<std::uint32_t>(looping_)).Put(peak);
    // The parts go in by order of adding, each with a letter for its kind. A new field of Tone or
    // Noise has to be put here too, or a kept clip of the old sound would be read back.
    for (const auto& part : parts_) {
        if (const Tone* t = std::get_if<Tone>(&part)) {
            r.Put(std::uint32_t{'T'}).Put(t->start).Put(t->length).Put(t->frequency).Put(t->endFrequency);
            r.Put(t->volume).Put(static_cast<std::uint32_t>(t->wave)).Put(t->attack).Put(t->decay).Put(t->release);
            r.Put(t->vibrato);
        } else {
            const Noise& n = std::get<Noise>(part);
            r.Put(std::uint32_t{'N'}).Put(n.start).Put(n.length).Put(n.volume).Put(n.cutoff).Put(n.decay).Put(n.seed);
        }
    }
    return XxHash32{}.HashText(r.Bytes());
}

std::shared_ptr<engine::AudioClip> ClipBuilder::Build(std::string name, float peak) const {
    std::uint32_t hash = RecipeHash(name, peak);
    auto frames = static_cast<std::size_t>(sampleCount_);
    // The recipe is copied, so the builder may be gone when the samples are made. With one
    // channel, frames equals the number of samples Render returns, which SoundCache requires
    // before it keeps them.
    return engine::AudioClip::Deferred(name, frames, kSampleRate, 1, [recipe = *this, name, peak, hash, frames] {
        return SoundCache::Samples(name, hash, frames, [&] { return recipe.Render(peak); });
    });
}

}  // namespace content::synth

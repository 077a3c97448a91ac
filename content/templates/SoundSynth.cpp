#include "content/templates/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

}  // namespace

float NoteFrequency(int midiNote) { return 440.0f * std::exp2(static_cast<float>(midiNote - 69) / 12.0f); }

ClipBuilder::ClipBuilder(float seconds, bool looping)
    : samples_(static_cast<std::size_t>(std::max(ToSamples(seconds), 1)), 0.0f), looping_(looping) {}

void ClipBuilder::Mix(int index, float value) {
    int n = SampleCount();
    if (looping_) index %= n;
    if (index < 0 || index >= n) return;
    samples_[static_cast<std::size_t>(index)] += value;
}

ClipBuilder& ClipBuilder::Add(const Tone& tone) {
    if (!(tone.frequency > 0) || !(tone.length > 0)) return *this;
    int first = ToSamples(tone.start);
    int count = ToSamples(tone.length);
    float ratio = tone.endFrequency > 0 ? tone.endFrequency / tone.frequency : 1.0f;
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float frequency = tone.frequency * std::pow(ratio, t / tone.length);
        if (tone.vibrato > 0) frequency *= std::exp2(tone.vibrato / 12.0f * std::sin(kTwoPi * 6.0f * t));
        float level = Envelope(t, tone.length, tone.attack, tone.decay, tone.release);
        Mix(first + i, tone.volume * level * Oscillator(tone.wave, phase));
        phase = std::fmod(phase + kTwoPi * frequency / kSampleRate, kTwoPi);
    }
    return *this;
}

ClipBuilder& ClipBuilder::Add(const Noise& noise) {
    if (!(noise.length > 0)) return *this;
    int first = ToSamples(noise.start);
    int count = ToSamples(noise.length);
    float smoothing = 1.0f - std::exp(-kTwoPi * noise.cutoff / kSampleRate);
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
        Mix(first + i, noise.volume * level * filtered);
    }
    return *this;
}

std::shared_ptr<engine::AudioClip> ClipBuilder::Build(std::string name, float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f)
        for (float& s : samples_) s *= peak / loudest;
    return engine::AudioClip::FromSamples(std::move(name), samples_, kSampleRate, 1);
}

}  // namespace content::synth

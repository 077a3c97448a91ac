/*
 * Holds the mixer-based backend to the same play states and positions as NullAudioBackend, and
 * checks which of its voices the mixer sounds. SetUp runs the engine fixture first, opens the
 * mixer on the dummy driver for one of the two variants and builds the backend on it; Advance then
 * moves engine time in frames of 0.1 s. States follow that time, so the results do not hang on how
 * fast a device plays. Converted clips are counted to show how plays of different pitch share
 * them.
 */
#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/media/NullAudioBackend.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using engine::desktop::SdlMixerAudio;
using engine::desktop::SdlMixerBackend;
using State = AudioBackend::VoiceState;

std::shared_ptr<AudioClip> Tone(const char* name, double seconds, int rate) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / rate));
    return AudioClip::FromSamples(name, std::move(s), rate, 1);
}

// With SDL's dummy sound card and with no device at all; both run on the engine's clock.
class MixerBackendTest : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (GetParam()) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ASSERT_TRUE(mixer.Open());
        }
        backend = std::make_unique<SdlMixerBackend>(mixer);
    }
    void TearDown() override {
        // The backend goes before the mixer it was built on, and the engine fixture last, the
        // reverse of SetUp.
        backend.reset();
        mixer.Close();
        EngineTest::TearDown();
    }
    // Rounding matters: 0.6 / 0.1 comes out just under 6 in binary, and a plain cast would run
    // five frames. Times must be multiples of 0.1 s.
    void Advance(double seconds) { Frames(static_cast<int>(std::lround(seconds / 0.1)), 0.1f); }

    SdlMixerAudio mixer;
    std::unique_ptr<SdlMixerBackend> backend;
};

TEST_P(MixerBackendTest, AgreesWithTheNullBackendOnPlayStateAndPositionWhileTheMixerSoundsTheLiveVoices) {
    auto clip = Tone("tone", 2.0, 44100);
    ASSERT_TRUE(clip);
    NullAudioBackend reference;
    AudioBackend* both[] = {&reference, backend.get()};
    // Index 0 holds the reference's voices and index 1 the mixer backend's; each must be asked
    // about through the backend that returned it, and the member pointers below pick the same
    // voice from both.
    struct Voices {
        AudioBackend::Voice once, looped, fast;
    } v[2];
    for (int i = 0; i < 2; ++i) {
        v[i].once = both[i]->Play(clip, {});
        v[i].looped = both[i]->Play(clip, {.volume = 0.5f, .loop = true});
        v[i].fast = both[i]->Play(clip, {.pitch = 2.0f});
    }
    auto expectAgree = [&](const char* step, int sounding) {
        for (auto member : {&Voices::once, &Voices::looped, &Voices::fast}) {
            EXPECT_EQ(backend->State(v[1].*member), reference.State(v[0].*member)) << step;
            EXPECT_NEAR(backend->Position(v[1].*member), reference.Position(v[0].*member), 1e-4) << step;
        }
        // The mixer sounds exactly the voices not yet ended (a paused one holds its channel); none without a device.
        EXPECT_EQ(mixer.PlayingEffectCount(), GetParam() ? sounding : 0) << step;
    };
    expectAgree("started", 3);

    Advance(0.5);
    expectAgree("half a second in", 3);
    for (int i = 0; i < 2; ++i) both[i]->SetPaused(v[i].once, true);
    Advance(0.6);  // the fast one has played its whole clip at twice the speed
    expectAgree("one paused, one ended", 2);
    EXPECT_EQ(backend->State(v[1].once), State::Paused);
    EXPECT_EQ(backend->State(v[1].fast), State::Stopped);

    for (int i = 0; i < 2; ++i) {
        both[i]->SetPaused(v[i].once, false);
        both[i]->SetParams(v[i].looped, {.volume = 0.2f, .loop = true, .mute = true});
    }
    Advance(1.6);
    // The single play has 0.5 + 1.6 = 2.1 s of a 2 s clip behind it, its pause left out.
    expectAgree("the single play ran out, the looping one goes round", 1);
    EXPECT_EQ(backend->State(v[1].looped), State::Playing);
    // 0.5 + 0.6 + 1.6 = 2.7 s, less one round of 2 s; the new volume and mute did not restart it.
    EXPECT_NEAR(backend->Position(v[1].looped), 0.7f, 1e-3);

    for (int i = 0; i < 2; ++i) both[i]->Stop(v[i].looped);
    expectAgree("stopped", 0);
}

TEST_P(MixerBackendTest, PitchedPlaysUseAClipConvertedOnceAtTheirRateAndBareLengthsPlaySilently) {
    auto clip = Tone("cat", 0.5, 22050);
    auto v1 = backend->Play(clip, {.pitch = 1.5f});
    auto v2 = backend->Play(clip, {.pitch = 1.5f});
    auto v3 = backend->Play(clip, {});
    auto bare = backend->Play(std::make_shared<AudioClip>("no samples", 1.0f), {});
    for (auto voice : {v1, v2, v3, bare}) EXPECT_EQ(backend->State(voice), State::Playing);
    EXPECT_FALSE(backend->PlayOf(bare).IsValid());
    if (!GetParam()) {
        EXPECT_EQ(backend->ConvertedClipCount(), 0u);  // nothing to convert for
        return;
    }
    EXPECT_TRUE(backend->PlayOf(v1).IsValid());
    EXPECT_EQ(backend->ConvertedClipCount(), 2u);  // 1.5x and 1x of the tone; the bare clip has no samples
    Advance(0.4);
    EXPECT_EQ(backend->State(v1), State::Stopped);  // 0.5 s at 1.5x lasts a third of a second
    EXPECT_EQ(backend->State(v3), State::Playing);

    // Conversions go with the game's clip.
    backend->StopAll();
    // Voices were stopped first, so that dropping this handle leaves no play holding the clip;
    // after the next play both old conversions are gone and one new one is there.
    clip.reset();
    backend->Play(Tone("other", 0.1, 22050), {});
    EXPECT_EQ(backend->ConvertedClipCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(MixerBackend, MixerBackendTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

}  // namespace
#endif

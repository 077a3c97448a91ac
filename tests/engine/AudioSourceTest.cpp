/*
 * Plays clips through AudioSource on a null backend and measures, in simulated frames, how long
 * they sound. The fixture gives each test a new backend and a one-second clip, and the tests step
 * time by 0.02 s, so durations are checked to within about one frame. Pausing, muting, looping,
 * one-shots, disabling and destroying are read back through the source's state or the backend's
 * count of live voices. The last tests need no engine and check clips whose samples are made on
 * first request.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/NullAudioBackend.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AudioSources : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::SetBackend(nullptr);  // a fresh null backend
        clip = std::make_shared<AudioClip>("beep", 1.0f);
    }
    // With playOnAwake off, only an explicit Play starts the source, so a test knows when its
    // timing begins.
    AudioSource& MakeSource() {
        auto& s = CreateObject("speaker").AddComponent<AudioSource>();
        s.playOnAwake = false;
        s.clip = clip;
        return s;
    }
    // Frames of 1/50 s until the source stops; returns the seconds it played (capped at 10).
    float PlayedFor(AudioSource& s) {
        // Unscaled time keeps running at time scale zero, which the test of stretched sound
        // depends on.
        double start = Time::UnscaledNow();
        for (int i = 0; i < 500 && s.IsPlaying(); ++i) Frames(1, 0.02f);
        return static_cast<float>(Time::UnscaledNow() - start);
    }
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioSources, APlayEndsAfterTheClipLength) {
    struct Case {
        float pitch;
        bool mute;
        float seconds;
    };
    // The expected time is clip length over pitch: 1 / 2 = 0.5 s and 1 / 0.5 = 2 s. Muting changes
    // the loudness, not the duration.
    for (const Case& c :
         {Case{1.0f, false, 1.0f}, Case{1.0f, true, 1.0f}, Case{2.0f, false, 0.5f}, Case{0.5f, false, 2.0f}}) {
        AudioSource& s = MakeSource();
        s.pitch = c.pitch;
        s.mute = c.mute;
        s.Play();
        EXPECT_TRUE(s.IsPlaying()) << "pitch " << c.pitch << " mute " << c.mute;
        EXPECT_NEAR(PlayedFor(s), c.seconds, 0.021f) << "pitch " << c.pitch << " mute " << c.mute;
        Destroy(&s.gameObject());
        Frames(1);
    }
}

TEST_F(AudioSources, PauseHoldsThePlayUntilUnpaused) {
    AudioSource& s = MakeSource();
    s.Play();
    Frames(20, 0.02f);  // 0.4 s in
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsPaused());
    // Four seconds, longer than the whole clip, so a pause that let time run on would show. The
    // position stays at 0.4 s, leaving 0.6 s to play.
    Frames(200, 0.02f);
    EXPECT_NEAR(s.Time(), 0.4f, 1e-4f);
    s.UnPause();
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(PlayedFor(s), 0.6f, 0.021f);
}

TEST_F(AudioSources, MuteHoldsAcrossPlaysAndTimeScaleDoesNotStretchSound) {
    AudioSource& s = MakeSource();
    s.mute = true;
    s.Play();
    Frames(10, 0.02f);
    s.Play();  // restarts from the beginning, still muted
    EXPECT_NEAR(s.Time(), 0.0f, 1e-6f);
    EXPECT_TRUE(s.mute);
    // Sound follows real time, so the clip still lasts one second while game time stands still.
    // The scale is shared by the whole engine and is put back below.
    Time::SetTimeScale(0.0f);
    EXPECT_NEAR(PlayedFor(s), 1.0f, 0.021f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSources, LoopsOneShotsAndStop) {
    AudioSource& s = MakeSource();
    s.loop = true;
    s.Play();
    Frames(250, 0.02f);
    EXPECT_TRUE(s.IsPlaying());
    // Shifting by half a lap makes a position just before the wrap a small negative number: 0.99
    // becomes -0.01 instead of looking almost a full lap off.
    float lap = std::fmod(s.Time() + 0.5f, 1.0f) - 0.5f;  // five laps done: at the start of a lap (or just before)
    EXPECT_NEAR(lap, 0.0f, 0.021f);
    s.PlayOneShot(std::make_shared<AudioClip>("blip", 0.3f));
    // Ends the one-shot along with the looping main voice.
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());

    s.loop = false;
    s.PlayOneShot(std::make_shared<AudioClip>("blip", 0.3f));
    s.PlayOneShot(std::make_shared<AudioClip>("blip", 0.5f));
    EXPECT_TRUE(s.IsPlaying()) << "one-shots play without a main voice";
    // The one-shots overlap, so the longer one sets the time: 0.5 s, not 0.8 s.
    EXPECT_NEAR(PlayedFor(s), 0.5f, 0.021f);
}

TEST_F(AudioSources, DisablingASourceStopsItAndAnInactiveOneCannotPlay) {
    AudioSource& s = MakeSource();
    s.Play();
    s.PlayOneShot(clip);
    s.SetEnabled(false);
    EXPECT_FALSE(s.IsPlaying());
    // The cast holds because SetUp asked for the null backend.
    auto& backend = static_cast<NullAudioBackend&>(Audio::Backend());
    EXPECT_EQ(backend.LiveVoiceCount(), 0);
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    s.SetEnabled(true);
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    // Destroyed while playing, so the source has to give its voice back on the way out.
    Destroy(&s.gameObject());
    Frames(1);
    EXPECT_EQ(backend.LiveVoiceCount(), 0);
}

TEST_F(AudioSources, PlayOnAwakeAndClipsFromSamples) {
    // The odd sample at the end does not fill a stereo frame and is not counted: 22050 whole
    // frames at 22050 per second last one second.
    auto tone = AudioClip::FromSamples("tone", std::vector<float>(22050 * 2 + 1, 0.25f), 22050, 2);
    ASSERT_NE(tone, nullptr);
    EXPECT_NEAR(tone->Length(), 1.0f, 1e-6f);
    EXPECT_EQ(tone->SampleFrames(), 22050);
    EXPECT_EQ(AudioClip::FromSamples("bad", {0.0f}, 0, 1), nullptr);

    SceneObject& o = CreateObject("music");
    {
        // Waking waits until this scope closes, so the clip and loop set after AddComponent are in
        // place when the source starts by itself. The inner braces are therefore needed.
        Engine::WakeDeferral defer(Engine::Get());  // as a scene build or template would set it up
        auto& s = o.AddComponent<AudioSource>();
        s.clip = tone;
        s.loop = true;
    }
    EXPECT_TRUE(o.GetComponent<AudioSource>()->IsPlaying());
}

}  // namespace

namespace {

TEST(DeferredAudioClip, KnowsItsLengthAtOnceAndMakesItsSamplesOnceWhenFirstAsked) {
    int made = 0;
    // The length comes from the announced numbers alone, 11025 / 22050 = 0.5 s, without running
    // the function.
    auto clip = AudioClip::Deferred("later", 11025, 22050, 1, [&] {
        ++made;
        return std::vector<float>(11025, 0.5f);
    });
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-6f);
    EXPECT_EQ(clip->SampleFrames(), 11025);
    EXPECT_FALSE(clip->SamplesMade());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->Samples().size(), 11025u);
    // The second request must reuse the samples already made, so the counter stays at 1.
    EXPECT_EQ(clip->Samples().size(), 11025u);
    EXPECT_TRUE(clip->SamplesMade());
    EXPECT_EQ(made, 1);
}

TEST(DeferredAudioClip, WhatIsMadeIsFittedToTheAnnouncedLengthAndCleaned) {
    struct Case {
        std::size_t madeCount;
    };
    // Two frames of two channels need 4 samples; nothing, 3 and 9 cover the empty, short and long
    // results.
    for (auto c : {Case{0}, {3}, {9}}) {
        engine::log::ScopedLogCapture log;
        auto clip = AudioClip::Deferred("fit", 2, 1000, 2, [&] {
            std::vector<float> s(c.madeCount, 0.25f);
            // A NaN among the made samples must come back as a finite value.
            if (!s.empty()) s[0] = std::numeric_limits<float>::quiet_NaN();
            return s;
        });
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->Samples();
        ASSERT_EQ(s.size(), 4u) << c.madeCount;
        for (float v : s) EXPECT_TRUE(std::isfinite(v)) << c.madeCount;
        EXPECT_TRUE(log.Contains("fitted")) << c.madeCount;
    }
    // A zero rate or a missing function is refused when the clip is created, not when its samples
    // are first asked for.
    EXPECT_EQ(AudioClip::Deferred("rate", 1, 0, 1, [] { return std::vector<float>(1); }), nullptr);
    EXPECT_EQ(AudioClip::Deferred("nothing", 1, 1000, 1, nullptr), nullptr);
}

}  // namespace

/*
 * Checks that the SDL mixer wrapper gives the same account of clips, effects and music with and
 * without an open sound device. The fixture's tests run twice: on SDL's dummy driver, where clips
 * run out in real time, and on a mixer never opened, which reads a clock the test moves by hand.
 * Start builds the mixer; a test then makes clips from generated samples, plays them and asks
 * about their state through the returned handles. The last two tests build their own mixers. SDL
 * takes the driver from an environment variable, so that is set before Open.
 */
#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::desktop::EffectPlay;
using engine::desktop::SdlMixerAudio;

// The samples are interleaved, a 440 Hz sine with the same value in each channel of a frame, so
// half a second at 44100 Hz in stereo is 22050 frames and 44100 floats.
std::vector<float> Tone(double seconds, int rate, int channels) {
    size_t frames = static_cast<size_t>(seconds * rate);
    std::vector<float> s(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / rate));
    return s;
}

// Waits, up to a generous limit, for the audio thread to reach a state; the limit is no timing claim.
template <class F>
bool Eventually(F condition) {
    // 500 rounds of 10 ms give the condition at least five seconds, and a condition that holds
    // early returns at once.
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// With a device (SDL's dummy driver) and without one (never opened, on a hand-driven clock).
class MixerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { Start({}); }
    void Start(const engine::desktop::MixerConfig& config) {
        // The old mixer goes before the new one is built; assigning alone would build the second
        // while the first still lived, and SetUp has already made one when a test calls Start
        // itself.
        mixer.reset();
        mixer = std::make_unique<SdlMixerAudio>(config);
        if (withDevice()) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ASSERT_TRUE(mixer->Open());
            ASSERT_TRUE(mixer->HasDevice());
        } else {
            mixer->SetClock([this] { return now; });
            EXPECT_FALSE(mixer->HasDevice());
        }
    }
    bool withDevice() const { return GetParam(); }
    // Lets a clip of `seconds` run out: real time on the device, the hand clock without.
    template <class F>
    bool RunsOut(double seconds, F stillPlaying) {
        if (withDevice()) return Eventually([&] { return !stillPlaying(); });
        // The extra millisecond puts the clock past the end, so rounding at the exact end cannot
        // decide the result.
        now += seconds + 0.001;
        return !stillPlaying();
    }
    std::unique_ptr<SdlMixerAudio> mixer;
    double now = 100.0;
};

TEST_P(MixerTest, ClipLengthsComeFromFramesAndRate) {
    struct Case {
        int channels, rate;
        size_t samples;
        double seconds;
    };
    // Samples count over all channels: 48000 samples in stereo are 24000 frames, at 48000 Hz half
    // a second. The last case is a single stereo frame.
    for (auto c : {Case{1, 44100, 44100, 1.0}, Case{2, 48000, 48000, 0.5}, Case{1, 22050, 11025, 0.5},
                   Case{2, 8000, 2, 1.0 / 8000}}) {
        std::vector<float> f(c.samples, 0.1f);
        std::vector<std::int16_t> i(c.samples, 1000);
        auto a = mixer->MakeClip("float", f, c.channels, c.rate);
        auto b = mixer->MakeClip("int16", i, c.channels, c.rate);
        ASSERT_TRUE(a && b);
        EXPECT_DOUBLE_EQ(a->Length(), c.seconds);
        EXPECT_DOUBLE_EQ(b->Length(), c.seconds);
        EXPECT_EQ(a->Frames(), static_cast<std::int64_t>(c.samples) / c.channels);
        // Data for the device exists only for a clip made while the device is open, which decides
        // whether it can be played there later.
        EXPECT_EQ(a->HasDeviceData(), withDevice());
    }
}

TEST_P(MixerTest, UnusablePcmIsRefusedWithALogLine) {
    std::vector<float> three(3, 0.0f), none;
    struct Case {
        const char* what;
        std::vector<float>* samples;
        int channels, rate;
    };
    for (auto c : {Case{"no samples", &none, 1, 44100}, Case{"half a stereo frame", &three, 2, 44100},
                   Case{"no channels", &three, 0, 44100}, Case{"six channels", &three, 6, 44100},
                   Case{"rate zero", &three, 1, 0}, Case{"rate far too high", &three, 1, 10000000}}) {
        // A fresh capture for each case, so a line logged for an earlier one cannot satisfy the
        // check.
        engine::log::ScopedLogCapture log;
        EXPECT_EQ(mixer->MakeClip("bad", *c.samples, c.channels, c.rate), nullptr) << c.what;
        EXPECT_TRUE(log.Contains("audio clip 'bad' refused")) << c.what;
    }
    // Samples out of range or not numbers are cleaned, not refused.
    std::vector<float> wild{2.0f, -7.0f, NAN, INFINITY};
    EXPECT_TRUE(mixer->MakeClip("wild", wild, 1, 44100));
}

TEST_P(MixerTest, AnEffectPlaysOnceThenStops) {
    auto clip = mixer->MakeClip("tap", Tone(0.05, 44100, 1), 1, 44100);
    ASSERT_TRUE(clip);
    EffectPlay play = mixer->PlayEffect(clip, 0.8f);
    ASSERT_TRUE(play.IsValid());
    EXPECT_TRUE(mixer->IsPlaying(play));
    EXPECT_EQ(mixer->PlayingEffectCount(), 1);
    EXPECT_TRUE(RunsOut(clip->Length(), [&] { return mixer->IsPlaying(play); }));
    EXPECT_EQ(mixer->PlayingEffectCount(), 0);

    // Two at once, then both stopped.
    auto a = mixer->PlayEffect(clip), b = mixer->PlayEffect(clip);
    EXPECT_TRUE(mixer->IsPlaying(a) && mixer->IsPlaying(b));
    EXPECT_EQ(mixer->PlayingEffectCount(), 2);
    mixer->StopEffects();
    EXPECT_FALSE(mixer->IsPlaying(a) || mixer->IsPlaying(b));
    EXPECT_FALSE(mixer->IsPlaying(mixer->PlayEffect(nullptr)));
}

TEST_P(MixerTest, WhenEveryChannelIsBusyTheOldestEffectIsCut) {
    engine::desktop::MixerConfig config;
    config.effectChannels = 3;
    Start(config);
    // Five seconds, long enough that no play ends by itself while the test runs, so a silent
    // handle means it was cut.
    auto clip = mixer->MakeClip("long", Tone(5.0, 8000, 1), 1, 8000);
    ASSERT_TRUE(clip);
    std::vector<EffectPlay> plays;
    for (int i = 0; i < 4; ++i) {
        plays.push_back(mixer->PlayEffect(clip));
        // The hand clock stands still by itself; steps of 10 ms give each play its own start time,
        // which makes the first the oldest.
        if (!withDevice()) now += 0.01;
    }
    // The fourth play needs the place of the first. The old handle must answer for its own play
    // and not for the newcomer that took over.
    EXPECT_FALSE(mixer->IsPlaying(plays[0]));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(mixer->IsPlaying(plays[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(mixer->PlayingEffectCount(), 3);
}

TEST_P(MixerTest, MusicLoopsPausesResumesAndKeepsPlayingWhenMuted) {
    auto track = mixer->MakeClip("menu", Tone(0.05, 44100, 2), 2, 44100);
    ASSERT_TRUE(track);
    mixer->PlayMusic(track, true);
    EXPECT_TRUE(mixer->IsMusicPlaying());
    EXPECT_EQ(mixer->MusicClip(), track);
    // A looping track is still playing well past its length.
    if (withDevice())
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    else
        now += 10;
    EXPECT_TRUE(mixer->IsMusicPlaying());

    mixer->PauseMusic();
    // The music's own pause makes IsMusicPlaying false, unlike SetAllPaused, under which it stays
    // true.
    EXPECT_FALSE(mixer->IsMusicPlaying());
    EXPECT_TRUE(mixer->IsMusicPaused());
    mixer->ResumeMusic();
    EXPECT_TRUE(mixer->IsMusicPlaying());
    EXPECT_FALSE(mixer->IsMusicPaused());

    mixer->SetMuted(true);
    EXPECT_TRUE(mixer->MusicMuted() && mixer->EffectsMuted());
    EXPECT_TRUE(mixer->IsMusicPlaying());
    mixer->SetMuted(false);

    // Volumes are held to 0 to 1 and NaN becomes 0. NaN needs handling of its own, since
    // comparisons with it are false and a plain clamp would pass it on.
    for (auto [set, got] : {std::pair{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}}) {
        mixer->SetMusicVolume(set);
        EXPECT_EQ(mixer->MusicVolume(), got) << set;
    }

    mixer->StopMusic();
    EXPECT_FALSE(mixer->IsMusicPlaying());
    EXPECT_FALSE(mixer->IsMusicPaused());
    EXPECT_EQ(mixer->MusicClip(), nullptr);
    mixer->ResumeMusic();  // nothing to resume
    EXPECT_FALSE(mixer->IsMusicPlaying());
}

TEST_P(MixerTest, MusicPlayedOnceEndsByItselfAndAPauseHoldsItsPlace) {
    auto track = mixer->MakeClip("jingle", Tone(0.2, 22050, 1), 1, 22050);
    ASSERT_TRUE(track);
    mixer->PlayMusic(track, false);
    EXPECT_TRUE(mixer->IsMusicPlaying());
    if (!withDevice()) {
        // Half played, paused for a long while, resumed: half the track is still to come.
        now += 0.1;
        mixer->PauseMusic();
        now += 60;
        EXPECT_TRUE(mixer->IsMusicPaused());
        mixer->ResumeMusic();
        now += 0.05;
        // 0.1 s before the pause and 0.05 s after it make 0.15 of 0.2 s; had the 60 s counted, the
        // track would be over.
        EXPECT_TRUE(mixer->IsMusicPlaying());
    }
    EXPECT_TRUE(RunsOut(0.1, [&] { return mixer->IsMusicPlaying(); }));
    mixer->PauseMusic();  // a finished track does not pause
    EXPECT_FALSE(mixer->IsMusicPaused());

    // Playing another track replaces the first.
    auto other = mixer->MakeClip("other", Tone(0.2, 22050, 1), 1, 22050);
    mixer->PlayMusic(track, true);
    mixer->PlayMusic(other, true);
    EXPECT_EQ(mixer->MusicClip(), other);
    EXPECT_TRUE(mixer->IsMusicPlaying());
}

TEST_P(MixerTest, DroppingTheGamesHandleDoesNotCutAPlayingSound) {
    auto clip = mixer->MakeClip("coin", Tone(0.5, 44100, 1), 1, 44100);
    std::weak_ptr<engine::desktop::SdlAudioClip> watch = clip;
    EffectPlay play = mixer->PlayEffect(clip);
    mixer->PlayMusic(clip, true);
    // From here only the mixer's own references keep the samples alive for the effect and the
    // music.
    clip.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(mixer->IsPlaying(play));
    EXPECT_TRUE(mixer->IsMusicPlaying());
    mixer->StopEffects();
    mixer->StopMusic();
    // Both users of the clip must let go when stopped, at once and on the device too; a reference
    // left in either would keep it alive.
    EXPECT_TRUE(watch.expired());
}

// Held sounds make no sound: on the device their channels are paused, and the silent clock stands still.
TEST_P(MixerTest, PausingEverythingHoldsEachSoundWhereItWasAndKeepsTheirOwnPauses) {
    auto clip = mixer->MakeClip("chime", Tone(0.3, 22050, 1), 1, 22050);
    auto track = mixer->MakeClip("menu", Tone(0.3, 22050, 1), 1, 22050);
    ASSERT_TRUE(clip && track);
    EffectPlay playing = mixer->PlayEffect(clip), ownPause = mixer->PlayEffect(clip);
    mixer->PauseEffect(ownPause, true);
    mixer->PlayMusic(track, true);
    // Only the device has channels to ask SDL about; without it the answer is true, and the play
    // state alone is tested.
    auto channelPaused = [&](int channel) { return withDevice() ? Mix_Paused(channel) != 0 : true; };

    mixer->SetAllPaused(true);
    EXPECT_TRUE(mixer->AllPaused());
    // A sound started during the hold begins held: it counts as playing but does not advance until
    // the hold is lifted.
    EffectPlay startedMeanwhile = mixer->PlayEffect(clip);
    EXPECT_TRUE(mixer->IsPlaying(startedMeanwhile));
    // Held far longer than the clip lasts: nothing runs out.
    if (withDevice())
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
    else
        now += 60;
    for (EffectPlay p : {playing, ownPause, startedMeanwhile}) {
        EXPECT_TRUE(mixer->IsPlaying(p)) << p.channel;
        EXPECT_TRUE(channelPaused(p.channel)) << p.channel;
    }
    EXPECT_TRUE(channelPaused(0));  // the music's channel
    EXPECT_TRUE(mixer->IsMusicPlaying());
    EXPECT_FALSE(mixer->IsMusicPaused());

    mixer->SetAllPaused(false);
    EXPECT_FALSE(mixer->AllPaused());
    if (withDevice()) {
        EXPECT_EQ(Mix_Paused(playing.channel), 0);
        EXPECT_EQ(Mix_Paused(startedMeanwhile.channel), 0);
        EXPECT_EQ(Mix_Paused(0), 0);
        // Lifting the hold must not release a sound that was paused through PauseEffect.
        EXPECT_NE(Mix_Paused(ownPause.channel), 0);
    }
    // On the hand clock both still have their full 0.3 s to play, and 0.301 s ends them.
    EXPECT_TRUE(
        RunsOut(clip->Length(), [&] { return mixer->IsPlaying(playing) || mixer->IsPlaying(startedMeanwhile); }));
    EXPECT_TRUE(mixer->IsPlaying(ownPause));  // still paused by its own control
    EXPECT_TRUE(mixer->IsMusicPlaying());
}

TEST_P(MixerTest, ClosingStopsEverySoundAndTheMixerOpensAgain) {
    auto clip = mixer->MakeClip("loop", Tone(0.2, 22050, 1), 1, 22050);
    mixer->PlayEffect(clip, 1.0f, true);
    mixer->PlayMusic(clip, true);
    mixer->SetAllPaused(true);
    clip.reset();
    mixer->BeginClose();
    mixer->Close();
    mixer->Close();
    EXPECT_FALSE(mixer->HasDevice());
    EXPECT_FALSE(mixer->AllPaused());
    EXPECT_EQ(mixer->PlayingEffectCount(), 0);
    EXPECT_FALSE(mixer->IsMusicPlaying());
    if (!withDevice()) return;
    ASSERT_TRUE(mixer->Open());
    auto again = mixer->MakeClip("again", Tone(0.2, 22050, 1), 1, 22050);
    EXPECT_TRUE(mixer->IsPlaying(mixer->PlayEffect(again)));
}

INSTANTIATE_TEST_SUITE_P(Mixer, MixerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

TEST(MixerDevice, AClipMadeWithoutTheDeviceIsRefusedOnIt) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Never opened, so the clip it makes carries no data for a device, and the open mixer must
    // turn it down.
    SdlMixerAudio silent;
    auto early = silent.MakeClip("early", Tone(0.1, 44100, 1), 1, 44100);
    SdlMixerAudio audio;
    ASSERT_TRUE(audio.Open());
    engine::log::ScopedLogCapture log;
    EXPECT_FALSE(audio.PlayEffect(early).IsValid());
    EXPECT_TRUE(log.Contains("'early' was not made for the open audio device"));
}

TEST(MixerDevice, WithoutAnAudioDriverItStaysSilentAndWorks) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::log::ScopedLogCapture log;
    SdlMixerAudio audio;
    // A failed Open returns false and logs it, and the mixer then works as one that was never
    // opened.
    EXPECT_FALSE(audio.Open());
    EXPECT_TRUE(log.Contains("sound is silent"));
    auto clip = audio.MakeClip("tap", Tone(0.1, 44100, 1), 1, 44100);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(audio.IsPlaying(audio.PlayEffect(clip)));
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
#endif

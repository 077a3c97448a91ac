#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/FocusPause.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/desktop/SdlMixerAudio.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::Settings;
using engine::Time;
using engine::desktop::FocusPause;
using engine::desktop::SdlMixerAudio;

class FocusPauseTest : public EngineTest {};

TEST_F(FocusPauseTest, LosingFocusStopsTheClockHoldsTheSoundAndSavesTheSettings) {
    TempDir dir;
    ASSERT_TRUE(Settings::Open(dir / "settings.db"));
    Settings::SetInt("Sound", -1);
    Time::SetTimeScale(0.5f);

    SdlMixerAudio audio;  // no device: the silent mixer keeps the same play state
    double now = 0;
    audio.SetClock([&] { return now; });
    std::vector<float> samples(22050, 0.1f);
    auto music = audio.MakeClip("music", samples, 1, 22050);
    audio.PlayMusic(music, false);

    FocusPause focus(&audio);
    focus.OnFocusLost();
    EXPECT_TRUE(focus.IsPaused());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(audio.AllPaused());
    now += 30;  // a second-long track held for half a minute has not run out
    EXPECT_TRUE(audio.IsMusicPlaying());
    Frames(3);
    EXPECT_EQ(Time::Now(), 0.0);

    // Only a save makes the change durable: a fresh open of the file must see it.
    Settings::ResetForTests();
    ASSERT_TRUE(Settings::Open(dir / "settings.db"));
    EXPECT_EQ(Settings::GetInt("Sound", 0), -1);

    focus.OnFocusGained();
    EXPECT_FALSE(focus.IsPaused());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FALSE(audio.AllPaused());
    now += 1.01;
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(FocusPauseTest, RestoresTheGamesScaleThroughRepeatedEvents) {
    struct Case {
        const char* what;
        const char* events;  // l = focus lost, g = focus gained, s = the game sets time scale 2
        float expected;
        bool soundHeld;
    };
    const Case cases[] = {
        {"a loss reported twice still restores the game's scale", "llg", 0.5f, false},
        {"a gain without a loss leaves the scale alone", "g", 0.5f, false},
        {"a scale the game set while unfocused stands", "lsg", 2.0f, false},
        {"back and forth", "lglg", 0.5f, false},
        {"still unfocused", "lgl", 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Time::SetTimeScale(0.5f);
        SdlMixerAudio audio;
        FocusPause focus(&audio);
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'l') focus.OnFocusLost();
            if (*e == 'g') focus.OnFocusGained();
            if (*e == 's') Time::SetTimeScale(2.0f);
        }
        EXPECT_EQ(Time::TimeScale(), c.expected);
        EXPECT_EQ(audio.AllPaused(), c.soundHeld);
    }
}

}  // namespace
#endif

#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/FocusPause.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::Settings;
using engine::Time;
using engine::desktop::FocusPause;

class FocusPauseTest : public EngineTest {};

TEST_F(FocusPauseTest, LosingFocusStopsTheClockAndSavesTheSettings) {
    TempDir dir;
    ASSERT_TRUE(Settings::Open(dir / "settings.db"));
    Settings::SetInt("Sound", -1);
    Time::SetTimeScale(0.5f);

    FocusPause focus;
    focus.OnFocusLost();
    EXPECT_TRUE(focus.IsPaused());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Frames(3);
    EXPECT_EQ(Time::Now(), 0.0);

    // Only a save makes the change durable: a fresh open of the file must see it.
    Settings::ResetForTests();
    ASSERT_TRUE(Settings::Open(dir / "settings.db"));
    EXPECT_EQ(Settings::GetInt("Sound", 0), -1);

    focus.OnFocusGained();
    EXPECT_FALSE(focus.IsPaused());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(FocusPauseTest, RestoresTheGamesScaleThroughRepeatedEvents) {
    struct Case {
        const char* what;
        const char* events;  // l = focus lost, g = focus gained, s = the game sets time scale 2
        float expected;
    };
    const Case cases[] = {
        {"a loss reported twice still restores the game's scale", "llg", 0.5f},
        {"a gain without a loss leaves the scale alone", "g", 0.5f},
        {"a scale the game set while unfocused stands", "lsg", 2.0f},
        {"back and forth", "lglg", 0.5f},
        {"still unfocused", "lgl", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Time::SetTimeScale(0.5f);
        FocusPause focus;
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'l') focus.OnFocusLost();
            if (*e == 'g') focus.OnFocusGained();
            if (*e == 's') Time::SetTimeScale(2.0f);
        }
        EXPECT_EQ(Time::TimeScale(), c.expected);
    }
}

}  // namespace
#endif

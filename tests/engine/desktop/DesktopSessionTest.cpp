/*
 * Runs a desktop session on SDL's offscreen video and dummy audio drivers, feeds it made-up SDL
 * events and checks what the game would notice. The fixture opens the session before each test;
 * events wait in SDL's queue until PumpEvents drains it, and only then do the clock, the mixer and
 * the input react. Built only where TAVIK_HAS_DESKTOP is defined.
 */
#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/DesktopSession.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::Time;
using engine::desktop::DesktopSession;

// A small window on SDL's offscreen driver with the dummy sound card.
class DesktopSessionTest : public EngineTest {
protected:
    // SDL picks its drivers from the environment when its subsystems start, so both variables are
    // set before Open.
    void SetUp() override {
        EngineTest::SetUp();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Input::Reset();
        engine::desktop::WindowConfig config;
        config.width = 64;
        config.height = 96;
        config.vsync = false;
        config.samples = 0;
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so the tests use the session
        // without checking it again.
        ASSERT_TRUE(session.Open(E(), config, &error)) << error;
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the session was opened on the engine of the base
        // fixture, so it closes first.
        session.Close();
        Input::Reset();
        EngineTest::TearDown();
    }
    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
        // negative number on an error.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void PushWindow(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(what);
        e.window.windowID = SDL_GetWindowID(session.Window().Handle());
        Push(e);
    }
    DesktopSession session;
};

TEST_F(DesktopSessionTest, AnUnfocusedWindowStopsTheGameClockAndHoldsTheSound) {
    auto& audio = session.Audio();
    ASSERT_TRUE(audio.HasDevice());
    // 22050 mono samples at 22050 Hz last one second; PlayMusic loops them so the track cannot run
    // out during the test.
    auto track = audio.MakeClip("music", std::vector<float>(22050, 0.1f), 1, 22050);
    audio.PlayMusic(track, true);
    ASSERT_EQ(Mix_Paused(0), 0);

    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(session.PumpEvents());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_NE(Mix_Paused(0), 0) << "the music goes on in the background";

    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(session.PumpEvents());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Mix_Paused(0), 0);
    EXPECT_TRUE(audio.IsMusicPlaying());
}

// SDL queues a touch on a touch screen as a touch-made mouse press and the finger: the game sees one press.
TEST_F(DesktopSessionTest, ATapOnATouchScreenIsOnePress) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.which = SDL_TOUCH_MOUSEID;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = 32;
    press.button.y = 48;
    Push(press);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 4;
    finger.tfinger.fingerId = 0;
    // Finger positions are fractions of the window: half of 64 x 96 is (32, 48), the very point of
    // the mouse press above.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    Push(finger);

    EXPECT_TRUE(session.PumpEvents());
    Input::Sample();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The tap counts as mouse button 0 alone; a touch counted as well would make it two presses.
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopSessionTest, ClosedItOpensAgainAndAQuitRequestEndsTheLoop) {
    // The second call closes a session that is already closed, which must do no harm.
    session.Close();
    session.Close();
    engine::desktop::WindowConfig config;
    config.width = 64;
    config.height = 96;
    config.samples = 0;
    std::string error;
    ASSERT_TRUE(session.Open(E(), config, &error)) << error;
    EXPECT_TRUE(session.Audio().HasDevice());
    EXPECT_TRUE(session.PumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(session.PumpEvents());
}

}  // namespace
#endif

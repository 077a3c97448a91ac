/*
 * Drives coroutine routines, timed calls and delayed destruction through the engine by running
 * frames of a chosen length and looking at what has happened after each batch. A component's
 * coroutine is handed to StartRoutine, which runs it up to its first wait; later frames resume it
 * once that wait is over. The test components only write to a log, a counter or a flag, which
 * shows how far a routine has come. A routine lasts no longer than its component stays alive and
 * active, and several tests end it that way on purpose.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> log;
    // Waits in turn for a frame, for scaled time and for another routine, with a log entry after
    // each wait, so the last entry tells where it is suspended.
    Routine Steps() {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("frame");
        co_await Seconds{0.5f};
        log.push_back("half second");
        // Inner runs within the same frame up to its own first wait, and this routine goes on in
        // the frame in which Inner ends.
        co_await Inner();
        log.push_back("after inner");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await NextFrame{};
        log.push_back("inner done");
    }
    Routine Forever() {
        for (;;) {
            // Counted before the wait, so starting the routine already makes one tick.
            ++ticks;
            co_await NextFrame{};
        }
    }
    int ticks = 0;
};

using Routines = EngineTest;

TEST_F(Routines, RunAtOnceToTheirFirstWaitThenResumeByWaitKind) {
    auto& h = CreateObject("h").AddComponent<Host>();
    RoutineId id = h.StartRoutine(h.Steps());
    EXPECT_EQ(h.log, (std::vector<std::string>{"begin"}));
    Frames(1, 0.1f);
    EXPECT_EQ(h.log.back(), "frame");
    // The half second starts in the first frame, so these four reach 0.4 and the next one
    // completes 0.5.
    Frames(4, 0.1f);
    EXPECT_EQ(h.log.back(), "frame");
    Frames(1, 0.1f);
    EXPECT_EQ(h.log.back(), "inner");
    Frames(1, 0.1f);
    EXPECT_EQ(h.log, (std::vector<std::string>{"begin", "frame", "half second", "inner", "inner done", "after inner"}));
    EXPECT_FALSE(h.IsRoutineRunning(id));
}

TEST_F(Routines, ScaledWaitsStopWithTheTimeScaleAndRealWaitsDoNot) {
    auto& h = CreateObject("h").AddComponent<Host>();
    bool scaled = false, real = false;
    struct W : Component {
        Routine Scaled(bool& f) {
            co_await Seconds{0.2f};
            f = true;
        }
        Routine Real(bool& f) {
            co_await RealSeconds{0.2f};
            f = true;
        }
    };
    auto& w = h.gameObject().AddComponent<W>();
    w.StartRoutine(w.Scaled(scaled));
    w.StartRoutine(w.Real(real));
    // Both routines are already waiting here. Five frames of 0.1 then add 0.5 real seconds but no
    // scaled time, so only the real wait of 0.2 ends.
    Time::SetTimeScale(0);
    Frames(5, 0.1f);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    Frames(3, 0.1f);
    EXPECT_TRUE(scaled);
}

TEST_F(Routines, EndWithTheirHostAndWithStopAll) {
    auto& o = CreateObject("o");
    auto& h = o.AddComponent<Host>();
    h.StartRoutine(h.Forever());
    Frames(3);
    // One tick from the start itself and one for each of the three frames.
    EXPECT_EQ(h.ticks, 4);
    h.StopAllRoutines();
    Frames(3);
    EXPECT_EQ(h.ticks, 4);

    // Runs at once to its first wait and takes ticks from 4 to 5, before the object is switched
    // off.
    h.StartRoutine(h.Forever());
    o.SetActive(false);
    Frames(2);
    o.SetActive(true);
    Frames(2);
    EXPECT_EQ(h.ticks, 5);  // deactivation ended it; nothing resumed it

    Destroy(&o);
    Frames(2);  // the host is gone; its routines go with it without touching it
}

TEST_F(Routines, InactiveHostRefusesToStart) {
    auto& o = CreateObject("o");
    auto& h = o.AddComponent<Host>();
    o.SetActive(false);
    // An id of 0 means the start was refused. The call to Forever still creates the coroutine, but
    // its body has not begun, as ticks shows.
    EXPECT_EQ(h.StartRoutine(h.Forever()), 0u);
    EXPECT_EQ(h.ticks, 0);
}

TEST_F(Routines, UntilChecksEveryFrame) {
    auto& o = CreateObject("o");
    struct U : Component {
        bool ready = false, passed = false;
        Routine Wait() {
            // Capturing this makes the condition read the current value of ready on each check,
            // not a copy from when the wait began.
            co_await Until{[this] { return ready; }};
            passed = true;
        }
    };
    auto& u = o.AddComponent<U>();
    u.StartRoutine(u.Wait());
    Frames(3);
    EXPECT_FALSE(u.passed);
    u.ready = true;
    Frames(1);
    EXPECT_TRUE(u.passed);
}

TEST_F(Routines, TimedCallsFireOnceAtTheirTimeAndDieWithTheirComponent) {
    auto& o = CreateObject("o");
    auto& h = o.AddComponent<Host>();
    int fired = 0;
    // 0.25 lies between two frames: 0.2 after the second is too early, and 0.3 after the third is
    // past it.
    h.CallAfter(0.25f, [&] { ++fired; });
    Frames(2, 0.1f);
    EXPECT_EQ(fired, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(fired, 1);
    Frames(5, 0.1f);
    EXPECT_EQ(fired, 1);

    h.CallAfter(0.1f, [&] { ++fired; });
    // Destroyed before any frame has run, so the call comes due with its component already gone.
    Destroy(&o);
    Frames(3, 0.1f);
    EXPECT_EQ(fired, 1);
}

TEST_F(Routines, DelayedDestroyTakesEffectAtItsTime) {
    auto& o = CreateObject("o");
    // A Ref turns false when its object is gone, so it can still be asked then, unlike the plain
    // reference.
    Ref<SceneObject> ref(o);
    E().DestroyAfter(&o, 0.3f);
    Frames(2, 0.1f);
    EXPECT_TRUE(ref);
    // Runs on to 0.4 and not just 0.3, so the result does not hang on how three steps of 0.1
    // round.
    Frames(2, 0.1f);
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {
TEST_F(Routines, UntilWithACapturedSharedValueFreesItOnce) {
    auto& o = CreateObject("o");
    struct U : Component {
        bool passed = false;
        Routine Wait(std::shared_ptr<int> flag) {
            // Named first: see the note on temporaries in co_await in Routine.h.
            std::function<bool()> ready = [flag] { return *flag > 0; };
            co_await Until{ready};
            passed = true;
        }
    };
    auto& u = o.AddComponent<U>();
    auto flag = std::make_shared<int>(0);
    u.StartRoutine(u.Wait(flag));
    Frames(2);
    *flag = 1;
    Frames(1);
    EXPECT_TRUE(u.passed);
    // Just the test's own pointer is left, so the copies held by the routine and its condition are
    // released. A leaked copy would leave the count above 1.
    EXPECT_EQ(flag.use_count(), 1);
}
}  // namespace

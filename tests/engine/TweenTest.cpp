/*
 * Runs tweens frame by frame and checks the values they leave on their targets, their callbacks
 * and how they end. A typical test creates an object, starts a tween, advances a known number of
 * frames and compares, so the expected values follow from frames times frame length: two
 * 0.1-second steps of a linear one-second move to 10 give 2. Ends are often compared exactly,
 * while values on the way get a tolerance. Screen size and time scale are static engine settings,
 * and the tests that change them set them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::tween;

namespace {

// Step is the clock of these tests: Step(5) passes half a second of unscaled time, and nothing
// moves between calls unless a test kills or completes a tween itself.
class Tweens : public EngineTest {
protected:
    // 0.1-second frames divide the tweens here into whole steps.
    void Step(int frames = 1) { Frames(frames, 0.1f); }
};

// Checks each axis by itself, so a failure names the one that is off. A tolerance of 0 asks for
// equality.
void ExpectVec(glm::vec3 got, glm::vec3 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace

TEST(Ease, EndsAndMidpoints) {
    struct Case {
        Ease ease;
        float mid;
    };
    // The midpoint tells the curves apart. The In and Out forms of a family mirror each other and
    // add up to 1, as InQuad with 0.5 x 0.5 = 0.25 and OutQuad with 0.75, and the InOut forms
    // cross 0.5. Back and Elastic leave the range from 0 to 1 on the way, so code that uses an
    // eased value must cope with less than 0 and more than 1.
    for (auto [ease, mid] : {Case{Ease::Linear, 0.5f},
                             Case{Ease::InSine, 1 - std::cos(0.7853982f)},
                             Case{Ease::OutSine, std::sin(0.7853982f)},
                             Case{Ease::InOutSine, 0.5f},
                             Case{Ease::InQuad, 0.25f},
                             Case{Ease::OutQuad, 0.75f},
                             Case{Ease::InOutQuad, 0.5f},
                             Case{Ease::InCubic, 0.125f},
                             Case{Ease::OutCubic, 0.875f},
                             Case{Ease::InOutCubic, 0.5f},
                             Case{Ease::InExpo, 0.03125f},
                             Case{Ease::OutExpo, 0.96875f},
                             Case{Ease::InOutExpo, 0.5f},
                             Case{Ease::InBack, -0.0876975f},
                             Case{Ease::OutBack, 1.0876975f},
                             Case{Ease::InOutBack, 0.5f},
                             Case{Ease::InBounce, 0.234375f},
                             Case{Ease::OutBounce, 0.765625f},
                             Case{Ease::InOutBounce, 0.5f},
                             Case{Ease::InElastic, -0.015625f},
                             Case{Ease::OutElastic, 1.015625f},
                             Case{Ease::InOutElastic, 0.5f}}) {
        // The number names the failing row in the message.
        int id = static_cast<int>(ease);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << id;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << id;
        EXPECT_NEAR(Evaluate(ease, 0.5f), mid, 1e-5f) << id;
        EXPECT_EQ(Evaluate(ease, -3.0f), 0.0f) << id;  // clamped
        EXPECT_EQ(Evaluate(ease, 7.0f), 1.0f) << id;
    }
    // Not-a-number fails every ordered comparison, so a clamp made of plain comparisons could let
    // it through to a position; here it has to count as the start.
    EXPECT_EQ(Evaluate(Ease::OutQuad, std::nanf("")), 0.0f);
}

TEST_F(Tweens, MoveCompletesExactlyAtTheTarget) {
    auto& o = CreateObject("o");
    o.transform().SetLocalPosition({1, 2, 3});
    int completed = 0;
    // OutBack overshoots before it settles. The exact check after five steps needs the target
    // itself to be written at the end, since start + (end - start) can miss -7.1 by a rounding
    // error.
    Tween t = MoveLocal(o, {0.3f, -7.1f, 1e-3f}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ++completed; });
    Step(2);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(IsTweening(o));
    // 0.2 s have passed, and three more steps reach the 0.5 s duration.
    Step(3);
    EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(0.3f, -7.1f, 1e-3f));  // exact, not approximately
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(IsTweening(o));
    // Frames after the end must not run the callback again.
    Step(2);
    EXPECT_EQ(completed, 1);
    t.SetEase(Ease::Linear).Kill(true);  // a handle to a finished tween is harmless
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, TimeCountsFromWhenTheTweenWasMade) {
    auto& o = CreateObject("o");
    // Starts its tween from inside a frame's Update; the flag keeps later frames from starting
    // another.
    struct Maker : Component {
        void Update() override {
            if (!made) MoveLocalX(gameObject(), 10.0f, 1.0f).SetEase(Ease::Linear);
            made = true;
        }
        bool made = false;
    };
    o.AddComponent<Maker>();
    Step(1);  // made in this frame's update: applied at its start, no time passed yet
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 0.0f);
    // The first full frame: 0.1 s of 1 s on the way to 10 gives 1.
    Step(1);
    EXPECT_NEAR(o.transform().LocalPosition().x, 1.0f, 1e-5f);
    // Made between frames, the next frame counts in full.
    auto& p = CreateObject("p");
    MoveLocalX(p, 10.0f, 1.0f).SetEase(Ease::Linear);
    Step(1);
    EXPECT_NEAR(p.transform().LocalPosition().x, 1.0f, 1e-5f);
}

TEST_F(Tweens, DelayRelativeAndLoops) {
    auto& o = CreateObject("o");
    o.transform().SetLocalPosition({5, 0, 0});
    // Relative makes -2 an offset from where the tween starts after its delay. The start is 6 by
    // then, so the end is 6 - 2 = 4, not -2 and not 5 - 2 = 3.
    MoveLocalX(o, -2.0f, 0.4f).SetRelative().SetDelay(0.2f).SetEase(Ease::Linear);
    Step(1);
    o.transform().SetLocalPosition({6, 0, 0});  // moved during the delay: the tween starts from here
    Step(1);
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 6.0f);
    // 0.4 s have passed, 0.2 s of them delay, so half of the move is done: 6 - 1 = 5.
    Step(2);
    EXPECT_NEAR(o.transform().LocalPosition().x, 5.0f, 1e-5f);
    // Only 0.2 s are left, so the third step runs past the end and the value must hold at 4.
    Step(3);
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 4.0f);

    auto& y = CreateObject("y");
    int done = 0;
    // Each loop lasts 0.2 s, so three loops take six steps. Yoyo turns every second loop round,
    // and an odd count therefore ends at the target. The callback belongs to the whole run, not to
    // a single loop.
    MoveLocalY(y, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++done; });
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Step(1);
        // Rounded to hundredths so that the list below can be compared with ==.
        seen.push_back(std::round(y.transform().LocalPosition().y * 100) / 100);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}));  // up, down, up
    EXPECT_EQ(done, 1);
    Step(1);
    EXPECT_EQ(y.transform().LocalPosition().y, 1.0f);
}

TEST_F(Tweens, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    auto& o = CreateObject("o");
    int completed = 0;
    // Still in its one-second delay when it is killed after 0.1 s, yet it must land on its end
    // scale and run its callback like the move beside it.
    Scale(o, 3.0f, 2.0f).SetDelay(1.0f).OnComplete([&] { ++completed; });
    MoveLocal(o, {1, 1, 1}, 2.0f).OnComplete([&] { ++completed; });
    Step(1);
    // The result counts the tweens that were ended. They are gone afterwards, so the second Kill
    // finds 0 and the callbacks do not run twice.
    EXPECT_EQ(Kill(o, true), 2);
    EXPECT_EQ(o.transform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(1.0f));
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Kill(o, true), 0);
    // Three seconds, as long as the delay and duration of the scale together, so a tween that had
    // survived would show here.
    Step(30);
    EXPECT_EQ(completed, 2);

    // Killing without completing leaves the object where it is and calls nothing.
    o.transform().SetLocalPosition({0, 0, 0});
    MoveLocalX(o, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Half of the second has passed, so x is 5 and must stay there.
    Step(5);
    Kill(o);
    Step(10);
    EXPECT_NEAR(o.transform().LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_EQ(completed, 2);

    // A jump for ever, completed and killed, then started again from home.
    auto& button = CreateObject("button");
    // Endless and relative with a zero offset, so each jump ends where it began.
    JumpLocal(button, {0, 0, 0}, 50.0f, 1, 1.0f).SetRelative().SetLoops(-1);
    Step(3);
    EXPECT_GT(button.transform().LocalPosition().y, 1.0f);
    // There is no last loop to run to. Completing must still put the button on the end point of a
    // jump, or it would stay in mid-air and the next relative jump would start from there.
    Complete(button);
    EXPECT_EQ(button.transform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(IsTweening(button));
}

TEST_F(Tweens, ATweenOnADestroyedTargetEndsQuietly) {
    auto& o = CreateObject("o");
    // Tests false once the object has been destroyed, which is how the test sees that it is gone.
    Ref<SceneObject> ref(o);
    int completed = 0;
    Tween t = MoveLocalX(o, 10.0f, 1.0f).OnComplete([&] { ++completed; });
    auto& image = o.AddComponent<ui::Image>();
    Fade(image, 0.0f, 1.0f);
    // A value kept under a component that is destroyed while its object lives on.
    struct Host : Component {};
    auto& keeper = CreateObject("keeper");
    auto& host = keeper.AddComponent<Host>();
    // Kept on the stack, outside the host, so it can still be read after the host is destroyed.
    float value = 0.0f;
    // The getter gives the current value and the setter takes each new one. The host is the
    // target: its life bounds the tween although the value is stored elsewhere.
    To(
        host, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .OnComplete([&] { ++completed; });
    Step(2);
    float before = value;
    EXPECT_GT(before, 0.0f);
    Destroy(&o);
    Destroy(&host);
    Step(1);  // the destroys were asked for: the tweens end without another step
    EXPECT_EQ(value, before);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(t.IsActive());
    Step(20);
    EXPECT_EQ(value, before);
    EXPECT_EQ(completed, 0);
    // The tweens have to leave the registry, not merely stop moving.
    EXPECT_EQ(TweenRegistry::Get().Count(), 0);

    auto& p = CreateObject("p");
    MoveLocalX(p, 10.0f, 1.0f);
    Step(1);
    // No frame runs before Kill, so it meets a target whose destruction has only been asked for.
    Destroy(&p);
    EXPECT_EQ(Kill(p, true), 0);  // dying: nothing to complete
}

TEST_F(Tweens, ShakeReturnsToItsStartWhenItFadesOut) {
    auto& o = CreateObject("o");
    o.transform().SetLocalPosition({2, 3, 4});
    o.transform().SetLocalScale({1, 1, 1});
    ShakePosition(o, 0.5f, 1.0f, 10, 90.0f, true);
    ShakeScale(o, 0.5f, 1.0f, 10, 90.0f, true);
    Step(2);
    glm::vec3 mid = o.transform().LocalPosition();
    EXPECT_GT(glm::length(mid - glm::vec3(2, 3, 4)), 1e-3f);
    EXPECT_EQ(mid.z, 4.0f);  // a float strength shakes the x-y plane
    // Strength 1 on both axes allows an offset of at most the diagonal, the root of 1 + 1.
    EXPECT_LE(glm::length(glm::vec2(mid) - glm::vec2(2, 3)), std::sqrt(2.0f) + 1e-4f);
    Step(3);
    // Exact again: a small remainder would let an object drift a little with each shake.
    EXPECT_EQ(o.transform().LocalPosition(), glm::vec3(2, 3, 4));
    EXPECT_EQ(o.transform().LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_FALSE(IsTweening(o));
}

TEST_F(Tweens, PauseAndPlayByTarget) {
    auto& o = CreateObject("o");
    MoveLocalX(o, 10.0f, 1.0f).SetEase(Ease::Linear);
    Step(2);
    EXPECT_EQ(Pause(o), 1);
    // A paused tween still counts as tweening; passing true asks only for those that are playing.
    EXPECT_TRUE(IsTweening(o));
    EXPECT_FALSE(IsTweening(o, true));
    Step(5);
    EXPECT_NEAR(o.transform().LocalPosition().x, 2.0f, 1e-4f);
    Play(o);
    // 0.2 s were used before the pause, so 0.8 s finish the move. The half second spent paused
    // does not count.
    Step(8);
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 10.0f);
}

TEST_F(Tweens, RotationsLookAtAndJumps) {
    auto& dial = CreateObject("dial");
    // The short way to 288 is 72 degrees backwards and would be at -36 halfway. This mode turns
    // through the full angle, so halfway is 144.
    RotateLocal(dial, {0, 0, 288}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(dial.transform().LocalEulerAngles().z, 144.0f, 1e-2f);  // the long way, past the half turn
    Step(5);
    EXPECT_NEAR(dial.transform().LocalEulerAngles().z, 288.0f, 1e-3f);

    auto& preview = CreateObject("preview");
    // Half a turn about y points forward down the negative z axis.
    RotateLocal(preview, {0, 180, 0}, 1.0f);
    Step(10);
    ExpectVec(preview.transform().Forward(), {0, 0, -1});

    auto& wanderer = CreateObject("wanderer");
    LookAt(wanderer, {10, 0, 0}, 0.5f);
    Step(5);
    ExpectVec(wanderer.transform().Forward(), {1, 0, 0});

    auto& hopper = CreateObject("hopper");
    // Two hops share the second, so each takes 0.5 s, and after 0.2 s the first hop is at p = 0.4.
    // Its height is 4p(1 - p) times the jump height of 2.
    Jump(hopper, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(1);
    Step(1);
    EXPECT_NEAR(hopper.transform().Position().y, 1.92f, 1e-4f);  // 2 x 4 x 0.4 x 0.6, a fifth of the way
    Step(3);
    EXPECT_NEAR(hopper.transform().Position().y, 0.0f, 1e-4f);  // between the two hops
    Step(5);
    ExpectVec(hopper.transform().Position(), {4, 0, 0}, 0.0f);
}

TEST_F(Tweens, GraphicsValuesAndTimers) {
    Screen::SetSize(1080, 1920);
    auto& root = CreateObject("Canvas");
    root.AddComponent<ui::Canvas>().referenceResolution = {1080, 1920};
    auto& o = CreateObject("Ring", &root);
    auto& rect = o.AddComponent<ui::RectTransform>();
    auto& ring = o.AddComponent<ui::Image>();
    auto& label = o.AddComponent<ui::TextLabel>();
    // Red but fully transparent, so the fade below has to raise alpha without touching the colour.
    label.color = {1, 0, 0, 0};

    FillAmount(ring, 0.0f, 1.0f).SetEase(Ease::Linear);
    Color(ring, {0, 0, 1, 0.5f}, 1.0f);
    Fade(label, 1.0f, 1.0f);
    MoveAnchored(rect, {100, -50}, 1.0f);
    Step(10);
    EXPECT_EQ(ring.fillAmount, 0.0f);
    EXPECT_EQ(ring.color, glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(label.color, glm::vec4(1, 0, 0, 1));  // fade leaves red alone
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(100, -50));

    auto& sprite = CreateObject("Sprite").AddComponent<ui::SpriteRenderer>();
    auto& sign = CreateObject("Sign").AddComponent<ui::TextMesh>();
    Fade(sprite, 0.25f, 0.5f);
    Color(sign, {0, 1, 0, 1}, 0.5f);
    Step(5);
    EXPECT_EQ(sprite.color, glm::vec4(1, 1, 1, 0.25f));
    EXPECT_EQ(sign.color, glm::vec4(0, 1, 0, 1));

    // The rectangle and its object are one target; the image is its own.
    MoveAnchoredX(rect, 0.0f, 1.0f);
    Color(ring, {1, 1, 1, 1}, 1.0f);
    EXPECT_TRUE(IsTweening(o));
    // One and not two: the colour tween has the image as its target and goes on, though both
    // components sit on the same object.
    EXPECT_EQ(Kill(rect), 1);
    EXPECT_TRUE(IsTweening(ring));
    Kill(ring);

    float timer = 0.0f;
    // No target, and a duration far shorter than a frame: the value must stop at 0.001 and not run
    // on for the rest of the 0.1 s.
    To([&] { return timer; }, [&](float v) { timer = v; }, 0.001f, 0.001f);
    Tween slow = Value(0.0f, 1.0f, 5.0f, [](float) {});
    int calls = 0;
    // Due during the third step, between 0.2 s and 0.3 s.
    DelayedCall(o, 0.25f, [&] { ++calls; });
    Step(3);
    EXPECT_FLOAT_EQ(timer, 0.001f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(slow.Duration(), 5.0f);
    // The duration covers all loops, 3 x 5 = 15 s, and is infinite for an endless tween.
    EXPECT_FLOAT_EQ(slow.SetLoops(3).Duration(), 15.0f);
    EXPECT_TRUE(std::isinf(slow.SetLoops(-1).Duration()));
    // A timer of a destroyed owner never fires.
    DelayedCall(o, 0.1f, [&] { ++calls; });
    Destroy(&o);
    Step(3);
    EXPECT_EQ(calls, 1);
    Screen::SetSize(540, 960);
}

TEST_F(Tweens, FixedAndUnscaledModes) {
    auto& o = CreateObject("o");
    int fixedSteps = 0;
    DelayedCall(0.6f, [&] {
        // Game time divided by the fixed step gives the number of steps so far. It is rounded
        // because the float quotient can fall just under a whole number.
        fixedSteps = static_cast<int>(std::lround(Time::Now() / Time::kFixedDeltaTime));
    }).SetUpdate(UpdateMode::Fixed);
    MoveLocalX(o, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(UpdateMode::Unscaled);
    // Stops game time: the unscaled move must finish while the fixed timer stands still.
    Time::SetTimeScale(0.0f);
    Step(5);
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 1.0f);  // ran while the game was paused
    EXPECT_EQ(fixedSteps, 0);
    Time::SetTimeScale(1.0f);
    // 0.8 s in all, enough for the 0.6 s timer to fire once time runs again.
    Frames(40, 0.02f);
    EXPECT_EQ(fixedSteps, 30);  // 0.6 s of fixed steps
}

TEST_F(Tweens, AnEngineResetDropsEveryTween) {
    auto& o = CreateObject("o");
    MoveLocalX(o, 1.0f, 10.0f);
    // Has no target, so no destroyed object would end it; the reset has to drop it as well.
    Value(0, 1, 10, [](float) {});
    EXPECT_EQ(TweenRegistry::Get().Count(), 2);
    Engine::Reset();
    EXPECT_EQ(TweenRegistry::Get().Count(), 0);
}

#include "engine/media/Material.h"

// Runs without the fixture, so it resets the engine itself before and after. The target is a
// material in a shared pointer, not a scene object.
TEST(MaterialTween, ColourTweensReachAMaterialAndEndWhenItGoes) {
    engine::Engine::Reset();
    auto host = std::make_shared<engine::Material>("m", engine::Color(1, 0, 0, 1));
    engine::tween::Color(*host, glm::vec4(0, 0, 1, 1), 0.1f).SetEase(engine::tween::Ease::Linear);
    // 0.2 s, twice the length of the tween.
    engine::Engine::Get().Run(10, 0.02f);
    EXPECT_NEAR(host->color.b, 1.0f, 1e-4);
    engine::tween::Color(*host, glm::vec4(1, 1, 1, 1), 1.0f);
    // Drops the test's only owner with the tween hardly begun. The tween must notice, since
    // another colour step would write to a freed object.
    host.reset();
    engine::Engine::Get().Run(5, 0.02f);  // the tween ends quietly without its target
    engine::Engine::Reset();
}

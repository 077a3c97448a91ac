/*
 * Pins the timing and end positions of three effects: ImageRectMove slides an element between
 * points and screen edges, SpriteScaleFrom scales and then moves, and SpriteShake spawns fading
 * copies that converge on the picture. A test creates an inactive object, fills in the effect's
 * fields, activates it and then steps the engine in frames of 0.05 s, comparing positions at
 * chosen moments. Screen edges come from the global reference size, which the fixture sets before
 * each test. The first frame after activation shows the start state, so the times given to Seconds
 * count from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/net/ClassWideState.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/uikit/ImageEffectMath.h"
#include "game/uikit/ImageRectMove.h"
#include "game/uikit/SpriteScaleFrom.h"
#include "game/uikit/SpriteShake.h"
#include "support/EngineFixture.h"

using Qarv::ImageEffect::ImageEffectMath;
using Qarv::ImageEffect::ImageRectMove;
using Qarv::ImageEffect::SpriteScaleFrom;
using Qarv::ImageEffect::SpriteShake;

namespace {

// The height follows from the screen's shape: 1024 * 960 / 540 is 1820.4, kept as 1820.
constexpr float kWidth = 1024.0f;
constexpr float kHeight = 1820.0f;  // a 540 x 960 screen

class ImageEffects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetClassWideState();
        // Set after ResetClassWideState, so that the reset cannot undo them.
        GlobalGameHelper::referenceWidth = kWidth;
        GlobalGameHelper::referenceHeight = kHeight;
        canvas = &engine::CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The reference size and the interstitial cycle are globals; left as they are, they would
        // carry over into the next test.
        ResetClassWideState();
    }

    // An inactive UI element at `position`: set its effect up, then switch it on.
    engine::SceneObject& Element(glm::vec2 position = {0, 0}) {
        auto& o = engine::CreateObject("Element", canvas);
        // Effects read their fields when the object is switched on, so the object has to be
        // inactive before an effect is added and configured.
        o.SetActive(false);
        o.AddComponent<engine::ui::RectTransform>().SetAnchoredPosition(position);
        o.AddComponent<engine::ui::Image>();
        return o;
    }
    // Reads the RectTransform without a null check, so it is only for objects that have one.
    static glm::vec2 At(engine::SceneObject& o) {
        return o.GetComponent<engine::ui::RectTransform>()->AnchoredPosition();
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.3 / 0.05 may come out just under 6
    // and would otherwise be cut to 5 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.05f + 0.5f), 0.05f); }

    // Belongs to the engine, not to the fixture, and is dangling once a test resets the engine.
    engine::SceneObject* canvas = nullptr;
};

void ExpectAt(glm::vec2 got, glm::vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

}  // namespace

TEST_F(ImageEffects, ScreenEdgesAreTheReferenceSizeAwayOnTheirAxis) {
    struct Case {
        int side;
        glm::vec2 offset;
    };
    // Up is positive y, so top is +1820 and bottom -1820. Neither 4 nor -1 is a side, and both
    // give no offset.
    for (auto [side, offset] : {Case{0, {0, kHeight}}, Case{1, {kWidth, 0}}, Case{2, {0, -kHeight}},
                                Case{3, {-kWidth, 0}}, Case{4, {0, 0}}, Case{-1, {0, 0}}})
        ExpectAt(ImageEffectMath::ScreenEdgeOffset(side), offset, "side " + std::to_string(side));
}

// Each side as the start (the other axis from the end point) and as the end (the other axis from the start
// point), through a whole slide.
TEST_F(ImageEffects, ARectMoveSlidesFromItsStartToItsEndPerSide) {
    struct Case {
        int startSide;
        int endSide;
        glm::vec2 from;
        glm::vec2 to;
    };
    // The two points differ on both axes, so a mixed-up axis or point shows. From the top to the
    // end point, the start is x = 50 from endPoint and y = 1820 from the edge. For side 9, x is
    // the zero offset and y the end point's -20.
    const glm::vec3 startPoint(30, 40, 0), endPoint(50, -20, 0);
    for (auto [startSide, endSide, from, to] : {
             Case{0, -2, {50, kHeight}, {50, -20}}, Case{1, -2, {kWidth, -20}, {50, -20}},
             Case{2, -2, {50, -kHeight}, {50, -20}}, Case{3, -2, {-kWidth, -20}, {50, -20}},
             Case{-2, 0, {30, 40}, {30, kHeight}}, Case{-2, 1, {30, 40}, {kWidth, 40}},
             Case{-2, 2, {30, 40}, {30, -kHeight}}, Case{-2, 3, {30, 40}, {-kWidth, 40}},
             Case{2, 0, {50, -kHeight}, {30, kHeight}},  // each end takes its other axis from the other's point
             Case{9, -2, {0, -20}, {50, -20}},           // an unknown side is no edge, though odd like the right one
         }) {
        std::string what = std::to_string(startSide) + " -> " + std::to_string(endSide);
        auto& o = Element();
        auto& move = o.AddComponent<ImageRectMove>();
        move.startSide = startSide;
        move.startPoint = startPoint;
        move.endSide = endSide;
        move.endPoint = endPoint;
        move.duration = 0.5f;
        o.SetActive(true);
        // One frame puts the element at its start without any progress yet.
        Frames(1, 0.05f);
        ExpectAt(At(o), from, what + " start");
        // Ten frames, exactly the duration.
        Seconds(0.5f);
        ExpectAt(At(o), to, what + " end");
        engine::Destroy(&o);
    }
}

TEST_F(ImageEffects, ARectMoveFromTheBottomRisesToItsPlace) {
    auto& o = Element({0, 0});
    auto& move = o.AddComponent<ImageRectMove>();
    move.startSide = ImageEffectMath::kBottom;
    // Activation takes the element's own position as the end point and turns the mode into
    // kUsePoint, which the check below confirms.
    move.endSide = ImageRectMove::kTakeOwnPosition;
    move.duration = 1.0f;
    move.delay = 0.5f;
    move.bounce = true;
    o.SetActive(true);
    EXPECT_EQ(move.endSide, ImageRectMove::kUsePoint);
    Frames(1, 0.05f);
    ExpectAt(At(o), {0, -kHeight}, "at the start");
    // At 0.4 s the 0.5 s delay still holds. The next step reaches 1.0 s, halfway through the
    // slide, and the last one 1.5 s, which is delay plus duration.
    Seconds(0.4f);
    ExpectAt(At(o), {0, -kHeight}, "still waiting out its delay");
    Seconds(0.6f);
    EXPECT_GT(At(o).y, -kHeight);
    // Leaves one unit of room above the end at 0.
    EXPECT_LT(At(o).y, 1.0f);  // the bounce never passes its end
    Seconds(0.5f);
    ExpectAt(At(o), {0, 0}, "in its place");
}

// Whether a move plays at start, then on each of three re-enables, by its play count and the interstitial
// cycle counter.
TEST_F(ImageEffects, PlayCountsDecideStartsAndReplays) {
    struct Case {
        int playCount;
        int interstitialCycle;
        std::vector<bool> plays;  // at the first enable and start, then after each re-enable
        int countLeft;
    };
    // A count of 1 plays on the first start and stays 1; 3 plays twice and is left at 1; 1000
    // plays on each enable and is not used up. With -1 the cycle decides: it plays once at cycle
    // -1 and not at all at 0.
    for (const auto& [playCount, cycle, plays, countLeft] : {
             Case{1, -1, {true, false, false, false}, 1},
             Case{0, -1, {false, false, false, false}, 0},
             Case{-1, -1, {true, false, false, false}, -1},
             Case{-1, 0, {false, false, false, false}, -1},
             Case{3, 5, {true, true, false, false}, 1},
             Case{1000, 5, {true, true, true, true}, 1000},
         }) {
        // Set before the object is switched on, as the decision to play falls at that point.
        GlobalHelper::interstitialCycle = cycle;
        auto& o = Element({0, 0});
        auto& move = o.AddComponent<ImageRectMove>();
        move.startSide = ImageEffectMath::kLeft;
        move.duration = 0.2f;
        move.playCount = playCount;
        for (std::size_t i = 0; i < plays.size(); ++i) {
            std::string what = "count " + std::to_string(playCount) + " cycle " + std::to_string(cycle) + " enable " +
                               std::to_string(i);
            // The element starts out inactive, so only the later rounds have to switch it off
            // first.
            if (i > 0) o.SetActive(false);
            o.SetActive(true);
            Frames(1, 0.05f);
            // A move that plays is at the left edge after one frame; one that does not leaves the
            // element at its place.
            ExpectAt(At(o), plays[i] ? glm::vec2(-kWidth, 0) : glm::vec2(0, 0), what);
            // Longer than the 0.2 s move, so that each re-enable starts from a finished one.
            Seconds(0.3f);
            ExpectAt(At(o), {0, 0}, what + " after");
        }
        EXPECT_EQ(move.playCount, countLeft);
        engine::Destroy(&o);
    }
}

TEST_F(ImageEffects, APendingMoveWaitsForTheScreenMetrics) {
    // The width stays known, so one missing measure is enough to hold the move back.
    GlobalGameHelper::referenceHeight = 0.0f;
    auto& o = Element({0, 0});
    auto& move = o.AddComponent<ImageRectMove>();
    move.startSide = ImageEffectMath::kTop;
    move.duration = 0.1f;
    o.SetActive(true);
    Frames(3, 0.05f);
    EXPECT_FALSE(move.played);
    ExpectAt(At(o), {0, 0}, "not moved yet");
    GlobalGameHelper::referenceHeight = kHeight;
    // The move was kept, not dropped: the first frame with both measures starts it, without
    // another enable.
    Frames(1, 0.05f);
    EXPECT_TRUE(move.played);
    ExpectAt(At(o), {0, kHeight}, "started");
}

TEST_F(ImageEffects, ADoneMoveCanTakeItsObjectAway) {
    auto& o = Element({0, 0});
    auto& move = o.AddComponent<ImageRectMove>();
    move.startSide = ImageEffectMath::kTop;
    move.duration = 0.3f;
    move.delay = 0.2f;
    move.destroyWhenDone = true;
    // Turns empty once the object is destroyed. The plain reference o must not be used after that
    // point.
    engine::Ref<engine::SceneObject> ref(&o);
    o.SetActive(true);
    // Delay and duration end at 0.5 s: 0.45 s is just before that and 0.55 s just after.
    Seconds(0.45f);
    EXPECT_TRUE(ref);
    Seconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(ImageEffects, AScaleFromGrowsThenFollowsToItsEdge) {
    auto& o = Element({10, 20});
    o.transform().SetLocalScale(glm::vec3(2.0f));
    auto& grow = o.AddComponent<SpriteScaleFrom>();
    // With 0 here startScale is used as given. The end scale is left to be taken from the object
    // at activation, after which takeEndScale is cleared so that it is not taken again.
    grow.takeStartScale = 0;
    grow.startScale = glm::vec3(0.0f);
    grow.scaleDuration = 0.5f;
    grow.scaleDelay = 0.2f;
    grow.endSide = ImageEffectMath::kRight;
    grow.moveDuration = 0.4f;
    o.SetActive(true);
    EXPECT_EQ(grow.endScale, glm::vec3(2.0f));  // taken from its own scale
    EXPECT_EQ(grow.takeEndScale, 0);
    Frames(1, 0.05f);
    EXPECT_EQ(o.transform().LocalScale(), glm::vec3(0.0f));
    // 0.45 s is 0.25 s into the growth, after the 0.2 s delay.
    Seconds(0.45f);
    EXPECT_GT(o.transform().LocalScale().x, 0.0f);
    EXPECT_LT(o.transform().LocalScale().x, 2.0f);
    ExpectAt(At(o), {10, 20}, "no move while it grows");
    // At 0.75 s the growth, done at 0.7 s, has just handed over to the move, which ends at 1.1 s.
    Seconds(0.3f);
    EXPECT_EQ(o.transform().LocalScale(), glm::vec3(2.0f));
    EXPECT_GT(At(o).x, 10.0f);  // on its way once the scale ended
    EXPECT_LT(At(o).x, kWidth);
    Seconds(0.45f);
    // The y coordinate ends at 0 and not at the element's own 20.
    ExpectAt(At(o), {kWidth, 0}, "beyond the right edge");
}

TEST_F(ImageEffects, AScaleFromWithoutAnEdgeStaysAndA3DObjectMovesLocally) {
    auto& flat = Element({10, 20});
    auto& stay = flat.AddComponent<SpriteScaleFrom>();
    stay.takeStartScale = 0;
    stay.startScale = glm::vec3(0.5f);
    stay.scaleDuration = 0.2f;
    stay.endPoint = {300, 300, 0};  // no end side: the point is only for PlayFollowMove
    flat.SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(flat.transform().LocalScale(), glm::vec3(1.0f));
    ExpectAt(At(flat), {10, 20}, "no follow move");

    // No RectTransform here, so the move works on the local position, z included.
    auto& solid = engine::CreateObject("Solid");
    solid.SetActive(false);
    auto& move = solid.AddComponent<SpriteScaleFrom>();
    move.endPoint = {1, 2, 3};
    move.moveDuration = 0.2f;
    // A count of 0 keeps activation from playing anything, so the movement checked below comes
    // from PlayFollowMove alone.
    move.playCount = 0;
    solid.SetActive(true);
    move.PlayFollowMove();
    Seconds(0.3f);
    EXPECT_EQ(solid.transform().LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(ImageEffects, AShakeSpawnsItsEchoesOnceAndTheyConvergeAndGo) {
    auto& o = Element({100, 50});
    // Colour and scale differ from the defaults, so the checks below show that the echoes really
    // take them from the picture.
    o.GetComponent<engine::ui::Image>()->color = {1.0f, 0.5f, 0.25f, 1.0f};
    o.transform().SetLocalScale(glm::vec3(2.0f));
    auto& shake = o.AddComponent<SpriteShake>();  // two rows of two, the defaults
    o.SetActive(true);
    Frames(1, 0.05f);

    // Echoes are siblings of the picture, not its children. The list is built anew on each call,
    // because the pointers of an earlier one go stale when echoes are destroyed.
    auto echoes = [&] {
        std::vector<engine::SceneObject*> out;
        for (auto* child : canvas->Children())
            if (child != &o && !child->IsDestroyed()) out.push_back(child);
        return out;
    };
    auto first = echoes();
    ASSERT_EQ(first.size(), 4u);
    const float offsets[] = {10, -10, 10, -10};
    for (std::size_t i = 0; i < first.size(); ++i) {
        auto* echo = first[i];
        EXPECT_EQ(echo->GetComponent<SpriteShake>(), nullptr) << "an echo never echoes";
        auto* image = echo->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->raycastTarget);
        EXPECT_EQ(glm::vec3(image->color), glm::vec3(1.0f, 0.5f, 0.25f));
        EXPECT_FLOAT_EQ(image->color.a, 0.0f);
        EXPECT_LT(echo->SiblingIndex(), o.SiblingIndex()) << "drawn behind the picture";
        // Echoes start larger than the picture's 2.0 and shrink to it on their way; the check at
        // 2.8 s expects exactly 2.0.
        EXPECT_EQ(echo->transform().LocalScale(), glm::vec3(2.2f));
    }
    // Sideways by the spread's x, +x then -x in each row, up by the spread's y per row.
    std::vector<glm::vec2> places;
    for (auto* echo : first) places.push_back(At(*echo));
    // The wanted places are (110, 66), (90, 66), (110, 82) and (90, 82). They are looked for in
    // any order, since sibling order need not be the order of spawning.
    for (std::size_t i = 0; i < 4; ++i) {
        bool found = false;
        glm::vec2 want(100 + offsets[i], 50 + 16.0f * static_cast<float>(i / 2 + 1));
        for (auto p : places) found = found || glm::distance(p, want) < 1e-3f;
        EXPECT_TRUE(found) << "no echo at " << want.x << ", " << want.y;
    }
    // The picture itself starts invisible and fades in while the echoes play.
    EXPECT_FLOAT_EQ(o.GetComponent<engine::ui::Image>()->color.a, 0.0f);
    EXPECT_EQ(shake.pictureScale, glm::vec3(2.0f));

    Seconds(2.8f);  // row 0 has slid back (1.2 s to 2.7 s)
    auto now = echoes();
    ASSERT_EQ(now.size(), 4u) << "no echo spawns more";
    // An echo counts as home when both its place and its scale match the picture's. Two are
    // expected, as row 1 is still on its way.
    int home = 0;
    for (auto* echo : now)
        if (glm::distance(At(*echo), glm::vec2(100, 50)) < 1e-3f && echo->transform().LocalScale() == glm::vec3(2.0f))
            ++home;
    EXPECT_EQ(home, 2);
    Seconds(0.3f);  // row 0 goes at 3 s
    EXPECT_EQ(echoes().size(), 2u);
    Seconds(1.5f);  // row 1 at 4.5 s; the picture has faded in after 4 s
    EXPECT_TRUE(echoes().empty());
    EXPECT_FLOAT_EQ(o.GetComponent<engine::ui::Image>()->color.a, 1.0f);
}

TEST_F(ImageEffects, AShakeCopiesBySpreadCountAndKind) {
    struct Case {
        glm::vec3 spread;
        int rows, copies;
        bool onImage;
        int playCount;
        std::size_t want;
    };
    // The number of echoes is rows times copies, so 3 x 3 gives 9 and 1 x 3 gives 3. A zero spread
    // or a play count of 0 gives none.
    for (auto [spread, rows, copies, onImage, playCount, want] :
         {Case{{0, 0, 0}, 2, 2, true, 1, 0}, Case{{10, 16, 0}, 3, 3, true, 1, 9}, Case{{10, 16, 0}, 2, 2, false, 1, 4},
          Case{{10, 16, 0}, 2, 2, true, 0, 0}, Case{{10, 16, 0}, 1, 3, false, 1, 3}}) {
        // Destroys the fixture's canvas as well, so this test builds its own parent and must not
        // use Element.
        engine::Engine::Reset();
        auto& parent = engine::CreateObject("Parent");
        auto& o = engine::CreateObject("Picture", &parent);
        o.SetActive(false);
        if (onImage) {
            o.AddComponent<engine::ui::RectTransform>();
            o.AddComponent<engine::ui::Image>();
        } else {
            o.AddComponent<engine::ui::SpriteRenderer>().sortingOrder = 3;
        }
        auto& shake = o.AddComponent<SpriteShake>();
        shake.spread = spread;
        shake.rows = rows;
        shake.copiesPerRow = copies;
        shake.onImage = onImage;
        shake.playCount = playCount;
        o.SetActive(true);
        Frames(2, 0.05f);
        // The picture is a child of the same parent, hence the one added.
        ASSERT_EQ(static_cast<std::size_t>(parent.ChildCount()), want + 1) << rows << " x " << copies;
        for (auto* echo : parent.Children()) {
            if (echo == &o) continue;
            float dx = echo->transform().LocalPosition().x;
            // The picture sits at the origin, so an echo's local x is its offset. More copies in a
            // row must still stay within the spread.
            EXPECT_LE(std::abs(dx), spread.x + 1e-4f);
            if (!onImage) {
                // One below the picture's 3, which draws the echo behind it; the Image cases use
                // sibling order for that instead.
                EXPECT_EQ(echo->GetComponent<engine::ui::SpriteRenderer>()->sortingOrder, 2);
            }
        }
    }
}

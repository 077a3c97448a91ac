// Animator clips and cross-fades, a material's texture offsets, the coherent noise and the plane mesh.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Noise.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Animator.h"
#include "engine/media/Material.h"
#include "engine/media/MeshBuilder.h"
#include "support/EngineFixture.h"

namespace {

// At this step 15 frames are a quarter of a second, which the frame counts below build on.
constexpr float kDt = 1.0f / 60.0f;

class Animation : public EngineTest {
protected:
    // Every call makes a new object, so no state carries over between cases. The rest position x =
    // 1 shows whether a clip adds to the placement or overwrites it: Sway's keys hold x = 2, so
    // its full pose is x = 3.
    engine::Animator& Figure() {
        auto& o = engine::CreateObject("Figure");
        o.transform().SetLocalPosition({1, 0, 0});
        auto& a = o.AddComponent<engine::Animator>();
        // Bob: up one unit over its second; Sway: one unit along +x, held.
        a.AddClip({"Bob", 1.0f, true, {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}}});
        a.AddClip({"Sway", 2.0f, false, {{0.0f, {2, 0, 0}}, {2.0f, {2, 0, 0}}}});
        return a;
    }
};

TEST_F(Animation, AClipPosesItsObjectOverTheRestPlacementAndLoops) {
    auto& a = Figure();
    a.Play("Bob");
    struct Case {
        int frames;
        float y;
    };
    // The frames add up across the cases: 15 give 0.25 s, 30 give 0.5 s, and 75 give 1.25 s, which
    // loops back to 0.25.
    for (auto [frames, y] : {Case{15, 0.25f}, Case{15, 0.5f}, Case{45, 0.25f}}) {
        Frames(frames, kDt);
        EXPECT_NEAR(a.transform().LocalPosition().y, y, 1e-3f) << a.StateTime();
        EXPECT_FLOAT_EQ(a.transform().LocalPosition().x, 1.0f);
    }
}

TEST_F(Animation, ACrossFadeBlendsFromTheOldStateToTheNewOverAShareOfItsLength) {
    auto& a = Figure();
    a.Play("Bob");
    Frames(30, kDt);            // Bob at half: y 0.5
    // The share is of the new clip's length: 0.5 * 2 s makes a fade of 1 s, or 60 frames. The new
    // state counts as current from the start of the fade.
    a.CrossFade("Sway", 0.5f);  // over half of Sway's two seconds
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_EQ(a.CurrentState(), "Sway");
    EXPECT_EQ(a.PreviousState(), "Bob");
    Frames(30, kDt);  // halfway: Bob at y 0 (looped at 1 s), Sway at x +2
    EXPECT_NEAR(a.TransitionProgress(), 0.5f, 0.02f);
    // Rest 1 plus half of Sway's 2 gives x = 2.
    EXPECT_NEAR(a.transform().LocalPosition().x, 1.0f + 1.0f, 0.05f);
    // One frame more than the 30 remaining, so rounding in the summed steps cannot leave the fade
    // just short of its end.
    Frames(31, kDt);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_NEAR(a.transform().LocalPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(a.transform().LocalPosition().y, 0.0f, 1e-4f);
    // The state time counts from the start of the cross-fade, 30 + 31 frames, and leaves out the
    // time Bob played before it.
    EXPECT_NEAR(a.StateTime(), 61 * kDt, 1e-3f);
}

TEST_F(Animation, ACrossFadeWithoutAFadeToMakeIsAPlay) {
    struct Case {
        const char* from;
        const char* to;
        float share;
    };
    // In turn: no state to fade from, a target without a clip, and shares of zero, below zero and
    // not a number. Each must switch at once.
    for (auto [from, to, share] : {Case{"", "Bob", 0.5f}, Case{"Bob", "Unknown", 0.5f}, Case{"Bob", "Sway", 0.0f},
                                   Case{"Bob", "Sway", -1.0f}, Case{"Bob", "Sway", NAN}}) {
        auto& a = Figure();
        if (*from) a.Play(from);
        a.CrossFade(to, share);
        EXPECT_EQ(a.CurrentState(), to);
        EXPECT_FALSE(a.IsInTransition()) << from << " to " << to << " share " << share;
        Frames(1, kDt);
        // A NaN share must not find its way into the object's position.
        EXPECT_TRUE(std::isfinite(a.transform().LocalPosition().x));
    }
    // A state without a clip leaves its object where code puts it.
    auto& still = Figure();
    still.Play("Unknown");
    still.transform().SetLocalPosition({7, 7, 7});
    Frames(5, kDt);
    EXPECT_EQ(still.transform().LocalPosition(), glm::vec3(7.0f));
}

TEST(MaterialTextureOffset, OffsetsArePerPropertyTheEmptyNameIsTheMainOneAndClonesCarryThem) {
    engine::Material m("Water");
    EXPECT_EQ(m.MainTextureOffset(), glm::vec2(0.0f));
    m.SetTextureOffset("", {0.25f, 0.5f});
    m.SetTextureOffset("detail", {1, 2});
    // One bad component rejects the whole offset, so the 3 is not taken either and (1, 2) stays.
    m.SetTextureOffset("detail", {NAN, 3});  // refused
    EXPECT_EQ(m.GetTextureOffset(engine::Material::kMainTexture), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(m.GetTextureOffset("detail"), glm::vec2(1, 2));
    auto copy = m.Clone();
    // Changing the copy's main offset must leave the original at (0.25, 0.5).
    copy->SetTextureOffset("", {0, 0});
    EXPECT_EQ(copy->GetTextureOffset("detail"), glm::vec2(1, 2));
    EXPECT_EQ(m.MainTextureOffset(), glm::vec2(0.25f, 0.5f));
}

TEST(CoherentNoise, StaysInItsRangeChangesSmoothlyAndRepeats) {
    // Each starts at the far end of the range, so the first sample replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 400; ++i)
        for (int j = 0; j < 40; ++j) {
            // x runs from -50 to about 97.6, so negative coordinates and many lattice cells are
            // covered.
            float x = static_cast<float>(i) * 0.37f - 50.0f, y = static_cast<float>(j) * 0.53f;
            float n = engine::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            // A step of 0.01 may change the value by less than 0.05, which rules out jumps at cell
            // borders.
            EXPECT_LT(std::fabs(engine::PerlinNoise(x + 0.01f, y) - n), 0.05f);
            EXPECT_EQ(engine::PerlinNoise(x, y), n);
        }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    // Gradient noise is zero at whole-number points, which becomes 0.5 in the 0 to 1 range. Input
    // that is not finite gives the same middle value.
    EXPECT_FLOAT_EQ(engine::PerlinNoise(3, -2), 0.5f);
    EXPECT_FLOAT_EQ(engine::PerlinNoise(NAN, INFINITY), 0.5f);
}

TEST(PlaneMesh, AGridFacingUpWithTextureCoordinatesAcrossIt) {
    auto plane = engine::MeshBuilder::Plane({4, 2}, 4, 2);
    // 4 by 2 cells need 5 * 3 = 15 vertices and 4 * 2 * 2 = 16 triangles.
    EXPECT_EQ(plane->VertexCount(), 15);
    EXPECT_EQ(plane->TriangleCount(), 16);
    EXPECT_TRUE(plane->IsValid());
    auto bounds = plane->GetBounds();
    EXPECT_EQ(bounds.min, glm::vec3(-2, 0, -1));
    EXPECT_EQ(bounds.max, glm::vec3(2, 0, 1));
    EXPECT_EQ(plane->UV().front(), glm::vec2(0, 0));
    EXPECT_EQ(plane->UV().back(), glm::vec2(1, 1));
    engine::Mesh smooth(*plane);
    // Recalculated normals follow the order of each triangle's corners, so an upward y proves the
    // winding and not just the stored normals.
    smooth.RecalculateNormals();
    for (auto n : smooth.Normals()) EXPECT_NEAR(n.y, 1.0f, 1e-5f) << "a triangle faces down";
}

}  // namespace

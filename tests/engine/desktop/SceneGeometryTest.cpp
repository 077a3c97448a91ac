#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/SceneGeometry.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using namespace engine::desktop;

TEST(SceneGeometry, ParticlesAreSquaresFacingTheCameraScaledWithTheirObject) {
    CameraFrame camera{{0, 0, -10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false};
    std::vector<Particle> particles(3);
    particles[0].position = {1, 0, 0};
    particles[0].size = 1.0f;
    particles[0].color = Color(1, 0, 0, 0.5f);
    particles[1].size = 0.0f;             // nothing to draw
    particles[2].position = {NAN, 0, 0};  // nor where it cannot be placed
    glm::mat4 toWorld = glm::scale(glm::translate(glm::mat4(1.0f), {0, 2, 0}), glm::vec3(2.0f));
    std::vector<WorldVertex> v;
    AppendParticles(v, particles, toWorld, camera);
    ASSERT_EQ(v.size(), 6u);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& p : v) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
        EXPECT_EQ(p.color, glm::vec4(1, 0, 0, 0.5f));
    }
    // Centred on (2, 2, 0), two units across (the object's scale of 2), flat towards the camera.
    EXPECT_EQ(lo, glm::vec3(1, 1, 0));
    EXPECT_EQ(hi, glm::vec3(3, 3, 0));
}

class TrailGeometry : public EngineTest {};

TEST_F(TrailGeometry, TheRibbonRunsFromTheOldPointsToTheHeadWidthAndColourByAge) {
    auto& o = CreateObject("Runner");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 1.0f;
    trail.minVertexDistance = 0.0f;
    trail.startWidth = 1.0f;
    trail.endWidth = 0.0f;
    trail.startColor = Color(1, 1, 1, 1);
    trail.endColor = Color(1, 1, 1, 0);
    // Points along +x at 0.1 s apart: the object moves one unit a frame.
    for (int i = 0; i < 5; ++i) {
        o.transform().SetPosition({static_cast<float>(i), 0, 0});
        Frames(1, 0.1f);
    }
    ASSERT_EQ(trail.PositionCount(), 5);
    double now = Time::Now();
    CameraFrame camera{{2, 0, -10}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false};
    std::vector<WorldVertex> v;
    AppendTrail(v, trail, {5, 0, 0}, now, camera);
    // Six knots (five points and the head): five quads.
    ASSERT_EQ(v.size(), 5u * 6u);
    // The ribbon lies across the motion, in the plane the camera looks at.
    for (const auto& p : v) EXPECT_NEAR(p.position.z, 0.0f, 1e-5f);
    // The head is full width and opaque; the oldest point narrows and fades by its age.
    float oldest = static_cast<float>(now - trail.Points().front().time);
    ASSERT_GT(oldest, 0.3f);
    auto at = [&](float x) {
        for (const auto& p : v)
            if (std::abs(p.position.x - x) < 1e-4f) return p;
        ADD_FAILURE() << "no vertex at x " << x;
        return WorldVertex{};
    };
    EXPECT_NEAR(std::abs(at(5).position.y), 0.5f, 1e-4f);
    EXPECT_NEAR(at(5).color.a, 1.0f, 1e-4f);
    EXPECT_NEAR(std::abs(at(0).position.y), (1.0f - oldest) * 0.5f, 1e-3f);
    EXPECT_NEAR(at(0).color.a, 1.0f - oldest, 1e-3f);

    // Later, points past the trail's time drop out; one point and no head movement is no ribbon.
    v.clear();
    AppendTrail(v, trail, {4, 0, 0}, now + 0.95, camera);
    EXPECT_TRUE(v.empty());
}

TEST(SceneGeometry, PlaneQuadsLieInTheObjectsPlaneWithTheirPictureUpright) {
    glm::mat4 toWorld = glm::translate(glm::mat4(1.0f), {0, 0, 5});
    std::vector<WorldVertex> v;
    AppendPlaneQuad(v, toWorld, {-1, -2}, {1, 2}, {1, 0}, {0, 1}, glm::vec4(1));  // mirrored across
    ASSERT_EQ(v.size(), 6u);
    int corners = 0;
    for (const auto& p : v) {
        EXPECT_EQ(p.position.z, 5.0f);
        if (p.position.x == -1 && p.position.y == 2) {
            EXPECT_EQ(p.uv, glm::vec2(1, 0));  // top-left: uvMin
            ++corners;
        }
        if (p.position.x == 1 && p.position.y == -2) {
            EXPECT_EQ(p.uv, glm::vec2(0, 1));  // bottom-right: uvMax
            ++corners;
        }
    }
    EXPECT_GE(corners, 2);
}

}  // namespace
#endif

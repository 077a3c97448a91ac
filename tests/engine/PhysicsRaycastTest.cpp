/*
 * Casts rays into small scenes and checks which collider is reported, at what distance and with
 * which normal. The scenes are queried straight after they are built, with no step in between, so
 * a query has to take in new and moved objects by itself. RaycastAll is checked for its order,
 * filters and one hit per collider, Raycast for the nearest hit. The camera test joins both
 * directions, projecting a world point to the screen and casting back through that pixel.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/core/Input.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshBuilder.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

using Raycasts = PhysicsTest;

TEST_F(Raycasts, RaycastAllReturnsHitsNearestFirstWithinTheMask) {
    // Created out of order and cast at before any step: queries see the scene as it stands.
    StaticBox("far", {0, 0, 15}, glm::vec3(1.0f));
    // Layer 3 is bit 1u << 3 in a mask; the cases below use that bit alone or its complement to
    // pick out or skip this box.
    StaticBox("near", {0, 0, 5}, glm::vec3(1.0f)).layer = 3;
    StaticBox("middle", {0, 0, 10}, glm::vec3(1.0f));
    SceneObject& zone = StaticBox("zone", {0, 0, 7}, glm::vec3(1.0f));
    zone.GetComponent<Collider>()->isTrigger = true;
    const Ray ray = MakeRay({0, 0, 0}, {0, 0, 1});

    struct Case {
        std::uint32_t mask;
        float maxDistance;
        bool triggers;
        std::vector<std::string> names;
    };
    // The boxes are 1 m thick, so their near faces are 0.5 m in front of their centres. With a
    // limit of 9 the zone's face at 6.5 is within reach and the middle box's face at 9.5 is not;
    // with a limit of 0 nothing is.
    const Case cases[] = {
        {Physics::kAllLayers, 100, true, {"near", "zone", "middle", "far"}},
        {Physics::kAllLayers, 100, false, {"near", "middle", "far"}},
        {~(1u << 3), 100, true, {"zone", "middle", "far"}},
        {1u << 3, 100, true, {"near"}},
        {Physics::kAllLayers, 9.0f, true, {"near", "zone"}},
        {Physics::kAllLayers, 0.0f, true, {}},
    };
    for (const Case& c : cases) {
        auto hits = Physics::RaycastAll(ray, c.maxDistance, c.mask, c.triggers);
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.gameObject()->Name());
        EXPECT_EQ(names, c.names) << "mask " << c.mask << " distance " << c.maxDistance;
        for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject()->Name(), "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    // The normal points back at the ray's origin, out of the face that was hit.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // With layer 3 masked out and triggers refused, both the near box and the zone are skipped,
    // and the middle box is the nearest left.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, ~(1u << 3), false));
    EXPECT_EQ(hit.gameObject()->Name(), "middle");
    EXPECT_FALSE(Physics::Raycast(MakeRay({0, 0, 0}, {0, 0, -1}), hit));
}

TEST_F(Raycasts, MeshCollidersAreHitOnEitherFaceWithTheNormalTowardsTheRay) {
    SceneObject& ring = CreateObject("ring");
    ring.AddComponent<MeshCollider>(MeshBuilder::RingArc(2.0f, 2.5f, 1.0f));
    // From the centre outwards the ray meets the inner wall (no hit on the ring's hole).
    auto hits = Physics::RaycastAll(MakeRay({0, 0, 0}, {1, 0, 0}), 10.0f);
    ASSERT_EQ(hits.size(), 1u) << "one hit per collider, at its nearest point";
    // The round wall is built from flat pieces, so the distance may differ a little from the exact
    // radius.
    EXPECT_NEAR(hits[0].distance, 2.0f, 0.02f);
    EXPECT_LT(hits[0].normal.x, -0.99f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(MakeRay({10, 0, 0}, {-1, 0, 0}), hit));
    // From x = 10 to the outer wall at 2.5 is 7.5 m.
    EXPECT_NEAR(hit.distance, 7.5f, 0.02f);
    EXPECT_GT(hit.normal.x, 0.99f);
}

// The hit gives the child that carries the collider, while its rigidbody is the one on the parent,
// shared by all three parts.
TEST_F(Raycasts, AHitOnABodyOfSeveralCollidersNamesTheOneHit) {
    SceneObject& body = CreateObject("body");
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        SceneObject& part = CreateObject("part" + std::to_string(static_cast<int>(x)), &body);
        part.transform().SetLocalPosition({x, 0, 0});
        part.AddComponent<BoxCollider>(glm::vec3(1.0f));
    }
    RaycastHit hit;
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        ASSERT_TRUE(Physics::Raycast(glm::vec3(x, 5, 0), glm::vec3(0, -1, 0), hit));
        EXPECT_EQ(hit.gameObject()->Name(), "part" + std::to_string(static_cast<int>(x)));
        EXPECT_EQ(hit.rigidbody(), body.GetComponent<Rigidbody>());
    }
}

TEST_F(Raycasts, ARayFromACameraThroughAScreenPointHitsWhatIsDrawnThere) {
    Screen::SetSize(540, 960);
    // Rays fan out from a perspective camera but run parallel from an orthographic one, so the way
    // back from pixel to ray is checked for both.
    for (bool ortho : {false, true}) {
        Engine::Reset();
        SceneObject& camObject = CreateObject("camera");
        camObject.tag = "MainCamera";
        camObject.transform().SetPosition({0, 12, -9});
        camObject.transform().LookAt({0, 0, 0});
        auto& cam = camObject.AddComponent<Camera>();
        cam.orthographic = ortho;
        cam.orthographicSize = 8.0f;
        // A board of tiles; each must be picked through the pixel its centre projects to.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                auto& tile = StaticBox("tile" + std::to_string(row * 3 + col),
                                       {static_cast<float>(col - 1) * 2.0f, 0, static_cast<float>(row - 1) * 2.0f},
                                       {1.8f, 0.2f, 1.8f});
                (void)tile;
            }
        ASSERT_EQ(Camera::Main(), &cam);
        for (int i = 0; i < 9; ++i) {
            SceneObject* tile = E().FindObject("tile" + std::to_string(i));
            // The tiles are 0.2 thick, so 0.1 above the centre is the middle of the top face,
            // which the camera looks down on.
            glm::vec3 screen = cam.WorldToScreenPoint(tile->transform().Position() + glm::vec3(0, 0.1f, 0));
            // A positive depth means the point lies in front of the camera; behind it the screen
            // position would be of no use for a ray.
            ASSERT_GT(screen.z, 0.0f);
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(cam.ScreenPointToRay({screen.x, screen.y}), hit)) << "tile " << i;
            EXPECT_EQ(hit.gameObject(), tile) << (ortho ? "orthographic" : "perspective") << " tile " << i;
        }
    }
}

}  // namespace

namespace {

// The first box spans -1 to 1 around the ray's origin and is left out completely, even where the
// ray leaves it. This differs from the concave ring, whose walls are hit from either side. The
// second box, with its face at z = 3.5, is the only hit.
TEST_F(Raycasts, ARayStartingInsideAConvexColliderMissesIt) {
    StaticBox("around", {0, 0, 0}, glm::vec3(2.0f));
    StaticBox("ahead", {0, 0, 4}, glm::vec3(1.0f));
    auto hits = Physics::RaycastAll(MakeRay({0, 0, 0}, {0, 0, 1}), 10.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject()->Name(), "ahead");
}

}  // namespace

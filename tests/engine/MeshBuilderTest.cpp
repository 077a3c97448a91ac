/*
 * Checks generated shapes, mesh bookkeeping and per-instance copies of shared resources. Two
 * helpers judge a mesh by geometry alone: its signed volume, and whether its normals agree with
 * the triangle winding. The shape tests compare these with textbook formulas, and the last test
 * makes sure that editing one object's mesh or material leaves the registry and other objects
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Volume enclosed by a closed mesh; positive when every triangle winds outward.
float SignedVolume(const Mesh& m) {
    // Each triangle forms a tetrahedron with the origin whose signed volume is a . (b x c) / 6;
    // for the three unit axis points that is 1/6. In a closed mesh the parts outside the shape
    // cancel. The sum is a double to keep rounding small over many triangles.
    const auto& v = m.Vertices();
    const auto& t = m.Triangles();
    double sum = 0.0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) sum += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]));
    return static_cast<float>(sum / 6.0);
}

// Every vertex normal agrees with the winding of the triangles it belongs to.
bool NormalsFollowWinding(const Mesh& m) {
    const auto& v = m.Vertices();
    const auto& n = m.Normals();
    const auto& t = m.Triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // The cross product of two edges points to the side from which the triangle winds
        // counter-clockwise. A triangle without area gives a zero vector and fails the check below
        // as well.
        glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        for (int k = 0; k < 3; ++k)
            if (glm::dot(face, n[t[i + k]]) <= 0.0f) return false;
    }
    return true;
}

TEST(MeshBuilder, ShapesAreClosedOutwardWoundAndOfTheRightSize) {
    const float pi = glm::pi<float>();
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        float volume;
        float tolerance;  // relative: round shapes are polygons
        glm::vec3 size;
    };
    // Volumes come from the usual formulas. The capsule's height of 3 includes both caps of radius
    // 0.5, leaving a cylinder of length 2 plus one full sphere. The torus is 2 * pi^2 * R * r^2
    // with R = 2 and r = 0.5, and spans 2 * (2 + 0.5) = 5. The rings use pi * (2^2 - 1^2) *
    // height, and the arc takes a quarter of that.
    const Case cases[] = {
        {"box", MeshBuilder::Box({2, 3, 4}), 24.0f, 1e-5f, {2, 3, 4}},
        {"sphere", MeshBuilder::Sphere(1.0f, 64, 32), 4.0f / 3.0f * pi, 0.02f, {2, 2, 2}},
        {"cylinder", MeshBuilder::Cylinder(1.0f, 2.0f, 64), 2.0f * pi, 0.01f, {2, 2, 2}},
        {"capsule",
         MeshBuilder::Capsule(0.5f, 3.0f, 64, 32),
         pi * 0.25f * 2.0f + 4.0f / 3.0f * pi * 0.125f,
         0.02f,
         {1, 3, 1}},
        {"torus", MeshBuilder::Torus(2.0f, 0.5f, 96, 32), 2.0f * pi * pi * 2.0f * 0.25f, 0.02f, {5, 1, 5}},
        {"ring", MeshBuilder::RingArc(1.0f, 2.0f, 0.5f, 360.0f, 0.0f, 128), pi * 3.0f * 0.5f, 0.01f, {4, 0.5f, 4}},
        {"quarter arc",
         MeshBuilder::RingArc(1.0f, 2.0f, 0.5f, 90.0f, 0.0f, 32),
         pi * 3.0f * 0.5f / 4.0f,
         0.01f,
         {2, 0.5f, 2}},
    };
    for (const Case& c : cases) {
        const Mesh& m = *c.mesh;
        EXPECT_TRUE(m.IsValid()) << c.name;
        EXPECT_EQ(m.Normals().size(), m.Vertices().size()) << c.name;
        EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * c.tolerance) << c.name;
        EXPECT_TRUE(NormalsFollowWinding(m)) << c.name;
        glm::vec3 size = m.GetBounds().Size();
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(size[k], c.size[k], c.size[k] * 0.01f + 1e-4f) << c.name << " axis " << k;
    }
}

TEST(MeshBuilder, ArcsStartAndSweepWithTheYawConvention) {
    // A 90 degree arc starting at 0 covers the quarter from +z to +x.
    auto arc = MeshBuilder::RingArc(1.0f, 2.0f, 0.2f, 90.0f, 0.0f, 16);
    Bounds b = arc->GetBounds();
    // A sweep in the opposite direction would reach x = -2.
    EXPECT_NEAR(b.min.x, 0.0f, 1e-5f);
    EXPECT_NEAR(b.min.z, 0.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.max.z, 2.0f, 1e-5f);
}

TEST(MeshBuilder, UnusableArgumentsGiveADrawableMeshAndALogLine) {
    log::ScopedLogCapture capture;
    // The radii are swapped, the height is negative, the sweep exceeds a full turn and the segment
    // count is below zero. The result must still enclose a positive volume.
    auto ring = MeshBuilder::RingArc(2.0f, 1.0f, -1.0f, 720.0f, 0.0f, -5);
    EXPECT_TRUE(ring->IsValid());
    EXPECT_GT(ring->TriangleCount(), 0);
    EXPECT_GT(SignedVolume(*ring), 0.0f);
    EXPECT_TRUE(capture.Contains("ring arc"));
    auto sphere = MeshBuilder::Sphere(std::nanf(""), 2, 1);
    EXPECT_TRUE(sphere->IsValid());
    EXPECT_GT(SignedVolume(*sphere), 0.0f);
}

TEST(Mesh, RecalculatedNormalsAndValidity) {
    auto box = MeshBuilder::Box();
    Mesh copy(*box);
    // Emptying the normals first makes sure that the check sees recalculated ones and not those
    // copied from the box.
    copy.SetNormals({});
    copy.RecalculateNormals();
    EXPECT_TRUE(NormalsFollowWinding(copy));
    EXPECT_NE(copy.Id(), box->Id()) << "a copy is a mesh of its own";

    Mesh broken;
    broken.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow indices 0 to 2, so 3 is out of range.
    broken.SetTriangles({0, 1, 3});
    EXPECT_FALSE(broken.IsValid());
    std::uint64_t before = broken.Revision();
    broken.SetTriangles({0, 1, 2});
    EXPECT_TRUE(broken.IsValid());
    // The revision grows when the triangles are replaced, while the mesh object stays the same.
    EXPECT_GT(broken.Revision(), before);
}

using MeshInstances = EngineTest;

TEST_F(MeshInstances, PerInstanceCopiesLeaveTheSharedResourceAlone) {
    // The registry is static, so entries from other tests are cleared first and these are removed
    // at the end.
    Resources::Clear();
    Resources::RegisterMesh("3rd/Meshs/World_0_1", MeshBuilder::Torus());
    Resources::RegisterMaterial("3rd/Color/Color_3", std::make_shared<Material>("Color_3", Color(1, 0, 0, 1)));

    SceneObject& a = CreateObject("a");
    SceneObject& b = CreateObject("b");
    for (SceneObject* o : {&a, &b}) {
        o->AddComponent<MeshFilter>(Resources::LoadMesh("3rd/Meshs/World_0_1"));
        o->AddComponent<MeshRenderer>(Resources::LoadMaterial("3rd/Color/Color_3"));
    }
    auto& ra = *a.GetComponent<MeshRenderer>();
    auto& rb = *b.GetComponent<MeshRenderer>();
    EXPECT_EQ(ra.sharedMaterial, rb.sharedMaterial);
    EXPECT_EQ(ra.Filter(), a.GetComponent<MeshFilter>());

    auto own = ra.GetMaterial();
    own->color = Color(0, 0, 1, 0.5f);
    EXPECT_EQ(ra.GetMaterial(), own) << "the copy is made once";
    // The copy takes the place of this renderer's sharedMaterial, which is how later calls find
    // it; the other renderer still points to the registered one.
    EXPECT_EQ(ra.sharedMaterial, own);
    EXPECT_EQ(rb.sharedMaterial->color, Color(1, 0, 0, 1));
    EXPECT_EQ(Resources::LoadMaterial("3rd/Color/Color_3")->color, Color(1, 0, 0, 1));
    // Assigning another shared material and asking again makes a fresh copy of that one.
    ra.sharedMaterial = Resources::LoadMaterial("3rd/Color/Color_3");
    // own is still held here, so a new material cannot reuse its address and the comparison is
    // reliable.
    EXPECT_NE(ra.GetMaterial(), own);

    auto mesh = a.GetComponent<MeshFilter>()->GetMesh();
    // Emptying the copy must not reach the registered mesh or b's filter, which still refers to
    // it.
    mesh->SetVertices({});
    EXPECT_EQ(a.GetComponent<MeshFilter>()->GetMesh(), mesh);
    EXPECT_GT(Resources::LoadMesh("3rd/Meshs/World_0_1")->VertexCount(), 0);
    EXPECT_GT(b.GetComponent<MeshFilter>()->sharedMesh->VertexCount(), 0);

    log::ScopedLogCapture capture;
    // An unknown path gives null and a log line naming it.
    EXPECT_EQ(Resources::LoadMesh("3rd/Meshs/World_9_9"), nullptr);
    EXPECT_TRUE(capture.Contains("3rd/Meshs/World_9_9"));
    Resources::Clear();
}

}  // namespace

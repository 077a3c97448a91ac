// The scenery: the wave's vertices and texture offset over time, a cloud's drift and respawn, and the one
// background-star object kept across scene loads.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Noise.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "game/net/ClassWideState.h"
#include "game/play/BgStarManager.h"
#include "game/play/CloudManager.h"
#include "game/play/WaveGen.h"
#include "game/state/GlobalHelper.h"
#include "support/EngineFixture.h"

namespace {

// Sixty of these steps make one second, so a scroll speed of 0.6 reads directly as an offset of
// 0.6 after 60 frames.
constexpr float kDt = 1.0f / 60.0f;

class Scenery : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Class statics outlive a test's scene objects, so they are reset here and once more after
        // the teardown, which may itself still write to them.
        ResetClassWideState();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetClassWideState();
    }
    engine::SceneObject& Camera(glm::vec3 at) {
        auto& o = engine::CreateObject("MainCamera");
        o.tag = "MainCamera";
        o.AddComponent<engine::Camera>();
        o.transform().SetPosition(at);
        return o;
    }
    // A water plane whose mesh is shared with `shared`, its fields set before it starts.
    WaveGen& Water(std::shared_ptr<engine::Mesh> shared, glm::vec3 scale = glm::vec3(1.0f)) {
        // The mesh filter and renderer go on before WaveGen, so both are in place when it starts.
        // The first frame comes later, from the caller, which leaves room to set fields on the
        // returned component.
        auto& o = engine::CreateObject("Water");
        o.transform().SetLocalScale(scale);
        o.AddComponent<engine::MeshFilter>(std::move(shared));
        auto material = std::make_shared<engine::Material>("Water");
        material->texture = "Qarv/Textures/Water";
        o.AddComponent<engine::MeshRenderer>(material);
        return o.AddComponent<WaveGen>();
    }
};

TEST_F(Scenery, TheWaveMovesEachVertexBySineAndNoiseOnItsOwnMeshCopy) {
    auto shared = engine::MeshBuilder::Plane({4, 4}, 4, 4);
    // A copy from before the first frame. Heights are worked out from these rest positions, so a
    // displacement that built up from frame to frame would fail.
    const auto original = shared->Vertices();
    auto& wave = Water(shared);
    wave.waveHeight = 0.25f;
    wave.waveSpeed = 2.0f;
    wave.noiseHeight = 0.5f;
    wave.noiseOffset = 0.3f;
    // The frame counts add up: the checks fall after 1, 31 and 76 frames.
    for (int frames : {1, 30, 45}) {
        Frames(frames, kDt);
        float t = static_cast<float>(engine::Time::Now());
        ASSERT_TRUE(wave.mesh);
        const auto& moved = wave.mesh->Vertices();
        ASSERT_EQ(moved.size(), original.size());
        for (std::size_t i = 0; i < moved.size(); ++i) {
            glm::vec3 v = original[i];
            // The sine's phase is speed times time plus the sum of the rest coordinates, and the
            // noise is sampled at a second coordinate that drifts slowly with time. After 31
            // frames t is about 0.517, so the phase is 1.033 plus the sum and the drift is
            // sin(0.0517), about 0.052.
            float expected = v.y + std::sin(t * 2.0f + v.x + v.y + v.z) * 0.25f +
                             engine::PerlinNoise(v.x + 0.3f, v.y + std::sin(0.1f * t)) * 0.5f;
            EXPECT_FLOAT_EQ(moved[i].x, v.x);
            EXPECT_FLOAT_EQ(moved[i].z, v.z);
            EXPECT_NEAR(moved[i].y, expected, 1e-5f) << "vertex " << i << " at t " << t;
        }
    }
    EXPECT_EQ(shared->Vertices(), original) << "the shared mesh must not move";
    EXPECT_EQ(wave.mesh->Normals().size(), original.size());
    // Reset has to bring back the rest positions exactly; taking the last displacement off again
    // could leave rounding errors that this comparison would show.
    wave.Reset();
    EXPECT_FALSE(wave.animate);
    EXPECT_EQ(wave.mesh->Vertices(), original);
}

TEST_F(Scenery, AFlatWaveLeavesTheMeshAloneWhileItsTextureScrollsAndWraps) {
    auto& wave = Water(engine::MeshBuilder::Plane({4, 4}, 2, 2));
    wave.waveHeight = 0.0f;
    wave.scrollTexture = true;
    wave.followCameraMotion = false;
    wave.scrollSpeed = {0.6f, -0.3f};
    // A period of 1 wraps x into [0, 1), while a period of 0 turns wrapping off for y.
    wave.wrapPeriod = {1.0f, 0.0f};
    Frames(1, kDt);
    // Read after the first frame, so that whatever start-up does to the mesh is not counted; from
    // here on the revision must stand still.
    auto revision = wave.mesh->Revision();
    struct Case {
        int frames;
        glm::vec2 offset;
    };
    // Offsets after 1, 60 and 120 frames: x wraps into [0, 1), y runs on.
    int done = 1;
    // The first case runs no further frames and checks the one above. After 120 frames x has
    // scrolled 1.2 and wraps to 0.2, and y stands at -0.6.
    for (auto [frames, offset] : {Case{0, {0.01f, -0.005f}}, Case{59, {0.6f, -0.3f}}, Case{60, {0.2f, -0.6f}}}) {
        Frames(frames, kDt);
        done += frames;
        glm::vec2 got = wave.material->GetTextureOffset("");
        EXPECT_NEAR(got.x, offset.x, 1e-3f) << done << " frames";
        EXPECT_NEAR(got.y, offset.y, 1e-3f) << done << " frames";
    }
    EXPECT_EQ(wave.mesh->Revision(), revision);
}

TEST_F(Scenery, TheTextureFollowsTheCameraByItsAxesOverTheObjectsScale) {
    auto& camera = Camera({0, 5, 0});
    auto& wave = Water(engine::MeshBuilder::Plane({4, 4}, 2, 2), {2.0f, 1.0f, 0.0f});
    wave.waveHeight = 0.0f;
    wave.scrollTexture = true;
    wave.cameraFactor = 0.5f;
    wave.textureProperty = "detail";
    // This frame lets the wave note where the camera is, so the offset below comes wholly from the
    // move that follows.
    Frames(1, kDt);
    camera.transform().SetPosition({4, 5, 3});  // x by 4 over scale 2; z by 3 over a zero scale: skipped
    Frames(1, kDt);
    // The texture runs against the camera: 4 units over a scale of 2, times the factor 0.5, gives
    // -1. The zero scale on z would mean a division by zero, so y stays 0.
    glm::vec2 offset = wave.material->GetTextureOffset("detail");
    EXPECT_FLOAT_EQ(offset.x, -1.0f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    EXPECT_EQ(wave.material->MainTextureOffset(), glm::vec2(0.0f)) << "another property moved";
    // The whole position is stored, the skipped z included.
    EXPECT_EQ(wave.lastCameraPosition, glm::vec3(4, 5, 3));
    // With the camera at rest nothing is added, because the offset follows the movement between
    // frames and not the position itself.
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(wave.material->GetTextureOffset("detail").x, -1.0f);
}

TEST_F(Scenery, ACameraAxisOutsideTheVectorIsRefusedAndNoCameraSkipsTheCameraPart) {
    auto& wave = Water(engine::MeshBuilder::Plane({4, 4}, 2, 2));
    // Switched off while its fields are set, so the component comes up with the bad axes already
    // in place.
    wave.gameObject().SetActive(false);
    wave.waveHeight = 0.0f;
    wave.scrollTexture = true;
    wave.scrollSpeed = {1.0f, 0.0f};
    // A vec3 has the indices 0 to 2, so 3 would read past its end. The wave answers by turning the
    // camera following off, and its own scrolling goes on.
    wave.cameraAxes = {0, 3};
    wave.gameObject().SetActive(true);
    Frames(60, kDt);  // no main camera at all
    EXPECT_FALSE(wave.followCameraMotion);
    EXPECT_NEAR(wave.material->MainTextureOffset().x, 1.0f, 1e-3f);
    auto& camera = Camera({0, 0, 0});
    Frames(1, kDt);
    // Were the camera still followed, a move of 100 along z would show up in the offset's y.
    camera.transform().SetPosition({0, 0, 100});
    Frames(1, kDt);
    EXPECT_NEAR(wave.material->MainTextureOffset().y, 0.0f, 1e-6f);
    // Following the camera, one that appears late starts from where it is found, not from the origin.
    auto& late = Water(engine::MeshBuilder::Plane({4, 4}, 2, 2));
    late.waveHeight = 0.0f;
    late.scrollTexture = true;
    // The late wave first runs two frames with no camera. The frame that finds the new one notes
    // its position and the next sees no movement, so standing at 50 adds nothing.
    engine::Destroy(&camera);
    Frames(2, kDt);
    Camera({50, 0, 50});
    Frames(2, kDt);
    EXPECT_EQ(late.material->MainTextureOffset(), glm::vec2(0.0f));
}

TEST_F(Scenery, ACloudDriftsAndComesBackPastTheStartByWhatItWentPast) {
    auto& o = engine::CreateObject("Cloud");
    auto& cloud = o.AddComponent<CloudManager>();
    cloud.minPosition = {-10, 2, 5};
    cloud.maxPosition = {10, 4, 8};
    cloud.scaleRange = {0.5f, 1.5f};
    cloud.speed = 6.0f;
    o.transform().SetLocalPosition({9.6f, 3, 6});
    o.transform().SetLocalScale(glm::vec3(1.0f));
    // Each frame moves the cloud by 0.2. At the second it stands at about 10, and rounding to
    // either side gives the same end: a respawn at -10 followed by one step is also -9.8.
    Frames(3, 1.0f / 30.0f);  // 9.6 + 0.6: past the end by 0.2 at the third frame
    glm::vec3 p = o.transform().LocalPosition();
    EXPECT_NEAR(p.x, -10.0f + 0.2f, 1e-4f);
    // The respawn picks y and z between the two corner positions, so the test can hold them to the
    // bounds alone.
    EXPECT_GE(p.y, 2.0f);
    EXPECT_LE(p.y, 4.0f);
    EXPECT_GE(p.z, 5.0f);
    EXPECT_LE(p.z, 8.0f);
    glm::vec3 s = o.transform().LocalScale();
    // One number serves all three axes, which keeps the cloud's proportions.
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.y, s.z);
    EXPECT_GE(s.x, 0.5f);
    EXPECT_LE(s.x, 1.5f);
    // Half a second at speed 6 is 3 units, from -9.8 to -6.8. That is short of the end, so y and z
    // must stay exactly as the respawn left them.
    Frames(1, 0.5f);
    EXPECT_NEAR(o.transform().LocalPosition().x, -9.8f + 3.0f, 1e-4f);
    EXPECT_EQ(o.transform().LocalPosition().y, p.y);
    EXPECT_EQ(o.transform().LocalPosition().z, p.z);
}

TEST_F(Scenery, OneBackgroundStarObjectIsKeptAcrossSceneLoads) {
    auto stars = [](engine::Scene&) { engine::CreateObject("BgStars").AddComponent<BgStarManager>(); };
    E().RegisterScene("StarsA", stars);
    // The first builder is captured by copy, so the registered scene does not depend on a local of
    // this test.
    E().RegisterScene("StarsB", [stars](engine::Scene& s) {
        stars(s);
        engine::CreateObject("OtherStars").AddComponent<BgStarManager>();
    });
    ASSERT_TRUE(E().LoadSceneNow("StarsA"));
    Frames(1);
    BgStarManager* first = BgStarManager::Instance.Get();
    ASSERT_NE(first, nullptr);
    for (const char* scene : {"StarsB", "StarsA", "StarsB"}) {
        ASSERT_TRUE(E().LoadSceneNow(scene));
        // Two frames give a rejected duplicate time to leave the object list before the names are
        // counted.
        Frames(2);
        int named = 0, others = 0;
        for (auto* o : E().AllObjects()) {
            named += o->Name() == "BgStars" ? 1 : 0;
            others += o->Name() == "OtherStars" ? 1 : 0;
        }
        EXPECT_EQ(named, 1) << scene;
        EXPECT_EQ(BgStarManager::Instance.Get(), first) << scene;
        EXPECT_EQ(first->gameObject().GetScene(), &E().KeptScene());
        EXPECT_GE(others, 1) << "a star object of another name is kept beside the first";
    }
    // A shared entry whose object is gone is passed over; the instance taken again when it has gone.
    engine::Destroy(&first->gameObject());
    Frames(1);
    EXPECT_FALSE(BgStarManager::Instance);
    // An OtherStars object was kept by the loads above, yet the instance goes to the newly loaded
    // object.
    ASSERT_TRUE(E().LoadSceneNow("StarsA"));
    Frames(2);
    ASSERT_TRUE(BgStarManager::Instance);
    EXPECT_EQ(BgStarManager::Instance->gameObject().Name(), "BgStars");
}

TEST_F(Scenery, ADeadEntryInTheSharedListDoesNotSendANewStarObjectAway) {
    auto& first = engine::CreateObject("Stars");
    first.AddComponent<BgStarManager>();
    auto& gone = engine::CreateObject("Sky");
    // Puts a reference into the shared list by hand whose object is then destroyed, leaving a dead
    // entry where a live "Sky" would have sent the newcomer away.
    GlobalHelper::sharedObjects.emplace_back(&gone);
    engine::Destroy(&gone);
    Frames(1);
    auto& sky = engine::CreateObject("Sky");
    sky.AddComponent<BgStarManager>();
    Frames(1);
    EXPECT_FALSE(sky.IsDestroyed());
    // Being kept and being the instance are separate: this object moves to the kept scene although
    // the first one holds the instance.
    EXPECT_EQ(sky.GetScene(), &E().KeptScene());
    EXPECT_EQ(BgStarManager::Instance.Get(), first.GetComponent<BgStarManager>());
    auto& copy = engine::CreateObject("Sky");
    copy.AddComponent<BgStarManager>();
    // No frame has run since the component was added, so the duplicate is turned away at that
    // moment.
    EXPECT_TRUE(copy.IsDestroyed()) << "a live kept object of its name is there now";
}

}  // namespace

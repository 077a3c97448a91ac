/*
 * Checks the camera's coordinate conversions, its projection and how the main camera is picked.
 * Points are sent from world to screen and back, and a ray through the same pixel must hit them.
 * Clip-space results are compared with hand-computed values, and the last test follows
 * Camera::Main() through tagging, deactivation and destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/media/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Cameras : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
    }
};

TEST_F(Cameras, ScreenPointsAndWorldPointsRoundTrip) {
    for (bool ortho : {false, true}) {
        SceneObject& o = CreateObject("cam");
        o.transform().SetPosition({1, 5, -8});
        o.transform().SetEulerAngles({25, 10, 0});
        auto& cam = o.AddComponent<Camera>();
        cam.orthographic = ortho;
        cam.rect = {0.25f, 0.0f, 0.5f, 1.0f};
        // The rect is in fractions of the 540x960 screen: 0.5 * 540 = 270 wide. It begins at 0.25
        // * 540 = 135, so the centre pixel is 135 + 135 = 270 in full-screen coordinates.
        EXPECT_EQ(cam.PixelWidth(), 270);
        EXPECT_EQ(cam.PixelHeight(), 960);
        for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(2, -1, 3), glm::vec3(-1.5f, 2, 6)}) {
            glm::vec3 screen = cam.WorldToScreenPoint(world);
            glm::vec3 back = cam.ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f) << (ortho ? "ortho" : "perspective");
            Ray ray = cam.ScreenPointToRay({screen.x, screen.y});
            glm::vec3 toPoint = world - ray.origin;
            // The cross product of two unit vectors has the sine of their angle as its length, so
            // zero means parallel.
            EXPECT_NEAR(glm::length(glm::cross(glm::normalize(toPoint), ray.direction)), 0.0f, 1e-4f)
                << "the ray passes through the point";
            // Opposite vectors are parallel too, so the sign of the dot product shows that the
            // point lies ahead.
            EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f);
        }
        // The viewport's centre pixel looks straight down the camera's forward axis.
        Ray centre = cam.ScreenPointToRay({270.0f, 480.0f});
        EXPECT_NEAR(glm::dot(centre.direction, o.transform().Forward()), 1.0f, 1e-5f);
        Destroy(&o);
        // Destruction takes effect during a frame, so the first camera is gone before the
        // orthographic pass.
        Frames(1);
    }
}

TEST_F(Cameras, ProjectionMapsTheViewIntoClipSpace) {
    SceneObject& o = CreateObject("cam");
    auto& cam = o.AddComponent<Camera>();
    cam.fieldOfView = 90.0f;
    glm::vec4 clip = cam.ProjectionMatrix() * cam.ViewMatrix() * glm::vec4(0, 0, 10, 1);
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
    EXPECT_GT(clip.z / clip.w, -1.0f);
    EXPECT_LT(clip.z / clip.w, 1.0f);
    // At 90 degrees the top edge of the view is at 45 degrees up.
    glm::vec4 top = cam.ProjectionMatrix() * cam.ViewMatrix() * glm::vec4(0, 10, 10, 1);
    EXPECT_NEAR(top.y / top.w, 1.0f, 1e-5f);
    glm::vec4 behind = cam.ProjectionMatrix() * cam.ViewMatrix() * glm::vec4(0, 0, -10, 1);
    // A negative w marks a point behind the camera.
    EXPECT_LT(behind.w, 0.0f);
}

TEST_F(Cameras, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(), nullptr);
    SceneObject& a = CreateObject("a");
    auto& ca = a.AddComponent<Camera>();
    SceneObject& b = CreateObject("b");
    auto& cb = b.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &ca);
    b.tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), &cb);
    b.SetActive(false);
    EXPECT_EQ(Camera::Main(), &ca);
    b.SetActive(true);
    Destroy(&b);
    EXPECT_EQ(Camera::Main(), &ca) << "a camera being destroyed no longer counts";
    Frames(1);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

}  // namespace

#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/ScenePass.h"

#include <memory>
#include <string>
#include <vector>

#include "OffscreenGl.h"
#include "engine/core/Input.h"
#include "engine/desktop/Renderer.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"

namespace {

using namespace engine;
using namespace engine::desktop;

// A camera at the origin looking along +z (60 degrees high) over a black background, on the 64 x 48 window.
class ScenePassTest : public OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        std::string error;
        ASSERT_TRUE(renderer.Init(&error)) << error;
        pass = new ScenePass();
        renderer.AddPass(Renderer::kScenePass, "scene", std::unique_ptr<RenderPass>(pass));
        renderer.SetClearColorSource(ScenePass::MainCameraBackground);
        Screen::SetSize(kWidth, kHeight);
        auto& o = CreateObject("Camera");
        o.tag = "MainCamera";
        camera = &o.AddComponent<Camera>();
        camera->backgroundColor = Color::Black();
    }
    void TearDown() override {
        renderer.Shutdown();
        Screen::SetSize(540, 960);
        OffscreenGlTest::TearDown();
    }
    // An unlit box, so its pixels are exactly its colour.
    SceneObject& Box(const char* name, glm::vec3 position, glm::vec3 size, glm::vec4 color) {
        auto& o = CreateObject(name);
        o.AddComponent<MeshFilter>(MeshBuilder::Box(size));
        auto material = std::make_shared<Material>(name, Color(color));
        material->unlit = true;
        o.AddComponent<MeshRenderer>(material);
        o.transform().SetPosition(position);
        return o;
    }
    glm::ivec4 Draw(int x, int y) {
        renderer.RenderFrame(kWidth, kHeight);
        return Pixel(x, y);
    }

    Renderer renderer;
    ScenePass* pass = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ScenePassTest, OpaqueMeshesHideWhatIsBehindThemAndSeeThroughOnesBlendFarthestFirst) {
    Box("Far", {0, 0, 20}, {40, 40, 1}, {0, 1, 0, 1});
    Box("Near", {0, 0, 10}, {4, 4, 1}, {1, 0, 0, 1});
    // Added nearest first, so only sorting puts them in the right order.
    Box("Blue glass", {0, 0, 4}, {1, 1, 0.1f}, {0, 0, 1, 0.5f});
    Box("Green glass", {0, 0, 6}, {1, 1, 0.1f}, {0, 1, 0, 0.5f});
    Box("Hidden glass", {0, 0, 15}, {8, 8, 0.1f}, {1, 1, 1, 0.5f});

    EXPECT_TRUE(Near(Draw(8, 24), {0, 255, 0, 255})) << testing::PrintToString(Pixel(8, 24));
    // Red, then green over it, then blue over both: (0.25, 0.25, 0.5).
    EXPECT_TRUE(Near(Pixel(32, 24), {64, 64, 128, 255}, 3)) << testing::PrintToString(Pixel(32, 24));
    // Beside the panes the opaque red shows, untouched by the glass behind it.
    EXPECT_TRUE(Near(Pixel(32, 30), {255, 0, 0, 255})) << testing::PrintToString(Pixel(32, 30));
    EXPECT_EQ(pass->LastStats().opaqueMeshes, 2);
    EXPECT_EQ(pass->LastStats().transparentMeshes, 3);
}

TEST_F(ScenePassTest, TheMainCameraClearsToItsColourSeesOnlyItsLayersAndProjectsOrthographically) {
    camera->backgroundColor = Color(0, 0, 1, 1);
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;  // ten units from bottom to top
    auto& hidden = Box("Other layer", {0, 0, 4}, {20, 20, 1}, {1, 1, 1, 1});
    hidden.layer = 3;
    camera->cullingMask = ~(1u << 3);
    Box("Half height", {0, 0, 10}, {2, 5, 1}, {1, 0, 0, 1});

    EXPECT_TRUE(Near(Draw(2, 2), {0, 0, 255, 255})) << testing::PrintToString(Pixel(2, 2));
    EXPECT_TRUE(Near(Pixel(32, 14), {255, 0, 0, 255})) << testing::PrintToString(Pixel(32, 14));
    EXPECT_TRUE(Near(Pixel(32, 33), {255, 0, 0, 255})) << testing::PrintToString(Pixel(32, 33));
    EXPECT_TRUE(Near(Pixel(32, 10), {0, 0, 255, 255})) << testing::PrintToString(Pixel(32, 10));
    EXPECT_TRUE(Near(Pixel(32, 38), {0, 0, 255, 255})) << testing::PrintToString(Pixel(32, 38));

    // With no camera there is nothing to see and the set clear colour stays.
    camera->SetEnabled(false);
    renderer.SetClearColor({0, 0, 0, 1});
    EXPECT_TRUE(Near(Draw(32, 24), {0, 0, 0, 255}));
    EXPECT_EQ(pass->LastStats().cameras, 0);
}

TEST_F(ScenePassTest, SpritesByOrderTextMeshesInTheirColourAndParticlesDrawInTheScene) {
    // A white sprite in front and a red one behind it with the higher order: the red one is on top.
    auto& front = CreateObject("Front");
    auto& white = front.AddComponent<ui::SpriteRenderer>();
    white.sprite = "Qarv/Images/Ui/Panel";
    white.size = {3, 3};
    front.transform().SetPosition({-2, 0, 8});
    auto& back = CreateObject("Back");
    auto& red = back.AddComponent<ui::SpriteRenderer>();
    red.sprite = "Qarv/Images/Ui/Panel";
    red.color = {1, 0, 0, 1};
    red.size = {3, 3};
    red.sortingOrder = 1;
    back.transform().SetPosition({-2, 0, 9});

    // A text in green on the right.
    auto& sign = CreateObject("Sign");
    auto& text = sign.AddComponent<ui::TextMesh>();
    text.text = "<color=#00ff00>III</color>";
    text.fontSize = 40;
    text.characterSize = 1.0f;
    text.anchor = ui::TextAnchor::MiddleCenter;
    sign.transform().SetPosition({2.5f, 0, 8});

    // One big particle at the top.
    auto& fountain = CreateObject("Fountain");
    fountain.transform().SetPosition({0, 3, 8});
    auto& particles = fountain.AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    particles.shape = ParticleShape::Point;
    particles.startSpeed = 0;
    particles.startSize = 2.0f;
    particles.startColor = Color(1, 1, 0, 1);
    particles.Emit(1);

    renderer.RenderFrame(kWidth, kHeight);
    // The sprite sits left of the centre: x -2 of 4.6 half-widths at z 8.
    glm::ivec4 sprite = Pixel(19, 24);
    EXPECT_GT(sprite.r, 200);
    EXPECT_LT(sprite.g, 30);
    int green = 0;
    for (int y = 16; y < 32; ++y)
        for (int x = 40; x < 64; ++x)
            if (Pixel(x, y).g > 150 && Pixel(x, y).r < 60) ++green;
    EXPECT_GT(green, 10) << "the text mesh's green ink";
    glm::ivec4 dot = Pixel(32, 40);  // y 3 at z 8 is 3 / 4.62 of the half height up
    EXPECT_GT(dot.r, 200);
    EXPECT_GT(dot.g, 200);
    EXPECT_LT(dot.b, 60);
    EXPECT_EQ(pass->LastStats().sprites, 2);
    EXPECT_EQ(pass->LastStats().textMeshes, 1);
    EXPECT_EQ(pass->LastStats().particleSystems, 1);
}

}  // namespace
#endif

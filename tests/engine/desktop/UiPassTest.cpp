#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/UiPass.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenGl.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/FrameSnapshot.h"
#include "engine/desktop/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace {

using namespace engine;
using namespace engine::desktop;

// The canvas at one pixel per unit on the 64 x 48 test window, cleared to black.
class UiPassTest : public OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        std::string error;
        ASSERT_TRUE(renderer.Init(&error)) << error;
        renderer.SetClearColor({0, 0, 0, 1});
        pass = new UiPass();
        renderer.AddPass(Renderer::kUiPass, "ui", std::unique_ptr<RenderPass>(pass));
        Screen::SetSize(kWidth, kHeight);
        auto& canvas = CreateObject("Canvas").AddComponent<ui::Canvas>();
        canvas.scaleMode = ui::CanvasScaleMode::ConstantPixelSize;
        root = &canvas.gameObject();
    }
    void TearDown() override {
        renderer.Shutdown();
        Screen::SetSize(540, 960);
        OffscreenGlTest::TearDown();
    }
    // An element spanning the given fractions of its parent.
    SceneObject& Element(SceneObject& parent, const char* name, glm::vec2 min, glm::vec2 max) {
        auto& o = CreateObject(name, &parent);
        auto& r = o.AddComponent<ui::RectTransform>();
        r.SetAnchors(min, max);
        r.sizeDelta = {0, 0};
        r.SetAnchoredPosition({0, 0});
        return o;
    }
    ui::Image& Picture(SceneObject& parent, const char* name, glm::vec2 min, glm::vec2 max, glm::vec4 color) {
        auto& image = Element(parent, name, min, max).AddComponent<ui::Image>();
        image.color = color;
        return image;
    }
    // Every pixel of the frame, bottom row first.
    std::vector<glm::ivec4> Frame() {
        renderer.RenderFrame(kWidth, kHeight);
        std::vector<unsigned char> bytes(kWidth * kHeight * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        std::vector<glm::ivec4> out;
        for (size_t i = 0; i < bytes.size(); i += 4)
            out.emplace_back(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
        return out;
    }
    static glm::ivec4 At(const std::vector<glm::ivec4>& f, int x, int y) { return f[y * kWidth + x]; }
    // The bounds (min x, min y, max x, max y) of the pixels `pick` accepts; min above max when there are none.
    template <class Pick>
    static glm::ivec4 Bounds(const std::vector<glm::ivec4>& f, Pick pick) {
        glm::ivec4 b(kWidth, kHeight, -1, -1);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pick(At(f, x, y))) b = {std::min(b.x, x), std::min(b.y, y), std::max(b.z, x), std::max(b.w, y)};
        return b;
    }

    Renderer renderer;
    UiPass* pass = nullptr;
    SceneObject* root = nullptr;
};

TEST_F(UiPassTest, ImagesDrawTheirColourAndFillInsideTheirMaskWhetherOrNotTheyTakeInput) {
    // Bottom band: red, filled half from the left.
    Picture(*root, "Fill", {0, 0}, {1, 0.33f}, {1, 0, 0, 1}).fillAmount = 0.5f;
    // Middle band: a blue image across the whole width inside a mask over the left half.
    auto& mask = Element(*root, "Mask", {0, 0.34f}, {0.5f, 0.66f});
    mask.AddComponent<ui::RectMask>();
    Picture(mask, "Wide", {0, 0}, {2, 1}, {0, 0, 1, 1});
    // Top band: half-transparent green that takes no pointer input, and a fully transparent white over its right.
    Picture(*root, "Ghost", {0, 0.67f}, {1, 1}, {0, 1, 0, 0.5f}).raycastTarget = false;
    Picture(*root, "Invisible", {0.5f, 0.67f}, {1, 1}, {1, 1, 1, 0});

    auto f = Frame();
    EXPECT_TRUE(Near(At(f, 10, 8), {255, 0, 0, 255})) << testing::PrintToString(At(f, 10, 8));
    EXPECT_TRUE(Near(At(f, 50, 8), {0, 0, 0, 255})) << testing::PrintToString(At(f, 50, 8));
    EXPECT_TRUE(Near(At(f, 16, 24), {0, 0, 255, 255})) << testing::PrintToString(At(f, 16, 24));
    EXPECT_TRUE(Near(At(f, 48, 24), {0, 0, 0, 255})) << testing::PrintToString(At(f, 48, 24));
    EXPECT_TRUE(Near(At(f, 10, 40), {0, 128, 0, 255})) << testing::PrintToString(At(f, 10, 40));
    EXPECT_TRUE(Near(At(f, 54, 40), {0, 128, 0, 255})) << testing::PrintToString(At(f, 54, 40));
    // One draw for the unclipped white-textured images, one for the clipped, one more after it.
    EXPECT_EQ(pass->LastStats().images, 3);
    EXPECT_EQ(pass->LastStats().draws, 3);
}

// A plain opaque image over the whole frame, a loading screen's backdrop, hides everything under it: the canvas'
// earlier items and the passes before the canvas are not drawn. A see-through, partly filled or sprite-drawn
// one hides nothing.
TEST_F(UiPassTest, APlainOpaqueImageOverTheWholeFrameHidesWhatIsUnderIt) {
    int sceneDraws = 0;
    renderer.AddPass(Renderer::kScenePass, "scene", [&](RenderContext&) { ++sceneDraws; });
    Picture(*root, "Under", {0, 0}, {1, 0.9f}, {1, 0, 0, 1});
    auto& backdrop = Picture(*root, "Backdrop", {-0.1f, -0.1f}, {1.1f, 1.1f}, {0, 0, 1, 1});
    Picture(*root, "Over", {0, 0}, {0.5f, 0.5f}, {0, 1, 0, 1});

    auto f = Frame();
    EXPECT_EQ(sceneDraws, 0);
    EXPECT_EQ(pass->LastStats().hidden, 1);
    EXPECT_EQ(pass->LastStats().images, 2);
    EXPECT_TRUE(Near(At(f, 48, 40), {0, 0, 255, 255})) << testing::PrintToString(At(f, 48, 40));
    EXPECT_TRUE(Near(At(f, 10, 8), {0, 255, 0, 255})) << testing::PrintToString(At(f, 10, 8));

    struct Case {
        const char* what;
        std::function<void(ui::Image&)> change;
    };
    const Case cases[] = {
        {"see-through", [](ui::Image& i) { i.color.a = 0.9f; }},
        {"partly filled", [](ui::Image& i) { i.fillAmount = 0.99f; }},
        {"drawn with a sprite", [](ui::Image& i) { i.sprite = "Qarv/Images/Btn/Play"; }},
        {"short of the frame",
         [](ui::Image& i) {
             i.gameObject().GetComponent<ui::RectTransform>()->anchorMax = {0.99f, 1.1f};
         }},
    };
    for (const auto& c : cases) {
        backdrop.color = {0, 0, 1, 1};
        backdrop.fillAmount = 1.0f;
        backdrop.sprite.clear();
        backdrop.gameObject().GetComponent<ui::RectTransform>()->anchorMax = {1.1f, 1.1f};
        c.change(backdrop);
        sceneDraws = 0;
        Frame();
        EXPECT_EQ(sceneDraws, 1) << c.what;
        EXPECT_EQ(pass->LastStats().hidden, 0) << c.what;
    }
}

TEST_F(UiPassTest, LabelsDrawEachRunInItsColourWhereTheirAnchorPutsThem) {
    auto& label = Element(*root, "Label", {0, 0}, {1, 1}).AddComponent<ui::TextLabel>();
    label.text = "<color=#ff0000>II</color><color=#0000ff>II</color>";
    label.fontSize = 24;
    label.alignment = ui::TextAnchor::MiddleCenter;

    auto f = Frame();
    auto red = Bounds(f, [](glm::ivec4 p) { return p.r > 160 && p.g < 60 && p.b < 60; });
    auto blue = Bounds(f, [](glm::ivec4 p) { return p.b > 160 && p.r < 60 && p.g < 60; });
    ASSERT_LE(red.x, red.z) << "no red ink";
    ASSERT_LE(blue.x, blue.z) << "no blue ink";
    EXPECT_LT(red.z, blue.x);  // the red run comes first, and the runs do not overlap
    int middle = (red.x + blue.z) / 2;
    EXPECT_NEAR(middle, kWidth / 2, 3);
    EXPECT_NEAR((red.y + red.w) / 2, kHeight / 2, 4);

    // Upper-left, in white at half alpha: the ink moves to the corner and is half as bright.
    label.text = "II";
    label.color = {1, 1, 1, 0.5f};
    label.alignment = ui::TextAnchor::UpperLeft;
    f = Frame();
    auto ink = Bounds(f, [](glm::ivec4 p) { return p.r > 40; });
    ASSERT_LE(ink.x, ink.z) << "no ink";
    EXPECT_LT(ink.x, 6);
    EXPECT_GT(ink.w, kHeight - 8);
    EXPECT_LT(ink.y, kHeight / 2 + 4);
    int brightest = 0;
    for (auto p : f) brightest = std::max(brightest, p.r);
    EXPECT_NEAR(brightest, 128, 6);
    EXPECT_EQ(renderer.Text().Size(), 1u);  // "II" once in white; runs, fades and colours share it
}

TEST(LabelPixelSize, RoundsDownSoATextNeverDrawsLargerThanItsRectangleWasLaidOutFor) {
    struct Case {
        int fontSize;
        float scale;
        int pixels;
    };
    // 100 x 0.53f is 52.999996 in floats: a hair under is the whole number still.
    for (auto c : {Case{28, 0.5f, 14}, Case{28, 0.375f, 10}, Case{28, 0.28125f, 7}, Case{100, 0.53f, 53},
                   Case{10, 0.3f, 3}, Case{1, 0.1f, 1}, Case{100000, 100.0f, FontLibrary::kMaxPixelSize}})
        EXPECT_EQ(LabelPixelSize(c.fontSize, c.scale), c.pixels) << c.fontSize << " at " << c.scale;
}

TEST_F(UiPassTest, UnknownSpritesDrawAsTintedRoundedRectanglesLoggedOncePerPath) {
    log::ScopedLogCapture log;
    auto& unknown = Picture(*root, "Unknown", {0, 0}, {0.5f, 1}, {1, 0.5f, 0, 1});
    unknown.sprite = "Qarv/Images/Btn/NoSuchSprite";
    auto& round = Picture(*root, "Round", {0.5f, 0.25f}, {1, 0.75f}, {1, 1, 1, 1});
    round.sprite = "Qarv/Images/Btn/Round";
    round.preserveAspect = true;

    std::vector<glm::ivec4> f;
    for (int i = 0; i < 3; ++i) f = Frame();
    EXPECT_EQ(log.Count("no sprite art for 'Qarv/Images/Btn/NoSuchSprite'"), 1);
    EXPECT_EQ(log.Count("no sprite art"), 1);
    EXPECT_TRUE(Near(At(f, 16, 24), {255, 128, 0, 255}, 3)) << testing::PrintToString(At(f, 16, 24));
    EXPECT_TRUE(Near(At(f, 0, 0), {0, 0, 0, 255})) << "the corner is rounded off";
    glm::ivec4 centre = At(f, 48, 24);
    EXPECT_GT(centre.r, 180);
    EXPECT_TRUE(Near(At(f, 34, 24), {0, 0, 0, 255})) << "kept to its round shape";
    EXPECT_EQ(renderer.Sprites().Size(), 2u);
    EXPECT_EQ(renderer.Sprites().FallbackCount(), 1u);
}

TEST_F(UiPassTest, AScreenSnapshotShowsTheFrameUprightAsASpriteUntilReleased) {
    // A frame with red above green, read back.
    auto& top = Picture(*root, "Top", {0, 0.5f}, {1, 1}, {1, 0, 0, 1});
    auto& bottom = Picture(*root, "Bottom", {0, 0}, {1, 0.5f}, {0, 1, 0, 1});
    renderer.RenderFrame(kWidth, kHeight);
    FrameSnapshot snapshots(renderer.Sprites());
    auto name = snapshots.Capture(kWidth, kHeight);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->rfind("ScreenSnapshot#", 0), 0u);

    // Shown squeezed into the left half of a black frame: still red above green.
    top.SetEnabled(false);
    bottom.SetEnabled(false);
    log::ScopedLogCapture log;
    Picture(*root, "Shown", {0, 0}, {0.5f, 1}, {1, 1, 1, 1}).sprite = *name;
    auto f = Frame();
    EXPECT_TRUE(Near(At(f, 16, 40), {255, 0, 0, 255})) << testing::PrintToString(At(f, 16, 40));
    EXPECT_TRUE(Near(At(f, 16, 8), {0, 255, 0, 255})) << testing::PrintToString(At(f, 16, 8));
    EXPECT_TRUE(Near(At(f, 48, 40), {0, 0, 0, 255})) << testing::PrintToString(At(f, 48, 40));
    EXPECT_FALSE(log.Contains("no sprite art"));

    snapshots.Release(*name);
    snapshots.Release("Qarv/Images/Btn/Play");  // not a snapshot: left alone
    EXPECT_FALSE(renderer.Sprites().Has(*name));
}

}  // namespace
#endif

/*
 * Exercises Renderer, its screen captures and its label texture cache mostly on a real offscreen
 * GL context, and judges the results by pixels read back, files written and lines logged.
 * RendererTest starts a new Renderer for each test on the window its suite shares, while
 * ScreenCaptureTest uses that window without one. The tests on plain TEST need no context, since
 * they check only bookkeeping or a choice made from a name.
 */
#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/Renderer.h"

#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "OffscreenGl.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using namespace engine::desktop;

class RendererTest : public OffscreenGlTest {
protected:
    // The base goes first because Init needs the open window and its current GL context.
    void SetUp() override {
        OffscreenGlTest::SetUp();
        std::string error;
        ASSERT_TRUE(renderer.Init(&error)) << error;
    }
    void TearDown() override {
        // The context is still alive here, as the window is closed only after the whole suite.
        // Passes added by a test hold references to locals of its body, which are gone by now, so
        // no frame may be rendered from here on.
        renderer.Shutdown();
        OffscreenGlTest::TearDown();
    }
    Renderer renderer;
};

TEST_F(RendererTest, PassesRunInOrderOnTheClearedFrameEachFromTheBaselineState) {
    std::vector<std::string> calls;
    // Added before the scene pass on purpose: the pass group decides the order first, and the
    // order of adding counts only within a group, as "ui" and "ui after" show.
    renderer.AddPass(Renderer::kUiPass, "ui", [&](RenderContext& c) {
        calls.push_back("ui");
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));  // the scene pass's state did not leak
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_EQ(c.width, kWidth);
        EXPECT_EQ(c.height, kHeight);
        EXPECT_TRUE(c.ui && c.flatLit && c.white && c.text);
    });
    renderer.AddPass(Renderer::kScenePass, "scene", [&](RenderContext&) {
        calls.push_back("scene");
        glEnable(GL_DEPTH_TEST);
    });
    int overlay = renderer.AddPass(Renderer::kUiPass, "ui after", [&](RenderContext&) { calls.push_back("ui after"); });
    EXPECT_EQ(renderer.PassNames(), (std::vector<std::string>{"scene", "ui", "ui after"}));

    renderer.SetClearColorSource([] { return std::optional<glm::vec4>(glm::vec4(0, 1, 0, 1)); });
    renderer.RenderFrame(kWidth, kHeight);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "ui", "ui after"}));
    EXPECT_TRUE(Near(Pixel(5, 5), {0, 255, 0, 255}));

    // The id works once; a second removal finds nothing and says so.
    EXPECT_TRUE(renderer.RemovePass(overlay));
    EXPECT_FALSE(renderer.RemovePass(overlay));
    calls.clear();
    renderer.SetClearColorSource([] { return std::optional<glm::vec4>(); });  // no camera: the set colour
    renderer.SetClearColor({1, 0, 0, 1});
    renderer.RenderFrame(kWidth, kHeight);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "ui"}));
    EXPECT_TRUE(Near(Pixel(5, 5), {255, 0, 0, 255}));
}

// Only the 3D scene is multisampled: its passes draw into a framebuffer of their own, resolved into the window's
// before the canvas draws there at one sample a pixel.
TEST_F(RendererTest, MultisamplingCoversTheScenePassesAndTheCanvasDrawsOnTheResolvedFrame) {
    // No framebuffer binding is -1, so a uiTarget of 0 later proves that the canvas pass ran and
    // wrote it.
    GLint sceneTarget = -1, uiTarget = -1;
    renderer.AddPass(Renderer::kScenePass, "scene",
                     [&](RenderContext&) { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &sceneTarget); });
    renderer.AddPass(Renderer::kUiPass, "ui", [&](RenderContext&) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &uiTarget);
        EXPECT_TRUE(Near(Pixel(5, 5), {0, 0, 255, 255})) << "the scene's frame is resolved before the canvas";
    });
    renderer.SetClearColor({0, 0, 1, 1});
    renderer.SetSceneSamples(4);
    ASSERT_EQ(renderer.SceneSamples(), 4);
    renderer.RenderFrame(kWidth, kHeight);
    EXPECT_NE(sceneTarget, 0);
    EXPECT_EQ(uiTarget, 0);
    EXPECT_TRUE(Near(Pixel(5, 5), {0, 0, 255, 255}));

    renderer.SetSceneSamples(0);
    // The same passes run again and overwrite both targets, so sceneTarget changes from a
    // framebuffer of its own to 0, the window's.
    renderer.RenderFrame(kWidth, kHeight);
    EXPECT_EQ(sceneTarget, 0) << "without multisampling the scene draws into the window";
}

TEST(SceneMultisampleSetting, AutoTakesFourOnAGraphicsCardAndNoneOnASoftwareRenderer) {
    struct Case {
        int setting;
        const char* renderer;
        int samples;
    };
    const char* software = "llvmpipe (LLVM 15.0.6, 256 bits)";
    // This card's name contains "LLVM" as well, so looking for that word alone would take it for a
    // software renderer.
    const char* card = "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)";
    // Only the automatic setting looks at the name: an explicit 2 stands even on llvmpipe.
    // Negative values other than kAuto count as none, so -7 gives 0. The first element names its
    // type, from which the list takes the type of the rest.
    for (auto c : {Case{SceneMultisample::kAuto, software, 0},
                   {SceneMultisample::kAuto, card, 4},
                   {SceneMultisample::kAuto, "softpipe", 0},
                   {2, software, 2},
                   {8, card, 8},
                   {0, card, 0},
                   {-7, card, 0}})
        EXPECT_EQ(SceneMultisample::Resolve(c.setting, c.renderer), c.samples) << c.setting << " on " << c.renderer;
}

TEST_F(RendererTest, APassThatMisusesGlIsReportedOnceByName) {
    // 0xFFFF is no GL capability, so glEnable raises GL_INVALID_ENUM, 0x500. The pass does so in
    // both frames, yet one log line is expected, and the error must have been taken off GL's queue
    // by the end.
    renderer.AddPass(Renderer::kScenePass, "clumsy", [](RenderContext&) { glEnable(0xFFFF); });
    engine::log::ScopedLogCapture log;
    renderer.RenderFrame(kWidth, kHeight);
    renderer.RenderFrame(kWidth, kHeight);
    EXPECT_EQ(log.Count("render pass 'clumsy' left GL error 0x500"), 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RendererTest, AttachedItDrawsEveryEngineFrameAndServesCapturesAfterIt) {
    TempDir dir;
    engine::Screen::SetSize(kWidth, kHeight);
    std::vector<std::uint64_t> frames;
    renderer.AddPass(Renderer::kUiPass, "count", [&](RenderContext& c) { frames.push_back(c.frame); });
    renderer.SetClearColor({0, 0, 1, 1});
    renderer.Capture().RequestAtFrame(2, dir / "second.png");
    renderer.Attach(E());
    Frames(3);
    renderer.Detach();
    // This fourth frame runs after Detach, so it must not show up in the recorded list.
    Frames(1);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3}));
    ASSERT_EQ(renderer.Capture().Written().size(), 1u);
    SDL_Surface* picture = IMG_Load((dir / "second.png").c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, kWidth);
    EXPECT_EQ(picture->h, kHeight);
    SDL_FreeSurface(picture);
}

// The top half red and the bottom half blue, with a see-through alpha left in the framebuffer.
void DrawHalves() {
    // The scissor box limits glClear. GL counts rows from the bottom, so the box starting at row
    // 24 of 48 is the upper half.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, OffscreenGlTest::kHeight / 2, OffscreenGlTest::kWidth, OffscreenGlTest::kHeight / 2);
    glClearColor(1, 0, 0, 0.2f);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, 0, OffscreenGlTest::kWidth, OffscreenGlTest::kHeight / 2);
    glClearColor(0, 0, 1, 0.2f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The context is shared by the suite; left on, the scissor would confine later clears to the
    // lower half.
    glDisable(GL_SCISSOR_TEST);
}

glm::ivec4 PictureAt(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b, a;
    Uint32 px = 0;
    // Rows are pitch bytes apart, which may be more than the width needs. Only the pixel's own
    // bytes are copied into the zeroed px, so 3-byte and 4-byte formats both work on a
    // little-endian machine. SDL_GetRGBA reports alpha 255 for a format without alpha.
    std::memcpy(&px, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

TEST(ScreenCaptureOrder, RequestsAreServedAtTheirFrameOrLateNeverEarly) {
    // No drawing needed to check the bookkeeping: a zero-sized frame cannot be read and counts as failed.
    engine::log::ScopedLogCapture log;
    ScreenCapture capture;
    // Asked for out of order, so serving must go by frame number and not by the order of requests.
    // The log names frame 4, where the late request was served, not the frame 3 it asked for.
    capture.RequestAtFrame(5, "/nonexistent/a.png");
    capture.RequestAtFrame(3, "/nonexistent/b.png");
    capture.AfterRender(2, 0, 0);
    EXPECT_EQ(capture.PendingCount(), 2u);
    capture.AfterRender(4, 0, 0);  // frame 3 was skipped: served late
    EXPECT_EQ(capture.PendingCount(), 1u);
    EXPECT_EQ(capture.Failed().size(), 1u);
    EXPECT_TRUE(log.Contains("screen capture of frame 4 to '/nonexistent/b.png' failed"));
}

class ScreenCaptureTest : public OffscreenGlTest {};

TEST_F(ScreenCaptureTest, TheFrameIsWrittenUprightAndOpaque) {
    TempDir dir;
    DrawHalves();
    ScreenCapture capture;
    capture.RequestNextFrame(dir / "shot.png");
    capture.RequestAtFrame(9, dir / "later.png");
    // The next-frame request is served at whatever frame comes first, here 7, while the one for
    // frame 9 keeps waiting.
    capture.AfterRender(7, kWidth, kHeight);
    EXPECT_EQ(capture.Written(), (std::vector<std::filesystem::path>{dir / "shot.png"}));
    EXPECT_EQ(capture.PendingCount(), 1u);

    SDL_Surface* picture = IMG_Load((dir / "shot.png").c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, kWidth);
    EXPECT_EQ(picture->h, kHeight);
    // glReadPixels delivers the bottom row first and a picture file starts at the top, so without
    // a flip these two colours would be swapped. Alpha must be 255 although the framebuffer holds
    // about 0.2.
    EXPECT_EQ(PictureAt(picture, 3, 0), glm::ivec4(255, 0, 0, 255));            // top row red
    EXPECT_EQ(PictureAt(picture, 3, kHeight - 1), glm::ivec4(0, 0, 255, 255));  // bottom row blue
    SDL_FreeSurface(picture);
    // Nothing is left beside the picture: it was written to a temporary name and renamed.
    int files = 0;
    for ([[maybe_unused]] auto& f : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(ScreenCaptureTest, AnUnwritablePathIsLoggedAndListedAsFailed) {
    engine::log::ScopedLogCapture log;
    ScreenCapture capture;
    // The frame has a real size and can be read, unlike the zero-sized one above, so the failure
    // comes from writing the file.
    capture.RequestNextFrame("/nonexistent/folder/shot.png");
    capture.AfterRender(1, kWidth, kHeight);
    EXPECT_EQ(capture.Failed().size(), 1u);
    EXPECT_TRUE(capture.Written().empty());
    EXPECT_TRUE(log.Contains("screen capture of frame 1 to '/nonexistent/folder/shot.png' failed"));
}

TEST_F(RendererTest, LabelTexturesAreCachedByTextSizeAndColour) {
    // Room for two entries. The cache uses the renderer's rasterizer, and as a local it is gone
    // before TearDown shuts the renderer down.
    TextTextureCache cache(renderer.Text().Rasterizer(), 2);
    auto a = cache.Get("Level 7", 24, {1, 1, 1, 1});
    ASSERT_TRUE(a);
    EXPECT_GT(a->width, 0);
    EXPECT_EQ(a->texture.Width(), a->width);
    EXPECT_EQ(cache.Get("Level 7", 24, {1, 1, 1, 1}), a);
    EXPECT_NE(cache.Get("Level 7", 24, {1, 0, 0, 1}), a);  // another colour
    EXPECT_EQ(cache.Size(), 2u);
    auto bigger = cache.Get("Level 7", 48, {1, 1, 1, 1});  // a third entry: the oldest goes
    ASSERT_TRUE(bigger);
    EXPECT_GT(bigger->height, a->height);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_TRUE(a->texture.IsValid());  // still held here, so still usable
    // The white 24 entry was dropped for the larger one, so it is made anew. Because a still holds
    // the old label, the new one cannot reuse its address, and the comparison is meaningful.
    EXPECT_NE(cache.Get("Level 7", 24, {1, 1, 1, 1}), a);
    EXPECT_EQ(cache.Get("", 24, {1, 1, 1, 1}), nullptr);
}

}  // namespace
#endif

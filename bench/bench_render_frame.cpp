// Frames of the desktop renderer offscreen at 1280 x 720 (SDL's offscreen driver, Mesa's software OpenGL): the
// 3D gallery (meshes, see-through glass, sprites, a text mesh, particles, a trail, a caption) and the canvas
// gallery (every sprite, fills, rich and wrapped text, a clipped list). Each frame is split into the engine's step
// (logic, physics and tweens) and the drawing (the render passes up to a finished frame). Run by hand; software
// rendering makes the numbers a floor, not what a GPU gives.
#include <benchmark/benchmark.h>

#ifdef TAVIK_HAS_DESKTOP
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/desktop/DesktopGallery.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/ScenePass.h"
#include "engine/desktop/UiPass.h"

namespace {

using Clock = std::chrono::steady_clock;

void RenderScene(benchmark::State& state, const char* scene) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::desktop::DesktopWindow window;
    engine::desktop::WindowConfig config;
    config.width = 1280;
    config.height = 720;
    config.vsync = false;
    std::string error;
    if (!window.Open(config, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto size = window.DrawableSize();
    engine::desktop::Renderer renderer;
    if (!renderer.Init(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer.AddPass(engine::desktop::Renderer::kScenePass, "scene", std::make_unique<engine::desktop::ScenePass>());
    renderer.AddPass(engine::desktop::Renderer::kUiPass, "ui", std::make_unique<engine::desktop::UiPass>());
    renderer.SetClearColorSource(engine::desktop::ScenePass::MainCameraBackground);
    engine::Screen::SetSize(size.x, size.y);
    engine::desktop::RegisterDesktopGallery();
    auto& e = engine::Engine::Get();
    e.LoadSceneNow(scene);
    for (int i = 0; i < 30; ++i) {  // fill the caches and let the particles and trail build up
        e.Step(1.0f / 60.0f);
        renderer.RenderFrame(size.x, size.y);
    }
    glFinish();

    double stepSeconds = 0, drawSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        e.Step(1.0f / 60.0f);
        auto t1 = Clock::now();
        renderer.RenderFrame(size.x, size.y);
        glFinish();  // the frame is only drawn once the driver has finished it
        auto t2 = Clock::now();
        stepSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["step_ms"] = stepSeconds / frames * 1e3;
    state.counters["draw_ms"] = drawSeconds / frames * 1e3;
    state.counters["fps"] = frames / (stepSeconds + drawSeconds);
    engine::Engine::Reset();
    renderer.Shutdown();
    window.Close();
}

void BM_RenderSceneGallery(benchmark::State& state) { RenderScene(state, engine::desktop::kDesktopSceneGallery); }
void BM_RenderCanvasGallery(benchmark::State& state) { RenderScene(state, engine::desktop::kDesktopGalleryScene); }
BENCHMARK(BM_RenderSceneGallery)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderCanvasGallery)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
#endif

// Frames of the desktop renderer offscreen (SDL's offscreen driver, Mesa's software OpenGL). The main figure is a
// runner round in progress, the main scene with the course and its canvas, at the window's portrait 540 x 960 and
// at 1280 x 720, each frame split into the game's logic, its physics (the fixed steps' physics with their contact
// callbacks) and the drawing (the render passes up to a finished frame); with and without multisampling. The two
// test galleries (every 3D feature; every canvas feature) follow at 1280 x 720. Run by hand or through
// scripts/bench.sh; software rendering makes the numbers a floor, not what a GPU gives.
#include <benchmark/benchmark.h>

#ifdef TAVIK_HAS_DESKTOP
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "RunnerRound.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopGallery.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/ScenePass.h"
#include "engine/desktop/UiPass.h"
#include "engine/physics/Physics.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// CPU seconds of every thread of the process, the software rasterizer's included: steadier than the wall clock
// on a busy machine.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The physics' share of the engine's step: a fixed-step hook on each side of the physics world's own. The
// first is added before anything has asked for the physics world (which adds its hook when first asked for).
class PhysicsClock {
public:
    PhysicsClock() {
        auto& e = engine::Engine::Get();
        e.AddHook(engine::FramePhase::FixedStep, [this] {
            start_ = Clock::now();
            stepsAtStart_ = engine::Physics::StepCount();
        });
        engine::Physics::StepCount();
        e.AddHook(engine::FramePhase::FixedStep, [this] {
            seconds_ += Since(start_);
            ordered_ = ordered_ && engine::Physics::StepCount() == stepsAtStart_ + 1;
        });
    }
    // Seconds of physics since the last call.
    double Take() {
        double s = seconds_;
        seconds_ = 0;
        return s;
    }
    // False when the physics world's hook did not run between the two (the world was asked for too early).
    bool Ordered() const { return ordered_; }

private:
    Clock::time_point start_;
    std::uint64_t stepsAtStart_ = 0;
    double seconds_ = 0;
    bool ordered_ = true;
};

PhysicsClock& Physics() {
    static PhysicsClock clock;
    return clock;
}

// An offscreen window of the given size with the game's renderer and passes.
class Offscreen {
public:
    Offscreen(int width, int height, int samples) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::desktop::WindowConfig config;
        config.width = width;
        config.height = height;
        config.vsync = false;
        if (!window_.Open(config, &error_)) return;
        size_ = window_.DrawableSize();
        if (!renderer_.Init(&error_)) return;
        renderer_.SetSceneSamples(samples);
        renderer_.AddPass(engine::desktop::Renderer::kScenePass, "scene",
                          std::make_unique<engine::desktop::ScenePass>());
        renderer_.AddPass(engine::desktop::Renderer::kUiPass, "ui", std::make_unique<engine::desktop::UiPass>());
        renderer_.SetClearColorSource(engine::desktop::ScenePass::MainCameraBackground);
        engine::Screen::SetSize(size_.x, size_.y);
        ready_ = true;
    }
    ~Offscreen() {
        engine::Engine::Reset();
        renderer_.Shutdown();
        window_.Close();
    }
    bool Ready() const { return ready_; }
    const std::string& Error() const { return error_; }
    // Draws a frame and waits until the driver has finished it.
    void Draw() {
        renderer_.RenderFrame(size_.x, size_.y);
        glFinish();
    }

private:
    engine::desktop::DesktopWindow window_;
    engine::desktop::Renderer renderer_;
    glm::ivec2 size_{0};
    std::string error_;
    bool ready_ = false;
};

// Per-frame means in milliseconds, the frame rate, and the CPU of all threads per frame.
void Report(benchmark::State& state, double logic, double physics, double draw, double cpu) {
    double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / frames * 1e3;
    state.counters["logic_ms"] = logic / frames * 1e3;
    state.counters["physics_ms"] = physics / frames * 1e3;
    state.counters["draw_ms"] = draw / frames * 1e3;
    state.counters["fps"] = frames / (logic + physics + draw);
}

// Args: width, height, multisampling samples.
void BM_RenderRound(benchmark::State& state) {
    engine::log::SetEcho(false);
    PhysicsClock& physics = Physics();
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    auto script = bench::WinningScript();
    if (!script) {
        state.SkipWithError("the recorded script is missing or malformed");
        return;
    }
    Offscreen screen(width, height, static_cast<int>(state.range(2)));
    if (!screen.Ready()) {
        state.SkipWithError(screen.Error().c_str());
        return;
    }
    bench::RunnerRound round(*script, {width, height}, "tavik-bench-render");
    for (int i = 0; i < 10; ++i) screen.Draw();  // textures, label layouts and meshes reach the driver
    physics.Take();
    double logic = 0, physicsSeconds = 0, draw = 0, cpu = 0;
    for (auto _ : state) {
        if (!bench::RunnerRound::Running()) {
            state.PauseTiming();
            round.Load();
            physics.Take();
            state.ResumeTiming();
        }
        double cpu0 = ProcessCpuSeconds();
        auto t0 = Clock::now();
        round.Step();
        double step = Since(t0), inPhysics = physics.Take();
        auto t1 = Clock::now();
        screen.Draw();
        draw += Since(t1);
        cpu += ProcessCpuSeconds() - cpu0;
        physicsSeconds += inPhysics;
        logic += step - inPhysics;
    }
    if (!physics.Ordered()) state.SkipWithError("the physics world's hook ran outside the physics clock");
    Report(state, logic, physicsSeconds, draw, cpu);
}
BENCHMARK(BM_RenderRound)
    ->ArgNames({"w", "h", "msaa"})
    ->Args({540, 960, 0})
    ->Args({540, 960, 4})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 4})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void RenderGallery(benchmark::State& state, const char* scene) {
    Offscreen screen(1280, 720, static_cast<int>(state.range(0)));
    if (!screen.Ready()) {
        state.SkipWithError(screen.Error().c_str());
        return;
    }
    engine::desktop::RegisterDesktopGallery();
    auto& e = engine::Engine::Get();
    e.LoadSceneNow(scene);
    for (int i = 0; i < 30; ++i) {  // fill the caches and let the particles and trail build up
        e.Step(1.0f / 60.0f);
        screen.Draw();
    }
    double step = 0, draw = 0, cpu = 0;
    for (auto _ : state) {
        double cpu0 = ProcessCpuSeconds();
        auto t0 = Clock::now();
        e.Step(1.0f / 60.0f);
        auto t1 = Clock::now();
        screen.Draw();
        step += std::chrono::duration<double>(t1 - t0).count();
        draw += Since(t1);
        cpu += ProcessCpuSeconds() - cpu0;
    }
    Report(state, step, 0, draw, cpu);
}

void BM_RenderSceneGallery(benchmark::State& state) { RenderGallery(state, engine::desktop::kDesktopSceneGallery); }
void BM_RenderCanvasGallery(benchmark::State& state) { RenderGallery(state, engine::desktop::kDesktopGalleryScene); }
BENCHMARK(BM_RenderSceneGallery)->ArgName("msaa")->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RenderCanvasGallery)->ArgName("msaa")->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
#endif

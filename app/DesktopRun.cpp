// The desktop driver: the game in a window, stepped by the real frame time, until the window closes or the
// frame budget of --frames runs out.
#include "app/HeadlessRun.h"

#ifdef TAVIK_HAS_DESKTOP

#include <cstdio>
#include <memory>
#include <optional>

#include "app/InputScriptFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopGallery.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/desktop/ScenePass.h"
#include "engine/desktop/UiPass.h"

namespace {

// A stall (a dragged window, a breakpoint, a slow first frame) must not arrive as one huge step.
constexpr double kMaxFrameSeconds = 0.1;

}  // namespace

bool HasDesktop() { return true; }

void RegisterDesktopScenes() { engine::desktop::RegisterDesktopGallery(); }

int RunDesktop(const DriverOptions& options, const std::string& firstScene) {
    std::optional<engine::InputScriptPlayer> player;
    if (!options.inputFile.empty() && !LoadInputScript(options.inputFile, player)) return 2;

    auto& e = engine::Engine::Get();
    engine::desktop::DesktopSession session;
    std::string error;
    engine::desktop::WindowConfig window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.samples = options.msaa;
    if (!session.Open(e, window, &error)) {
        std::fprintf(stderr, "tavik: %s (--headless runs without a window)\n", error.c_str());
        return 1;
    }
    auto& renderer = session.GetRenderer();
    renderer.AddPass(engine::desktop::Renderer::kScenePass, "scene", std::make_unique<engine::desktop::ScenePass>());
    renderer.AddPass(engine::desktop::Renderer::kUiPass, "ui", std::make_unique<engine::desktop::UiPass>());
    renderer.SetClearColorSource(engine::desktop::ScenePass::MainCameraBackground);
    auto& capture = renderer.Capture();
    for (const auto& c : options.captures) capture.RequestAtFrame(static_cast<std::uint64_t>(c.frame), c.path);

    e.LoadSceneNow(firstScene);
    session.FrameSeconds(kMaxFrameSeconds);  // the scene's loading is not the first frame's time
    long frames = 0;
    while (options.frames < 0 || frames < options.frames) {
        if (!session.PumpEvents()) break;
        session.SyncScreenSize();
        double dt = session.FrameSeconds(kMaxFrameSeconds);
        if (options.fixedDtGiven) dt = options.fixedDt;
        if (player) player->Feed(engine::Time::UnscaledNow() + dt, engine::Screen::Height());
        e.Step(static_cast<float>(dt));
        session.Present();
        ++frames;
    }

    int rc = 0;
    if (capture.PendingCount() > 0) {
        engine::log::Error("{} screen capture(s) not written: the run ended at frame {}", capture.PendingCount(),
                           engine::Time::FrameCount());
        rc = 1;
    }
    if (!capture.Failed().empty()) rc = 1;
    engine::log::Info("desktop run finished after {} frames in scene {}", frames, e.ActiveScene().Name());
    session.Close();
    return rc;
}

#endif

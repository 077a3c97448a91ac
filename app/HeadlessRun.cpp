/*
 * Steps the engine a set number of times by a constant dt, feeding scripted input before each
 * step. Game time therefore advances equally per frame however long the frame took to compute.
 */
#include "app/HeadlessRun.h"

#include "app/InputScriptFile.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

int RunHeadless(const DriverOptions& options, const std::string& firstScene) {
    std::optional<engine::InputScriptPlayer> player;
    if (!options.inputFile.empty() && !LoadInputScript(options.inputFile, player)) return 2;
    if (!options.captures.empty()) engine::log::Warn("--capture needs the desktop renderer; ignored in headless runs");

    // Set before the scene loads, so loading already sees the requested size.
    engine::Screen::SetSize(options.windowWidth, options.windowHeight);
    auto& e = engine::Engine::Get();
    e.LoadSceneNow(firstScene);
    long frames = options.frames < 0 ? 600 : options.frames;
    float dt = static_cast<float>(options.fixedDt);
    auto start = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; ++f) {
        // Input due at the time this frame will reach.
        if (player) player->Feed(engine::Time::UnscaledNow() + dt, engine::Screen::Height());
        e.Step(dt);
        // Each deadline counts from `start`, not from the previous frame, so oversleeping does not
        // add up: at 1/60 s, frame index 59 waits until 1 s.
        if (options.realTime)
            std::this_thread::sleep_until(start + std::chrono::duration<double>(options.fixedDt * (f + 1)));
    }
    engine::log::Info("headless run finished after {} frames in scene {}", frames, e.ActiveScene().Name());
    return 0;
}

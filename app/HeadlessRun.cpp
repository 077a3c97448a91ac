#include "app/HeadlessRun.h"

#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/AtomicFile.h"

int RunHeadless(const DriverOptions& options, const std::string& firstScene) {
    std::optional<engine::InputScriptPlayer> player;
    if (!options.inputFile.empty()) {
        auto text = engine::ReadWholeFile(options.inputFile);
        if (!text) {
            std::fprintf(stderr, "tavik: cannot read input script '%s'\n", options.inputFile.c_str());
            return 2;
        }
        engine::InputScriptError err;
        auto entries = engine::ParseInputScript(*text, &err);
        if (!entries) {
            std::fprintf(stderr, "tavik: %s:%d: %s\n", options.inputFile.c_str(), err.line, err.message.c_str());
            return 2;
        }
        player.emplace(std::move(*entries));
    }
    if (!options.captures.empty()) engine::log::Warn("--capture needs the desktop renderer; ignored in headless runs");

    auto& e = engine::Engine::Get();
    e.LoadSceneNow(firstScene);
    long frames = options.frames < 0 ? 600 : options.frames;
    float dt = static_cast<float>(options.fixedDt);
    for (long f = 0; f < frames; ++f) {
        // Input due at the time this frame will reach.
        if (player) player->Feed(engine::Time::UnscaledNow() + dt, engine::Screen::Height());
        e.Step(dt);
    }
    engine::log::Info("headless run finished after {} frames in scene {}", frames, e.ActiveScene().Name());
    return 0;
}

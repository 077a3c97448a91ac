// The tavik executable: boots the engine, registers the game's content and runs the frame loop, either in a
// desktop window or headless with a fixed time step (tests, CI).
#include <cstdio>
#include <string>

#include "app/AssetsBesideExecutable.h"
#include "app/DataFolderStart.h"
#include "app/DriverOptions.h"
#include "app/HeadlessRun.h"
#include "app/WindowHandover.h"
#include "content/Content.h"
#include "content/templates/SoundCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/standin/LocalServices.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Settings.h"
#include "game/net/NetOverrides.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseDriverOptions(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "tavik: %s\n%s", error.c_str(), DriverUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(DriverUsage(), stdout);
        return 0;
    }
    // Before the data folder is taken: the window executable takes it itself, and finds its own assets.
    if (!options->headless && HandsOverWindowRuns()) return HandOverToWindow(argv);
    if (!UseAssetsBesideExecutable()) return 1;

    if (int stop = OpenDataFolder(options->dataDir)) return stop;
    content::SoundCache::SetFolder(engine::DataFolder::Path() / "cache" / "sounds");
    if (options->seed) engine::Random::Seed(*options->seed);
    net::NetOverrides netOverrides;
    if (!options->roomService.empty()) netOverrides.roomService = net::ParseHostPort(options->roomService);
    if (options->netPort > 0) netOverrides.localPort = options->netPort;
    net::SetNetOverrides(netOverrides);

    content::RegisterAll();
    RegisterDesktopScenes();
    std::string first = options->scene.empty() ? content::FirstScene() : options->scene;
    if (!engine::Engine::Get().HasScene(first)) {
        std::fprintf(stderr, "tavik: unknown scene '%s'\n", first.c_str());
        return 2;
    }

    const bool window = !options->headless && HasDesktop();
    engine::standin::LocalServices services(
        {.window = window, .adverts = options->adverts, .captureDelayFrames = options->screenshotFrames});
    int rc = 0;
    if (!window) {
        if (!options->headless) engine::log::Warn("no desktop layer in this build; running headless");
        rc = RunHeadless(*options, first);
    } else {
        rc = RunDesktop(*options, first);
    }
    engine::Settings::Save();
    engine::Settings::Close();
    return rc;
}

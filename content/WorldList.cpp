/*
 * Fills the world list in index order, so a world's place in the vector is its number, and builds
 * the separate tile-board world. Every listed world uses the runner level template.
 */
#include "content/WorldList.h"

#include <string>

#include "content/templates/RunnerTemplates.h"
#include "content/templates/TileBoardTemplates.h"

namespace content {

Qarv::GamePackerWorldConfig& AddWorldList(engine::SceneObject& object) {
    auto& config = object.AddComponent<Qarv::GamePackerWorldConfig>();
    config.loopWorlds = 0;  // as many worlds as the list holds
    for (int w = 0; w < kWorldCount; ++w) {
        Qarv::GamePackerWorld world;
        world.mainPrefab = kRunnerLevelTemplate;
        if (w == kMixedWorld) {
            world.name = "mixed";
        } else if (w == kArcadeWorld) {
            world.name = "arcade";
            world.isArcadeMode = true;
            world.maxLevel = -1;
        } else {
            world.name = "world";
            // The space belongs to the extension: world 3 gets the name "world" and the extension
            // " 3".
            world.nameExt = " " + std::to_string(w);
        }
        config.worlds.push_back(std::move(world));
    }
    return config;
}

Qarv::GamePackerWorld TileBoardWorld() {
    Qarv::GamePackerWorld world;
    world.nameExt = "Tile board";
    world.mainPrefab = kTileBoardLevelTemplate;
    return world;
}

}  // namespace content

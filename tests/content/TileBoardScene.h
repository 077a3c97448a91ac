#pragma once
// The game's "MainScene" with the tile-board world added after the shipped worlds and chosen as the world to
// play: the way tests reach a board, since no shipped world plays one.
#include "content/WorldList.h"
#include "content/scenes/MainScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/store/Settings.h"
#include "game/play/GamePackerWorldConfig.h"
#include "game/play/PlayerController.h"

// Call after content::RegisterAll. Returns the tile world's number.
inline int UseTileBoardWorld() {
    engine::Engine::Get().RegisterScene(content::kMainScene, [](engine::Scene& scene) {
        content::BuildMainScene(scene);
        for (auto* config : engine::Engine::Get().FindComponents<Qarv::GamePackerWorldConfig>(true))
            config->worlds.push_back(content::TileBoardWorld());
    });
    engine::Settings::SetInt(PlayerController::kWorldKey, content::kWorldCount);
    return content::kWorldCount;
}

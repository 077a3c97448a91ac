#pragma once
// "LevelScene", the world and level choice.
#include "engine/core/Scene.h"

namespace content {

inline constexpr const char* kLevelScene = "LevelScene";

void BuildLevelScene(engine::Scene& scene);
void RegisterLevelScene();

}  // namespace content

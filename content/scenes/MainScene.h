#pragma once
// "MainScene", where rounds are played.
#include "engine/core/Scene.h"

namespace content {

inline constexpr const char* kMainScene = "MainScene";

void BuildMainScene(engine::Scene& scene);

}  // namespace content

#pragma once
// The 3D home scene behind the main scene's home menu: an evening sea that moves, the selected stick on its
// island, boats and birds that wander, rings and gems that spin, drifting clouds, a moon and the background stars.
// It has its own camera and layer, and shows only while the home panel does.
#include "engine/core/SceneObject.h"

namespace content {

// The layer the home scene draws on: its camera sees only this layer and the round's camera leaves it out.
inline constexpr int kHomeLayer = 8;

// Builds the stage as a root of the scene being built; `homePanel` is the panel it follows.
engine::SceneObject& BuildHomeStage(engine::SceneObject& homePanel);

}  // namespace content

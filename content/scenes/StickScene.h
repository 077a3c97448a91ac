#pragma once
// "StickScene": the character choice. The chosen stick large on its stage, the action button of its state, the
// row of sticks to swipe through, the coin total and the video offer shown when the coins are short. Every value
// the scene sets is in the block at the top of StickScene.cpp.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kStickScene = "StickScene";

void BuildStickScene(engine::Scene& scene);
// Registers the scene under kStickScene.
void RegisterStickScene();

}  // namespace content

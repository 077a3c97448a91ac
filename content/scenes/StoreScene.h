#pragma once
// "StoreScene": the coin total, the two cloud-progress buttons and the game's links, with the back button to
// the home menu. Every value the scene sets is in the block at the top of StoreScene.cpp.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kStoreScene = "StoreScene";

void BuildStoreScene(engine::Scene& scene);
// Registers the scene under kStoreScene.
void RegisterStoreScene();

}  // namespace content

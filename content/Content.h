#pragma once
// Registers every scene and object template of the game with the engine.
#include <string>

namespace content {

void RegisterAll();

// Choices a run makes for every scene it builds, from its command line.
struct SceneOptions {
    bool showFrameRate = false;  // the frame-rate label in a corner of each scene
};
const SceneOptions& CurrentSceneOptions();
void SetSceneOptions(SceneOptions options);
// The scene the game boots into.
std::string FirstScene();

}  // namespace content

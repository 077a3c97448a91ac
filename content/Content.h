#pragma once
// Registers every scene and object template of the game with the engine.
#include <string>

namespace content {

void RegisterAll();
// The scene the game boots into.
std::string FirstScene();

}  // namespace content

#pragma once
// The level content of the placeholder worlds: a lane of gates along +z and the stand-in game mode.
namespace content {

inline constexpr const char* kPlaceholderLevelTemplate = "Qarv/Prefabs/PlaceholderLevel";

void RegisterPlaceholderLevel();

}  // namespace content

#pragma once
// The game's world list, one list for every scene that shows worlds. World 0 mixes all six ring sets; worlds 1
// to 10 are level worlds of one ring set each (world w uses set w / 2); world 11 is the endless arcade world.
#include "engine/core/SceneObject.h"
#include "game/play/GamePackerWorldConfig.h"

namespace content {

inline constexpr int kMixedWorld = 0;
inline constexpr int kArcadeWorld = 11;
inline constexpr int kWorldCount = 12;
// The prefix the world choice puts before a world's name key.
inline constexpr const char* kWorldNamePrefix = "^worldname_";

// Adds the world list component to `object`.
Qarv::GamePackerWorldConfig& AddWorldList(engine::SceneObject& object);

// A world of the tile-board mode. Its rounds have no goal (the board is built and picked, nothing more), so no
// shipped list holds it; tests add it to a list to play the board.
Qarv::GamePackerWorld TileBoardWorld();

}  // namespace content

#pragma once
// Object templates of the tile-board mode: the level content (the mode with its grid) and one cell. No shipped
// world plays it; TileBoardWorld (content/WorldList.h) names it for the tests.
namespace content {

inline constexpr const char* kTileBoardLevelTemplate = "Qarv/Prefabs/TileBoard/Level";
inline constexpr const char* kTileCellTemplate = "Qarv/Prefabs/TileBoard/Cell";

// Registers the templates above.
void RegisterTileBoardTemplates();

}  // namespace content

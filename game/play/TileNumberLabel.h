#pragma once
// Shows a tile's number on its label: a glyph font (TavikPrefabFont) when the tile has one, else a 3D text mesh.
#include <string>

namespace engine {
class Component;
}

namespace QarvPuzzle {

// `value` added to `number`, or `value` itself when `absolute`; a sum beyond the int range stops at its end.
int AddedTileNumber(int number, int value, bool absolute);

// Does nothing without a label or with a component of another kind.
void ShowTileNumber(engine::Component* label, const std::string& text);

}  // namespace QarvPuzzle

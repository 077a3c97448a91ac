#pragma once
// A piece of a tile board: the cell it sits in, and the cells it came from and is bound for while the board is
// shuffled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace QarvPuzzle {

class TileInfo;
class TileLinker;

class TileData : public engine::Component {
public:
    int home = -1;                               // cell index the piece started a shuffle from
    int target = -1;                             // cell index the shuffle sends it to
    int previous = -1;                           // a cell index the modes clear and set on their own
    engine::Ref<engine::Component> numberLabel;  // a glyph font (TavikPrefabFont), or a text mesh
    int number = 0;
    int pieceIndex = 0;  // its place in the mode's piece list
    engine::Ref<TileInfo> cell;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::SceneObject> body;
    engine::Ref<TileLinker> linker;
    engine::Ref<TileInfo> info;

    // Adds `value` to the number (sets it when `absolute`); the label shows it, or nothing for 0 or less.
    void SetNumber(int value, bool absolute);
};

}  // namespace QarvPuzzle

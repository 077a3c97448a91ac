#pragma once
// The list of worlds, set on one component in the scene. World numbers index the list from 0; with loopWorlds
// non-zero, numbers beyond the list wrap around.
//
// loopWorlds also tells the round controller how many worlds the game offers: 0 means "as many as the list
// holds", a value above 1 is the highest world index itself.
#include <vector>

#include "engine/core/Component.h"
#include "game/play/GamePackerWorld.h"

namespace Qarv {

class GamePackerWorldConfig : public engine::Component {
public:
    std::vector<GamePackerWorld> worlds;
    int loopWorlds = 0;

    // Tells the game-wide state the level counts of these worlds while the list is there.
    void Awake() override;

    // The entry of `index`: the entry itself below the list length; beyond it, the entry at index modulo the
    // length when looping, else entry 0. nullptr, with the log line "missing world {index}", for an empty list or a
    // negative index: there is no entry to stand for it.
    const GamePackerWorld* GetWorld(int index) const;
    int WorldCount() const { return static_cast<int>(worlds.size()); }
};

}  // namespace Qarv

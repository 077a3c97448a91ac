/*
 * Resolves world numbers to entries of the world list and gives the game-wide state a function for
 * each world's level count.
 */
#include "game/play/GamePackerWorldConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/state/GlobalGameHelper.h"

namespace Qarv {

void GamePackerWorldConfig::Awake() {
    // The function holds a Ref and tests it on each call; without a list or an entry it answers
    // the level cap.
    GlobalGameHelper::worldLevelCount = [list = engine::Ref<GamePackerWorldConfig>(this)](int world) {
        const GamePackerWorld* entry = list ? list->GetWorld(world) : nullptr;
        return entry ? entry->GetMaxLevel() : GlobalGameHelper::levelCap;
    };
}

const GamePackerWorld* GamePackerWorldConfig::GetWorld(int index) const {
    if (index < 0 || worlds.empty()) {
        engine::log::Warn("missing world {}", index);
        return nullptr;
    }
    auto count = worlds.size();
    auto i = static_cast<std::size_t>(index);
    if (i < count) return &worlds[i];
    // With 3 worlds, index 7 gives entry 1 when looping, else entry 0.
    return loopWorlds != 0 ? &worlds[i % count] : &worlds[0];
}

}  // namespace Qarv

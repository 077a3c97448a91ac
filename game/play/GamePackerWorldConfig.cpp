#include "game/play/GamePackerWorldConfig.h"

#include "engine/core/Log.h"

namespace Qarv {

const GamePackerWorld* GamePackerWorldConfig::GetWorld(int index) const {
    if (index < 0 || worlds.empty()) {
        engine::log::Warn("missing world {}", index);
        return nullptr;
    }
    auto count = worlds.size();
    auto i = static_cast<std::size_t>(index);
    if (i < count) return &worlds[i];
    return loopWorlds != 0 ? &worlds[i % count] : &worlds[0];
}

}  // namespace Qarv

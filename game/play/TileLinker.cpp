/*
 * Stores one link of a piece, mirrors it on that direction's rotator and recounts the active
 * links.
 */
#include "game/play/TileLinker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/play/RotateHomeObj.h"

namespace QarvPuzzle {

bool TileLinker::SetLink(int direction, int value) {
    if (direction < 0 || direction >= static_cast<int>(links.size())) {
        engine::log::Warn("tile link direction {} is not one of the four", direction);
        return activeCount >= required;
    }
    links[static_cast<std::size_t>(direction)] = value;
    // The rotator list may be shorter than four or hold empty references; the link is stored and
    // counted all the same.
    if (direction < static_cast<int>(rotators.size()))
        if (auto* rotator = rotators[static_cast<std::size_t>(direction)].Get()) rotator->SetEnabled(value > 0);
    activeCount = static_cast<int>(std::count_if(links.begin(), links.end(), [](int link) { return link > 0; }));
    return activeCount >= required;
}

}  // namespace QarvPuzzle

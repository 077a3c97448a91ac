/*
 * Tile number arithmetic that stops at the int range, and a text setter that finds out the label's
 * concrete kind at run time.
 */
#include "game/play/TileNumberLabel.h"

#include <algorithm>
#include <limits>

#include "engine/ui/TextMesh.h"
#include "game/uikit/TavikPrefabFont.h"

namespace QarvPuzzle {

int AddedTileNumber(int number, int value, bool absolute) {
    if (absolute) return value;
    // Summed in 64 bits so the clamp sees the true total: 2147483647 plus 1 stays 2147483647.
    long long sum = static_cast<long long>(number) + value;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ShowTileNumber(engine::Component* label, const std::string& text) {
    if (auto* glyphs = dynamic_cast<Qarv::TavikPrefabFont*>(label)) {
        glyphs->SetText(text);
    } else if (auto* mesh = dynamic_cast<engine::ui::TextMesh*>(label)) {
        mesh->text = text;
    }
}

}  // namespace QarvPuzzle

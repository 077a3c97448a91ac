#include "engine/ui/PointerOverUi.h"

// Placeholder until the UI hit test exists: nothing is UI, so every press reaches the game.
namespace engine::ui {
bool IsPointerOverUI() { return false; }
bool IsTouchOverUI(int) { return false; }
}  // namespace engine::ui

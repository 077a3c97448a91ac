/*
 * Hooks click handlers onto matching buttons in one pass over the tree; the handlers look up their
 * singletons at click time, so wiring can run before those exist.
 */
#include "content/scenes/StandInButtons.h"

#include "engine/ui/Button.h"
#include "game/play/PlayerController.h"
#include "game/screens/BtnManager.h"
#include "game/screens/MainController.h"

namespace content {
namespace {

constexpr int kPlayButtonId = 2;
constexpr int kRestartButtonId = 79;

void Play() {
    auto* panels = MainController::Instance.Get();
    auto* pc = PlayerController::Instance.Get();
    // A press while startReady is 0 is dropped, not remembered for later.
    if (panels && pc && panels->startReady > 0) pc->StartRound();
}

void Restart() {
    if (auto* pc = PlayerController::Instance.Get()) pc->OnResultButton("Restart");
}

}  // namespace

void WireStandInButtons(engine::SceneObject& root) {
    for (BtnManager* numbers : root.GetComponentsInChildren<BtnManager>(true)) {
        // With panelKind 0 or above, even a button numbered 2 or 79 stays unwired.
        if (numbers->panelKind >= 0) continue;
        auto* button = numbers->gameObject().GetComponent<engine::ui::Button>();
        if (!button) continue;
        if (numbers->buttonId == kPlayButtonId) button->onClick.AddListener(*button, Play);
        else if (numbers->buttonId == kRestartButtonId) button->onClick.AddListener(*button, Restart);
    }
}

}  // namespace content

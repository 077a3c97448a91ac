/*
 * Asks the main controller for the home panel at scene start; MainController::Instance must be set
 * by then, or only a warning is logged.
 */
#include "game/screens/MainSceneController.h"

#include "engine/core/Log.h"
#include "game/screens/MainController.h"

void MainSceneController::Start() {
    auto* controller = MainController::Instance.Get();
    if (!controller) {
        engine::log::Warn("main scene without a main controller: no home panel to show");
        return;
    }
    controller->ShowPanel(MainController::kHomeKind);
}

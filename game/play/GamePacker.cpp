#include "game/play/GamePacker.h"

#include "engine/store/Settings.h"
#include "game/screens/MainController.h"

namespace Qarv {

void GamePacker::MarkHelpSeen() {
    engine::Settings::SetFloat(std::string(kHelpVersionPrefix) + modeName, helpVersion);
    engine::Settings::Save();
    helpActive = false;
    if (auto* panels = MainController::Instance.Get()) panels->HidePanels(MainController::kModeHelpPanel);
    if (auto* help = helpObject.Get()) help->SetActive(false);
}

}  // namespace Qarv

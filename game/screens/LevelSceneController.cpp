#include "game/screens/LevelSceneController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/Settings.h"

bool LevelSceneController::AddWorldUnlockCredits(float amount) {
    float total = engine::Settings::GetFloat(creditsKey, 0.0f);
    // A stored value that is no number is taken as no credits rather than poisoning every later sum.
    if (!std::isfinite(total)) {
        engine::log::Warn("{} held {}; counted from 0", creditsKey, total);
        total = 0.0f;
    }
    engine::Settings::SetFloat(creditsKey, total + amount);
    engine::Settings::Save();
    return false;
}

#include "game/state/WorldUnlockCredits.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/Settings.h"

namespace WorldUnlockCredits {

bool Add(float amount) {
    float total = engine::Settings::GetFloat(kKey, 0.0f);
    // A stored value that is no number is taken as no credits rather than poisoning every later sum.
    if (!std::isfinite(total)) {
        engine::log::Warn("{} held {}; counted from 0", kKey, total);
        total = 0.0f;
    }
    engine::Settings::SetFloat(kKey, total + amount);
    engine::Settings::Save();
    return false;
}

}  // namespace WorldUnlockCredits

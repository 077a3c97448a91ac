/*
 * Turns a side number into an offset of one reference width or height along a single axis, and
 * decides whether an effect plays by itself. Both read global state on each call, so nothing is
 * cached here.
 */
#include "game/uikit/ImageEffectMath.h"

#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"

namespace Qarv::ImageEffect {

glm::vec2 ImageEffectMath::ScreenEdgeOffset(int side) {
    float w = GlobalGameHelper::referenceWidth;
    float h = GlobalGameHelper::referenceHeight;
    switch (side) {
        case kTop: return {0.0f, h};
        case kRight: return {w, 0.0f};
        case kBottom: return {0.0f, -h};
        case kLeft: return {-w, 0.0f};
        default: return {0.0f, 0.0f};
    }
}

bool ImageEffectMath::PlaysAtStart(int playCount) {
    return playCount == 1 || (playCount == -1 && GlobalHelper::interstitialCycle == -1);
}

}  // namespace Qarv::ImageEffect

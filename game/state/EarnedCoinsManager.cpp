/*
 * Fills in and animates the coin pop-up. The creator sets the amount first; Start then writes it
 * to the label, begins the slide and the bounce, and schedules the object's removal.
 */
#include "game/state/EarnedCoinsManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/state/GlobalGameHelper.h"

namespace Qarv {

void EarnedCoinsManager::ShowEarnedCoins(int coins) {
    amount = coins;
    if (auto* label = amountLabel.Get()) label->text = "+" + std::to_string(coins);
}

float EarnedCoinsManager::SlideDistance() {
    return std::max(GlobalGameHelper::referenceHeight, GlobalGameHelper::referenceWidth);
}

// Only the axis of the exit changes: from (30, -20) with distance 1024, the right side gives
// (1024, -20) and the bottom gives (30, -1024).
glm::vec2 EarnedCoinsManager::SlideTarget(glm::vec2 from, int side, float distance) {
    switch (side) {
        case kTop: return {from.x, distance};
        case kRight: return {distance, from.y};
        case kBottom: return {from.x, -distance};
        case kLeft: return {-distance, from.y};
        default: return from;
    }
}

void EarnedCoinsManager::Start() {
    engine::SceneObject* part = movingPart.Get();
    auto* rect = part ? part->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (rect) {
        // Earlier tweens on the part are stopped first, so they can't pull against the new ones.
        engine::tween::Kill(*part);
        if (exitSide >= kTop && exitSide <= kStay) {
            glm::vec2 from = rect->AnchoredPosition();
            engine::tween::MoveAnchored(*rect, SlideTarget(from, exitSide, SlideDistance()), slideDuration)
                .SetDelay(slideDelay);
        }
        if (popIn) {
            // The scale has to be zero before the tween starts, or there would be nothing to grow
            // from.
            part->transform().SetLocalScale(glm::vec3(0.0f));
            engine::tween::Scale(*part, 1.0f, 0.5f).SetEase(engine::tween::Ease::OutBounce);
        }
    }
    ShowEarnedCoins(amount);
    engine::Eng().DestroyAfter(&gameObject(), lifetime);
}

}  // namespace Qarv

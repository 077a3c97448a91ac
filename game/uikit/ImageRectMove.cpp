/*
 * Slides a RectTransform between two ends with a tween. Awake fixes the ends that use the
 * element's own position, OnEnable and Start only mark a play as pending by clearing `played`, and
 * Update starts it through RestartMove, which sets the flag again.
 */
#include "game/uikit/ImageRectMove.h"

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/state/GlobalGameHelper.h"
#include "game/uikit/ImageEffectMath.h"

namespace Qarv::ImageEffect {
namespace {

// One end of the slide: its point, or beyond the edge of its side with the other axis from `across`.
glm::vec2 EndOf(int side, const glm::vec3& point, const glm::vec3& across) {
    // With a reference size of 800 by 600 and `across` at (5, 40), side 1 gives (800, 40) and side
    // 2 gives (5, -600).
    if (side < 0) return {point.x, point.y};
    glm::vec2 edge = ImageEffectMath::ScreenEdgeOffset(side);
    // The right and left edges fix x, the top and bottom edges y.
    return side % 2 == 1 ? glm::vec2(edge.x, across.y) : glm::vec2(across.x, edge.y);
}

}  // namespace

void ImageRectMove::Awake() {
    rect = gameObject().GetComponent<engine::ui::RectTransform>();
    glm::vec3 own(0.0f);
    if (auto* r = rect.Get()) own = glm::vec3(r->AnchoredPosition(), 0.0f);
    if (startSide == kTakeOwnPosition) {
        startPoint = own;
        startSide = kUsePoint;
    }
    if (endSide == kTakeOwnPosition) {
        endPoint = own;
        endSide = kUsePoint;
    }
}

void ImageRectMove::OnEnable() {
    // A play that is still pending is not counted twice. A count of 3 replays on two enables,
    // going 3, 2, 1.
    if (!played || playCount <= 1) return;
    // Placed at the start now, since the slide itself waits for Update.
    if (auto* r = rect.Get()) r->SetAnchoredPosition(StartPosition());
    played = false;
    if (playCount < kCountForEver) --playCount;
}

void ImageRectMove::Start() {
    if (ImageEffectMath::PlaysAtStart(playCount)) played = false;
}

void ImageRectMove::Update() {
    if (!played && GlobalGameHelper::referenceHeight > 1.0f) RestartMove();
}

glm::vec2 ImageRectMove::StartPosition() const { return EndOf(startSide, startPoint, endPoint); }

glm::vec2 ImageRectMove::EndPosition() const { return EndOf(endSide, endPoint, startPoint); }

void ImageRectMove::RestartMove() {
    moveTween.Complete();
    // Set before the rectangle check, so an element without a RectTransform uses up its play
    // instead of retrying each frame.
    played = true;
    auto* r = rect.Get();
    if (!r) return;
    r->SetAnchoredPosition(StartPosition());
    moveTween = engine::tween::MoveAnchored(*r, EndPosition(), duration);
    if (delay > 0.0f) moveTween.SetDelay(delay);
    if (bounce) moveTween.SetEase(engine::tween::Ease::OutBounce);
    if (destroyWhenDone) engine::Eng().DestroyAfter(&gameObject(), duration + delay);
}

}  // namespace Qarv::ImageEffect

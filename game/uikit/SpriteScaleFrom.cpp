/*
 * Scales an object from one size to another and can follow that with a move. Awake fills in the
 * scales to be taken from the object, Start plays by the shared play count rule, and PlayScaleIn
 * hands over to PlayFollowMove when its tween completes, provided `endSide` is 0 or above.
 */
#include "game/uikit/SpriteScaleFrom.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/uikit/ImageEffectMath.h"

namespace tween = engine::tween;

namespace Qarv::ImageEffect {

void SpriteScaleFrom::Awake() {
    // Read before PlayScaleIn overwrites the object's scale with `startScale`.
    glm::vec3 own = transform().LocalScale();
    if (takeStartScale == 1) {
        startScale = own;
        takeStartScale = 0;
    }
    if (takeEndScale == 1) {
        endScale = own;
        takeEndScale = 0;
    }
}

void SpriteScaleFrom::Start() {
    if (ImageEffectMath::PlaysAtStart(playCount)) PlayScaleIn();
}

void SpriteScaleFrom::PlayScaleIn() {
    scaleTween.Complete();
    auto& o = gameObject();
    o.transform().SetLocalScale(startScale);
    scaleTween = tween::Scale(o, endScale, scaleDuration);
    if (scaleDelay > 0.0f) scaleTween.SetDelay(scaleDelay);
    if (bounce) scaleTween.SetEase(tween::Ease::OutBounce);
    if (endSide >= 0)
        scaleTween.OnComplete([self = engine::Ref<SpriteScaleFrom>(this)] {
            if (self) self->PlayFollowMove();
        });
    // Adds up both phases: 0.5 s of scaling, 1 s of moving and delays of 0.1 s and 0.2 s give 1.8
    // s. The move's times count even when `endSide` is negative.
    if (destroyWhenDone) engine::Eng().DestroyAfter(&o, moveDuration + moveDelay + scaleDuration + scaleDelay);
}

void SpriteScaleFrom::PlayFollowMove() {
    auto& o = gameObject();
    tween::Tween move;
    if (auto* rect = o.GetComponent<engine::ui::RectTransform>()) {
        // Both axes come from the edge offset, so side 1 ends at (referenceWidth, 0). Without a
        // RectTransform the object goes to `endPoint` instead, whatever the side.
        glm::vec2 to = endSide >= 0 ? ImageEffectMath::ScreenEdgeOffset(endSide) : glm::vec2(endPoint);
        move = tween::MoveAnchored(*rect, to, moveDuration);
    } else {
        move = tween::MoveLocal(o, endPoint, moveDuration);
    }
    if (moveDelay > 0.0f) move.SetDelay(moveDelay);
}

}  // namespace Qarv::ImageEffect

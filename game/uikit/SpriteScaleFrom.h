#pragma once
// Grows an element from one scale to another when it starts (by playCount, the effects' shared rule) and can then
// move it: to a point, or beyond a screen edge (see ImageEffectMath), by its anchored position when it is a UI
// element and by its local position otherwise.
//
// A take flag of 1 takes the object's own local scale into that end of the scale when the component wakes.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Qarv::ImageEffect {

class SpriteScaleFrom : public engine::Component {
public:
    int takeStartScale = 1;
    glm::vec3 startScale{1.0f};
    int takeEndScale = 1;
    glm::vec3 endScale{1.0f};
    int endSide = -2;  // 0 or more: after the scale, move beyond that screen edge
    glm::vec3 endPoint{0.0f};
    float moveDuration = 0.0f;
    float moveDelay = 0.0f;
    float scaleDuration = 0.0f;
    float scaleDelay = 0.0f;
    bool bounce = false;  // the scale ends with a bounce
    int playCount = 1;
    bool destroyWhenDone = false;  // the object goes after both durations and both delays
    engine::tween::Tween scaleTween;

    void Awake() override;
    void Start() override;

    // Completes a running scale, sets the start scale and grows to the end scale; the move follows when endSide is
    // 0 or more.
    void PlayScaleIn();
    void PlayFollowMove();
};

}  // namespace Qarv::ImageEffect

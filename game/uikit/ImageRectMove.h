#pragma once
// Slides a UI element in from a screen edge, or between two points, by its anchored position.
//
// A side of 0 to 3 (see ImageEffectMath) puts that end beyond the screen edge, the other axis taken from the
// opposite end's point: a start side 2 with an end point (0, 0) rises from (0, -referenceHeight) to (0, 0). A side
// of -2 uses the point as it is; -1 takes the element's own anchored position when the component wakes.
//
// It plays once at start by playCount (the effects' shared rule), and replays on each enable while playCount is
// above 1, counting it down unless it is 1000 or more. Owners replay it with RestartMove. Until the screen
// metrics are known (referenceHeight above 1) a pending play waits.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class RectTransform;
}

namespace Qarv::ImageEffect {

class ImageRectMove : public engine::Component {
public:
    static constexpr int kUsePoint = -2;
    static constexpr int kTakeOwnPosition = -1;
    static constexpr int kCountForEver = 1000;  // from here on an enable replays without counting down

    int startSide = kUsePoint;
    glm::vec3 startPoint{0.0f};
    int endSide = kUsePoint;
    glm::vec3 endPoint{0.0f};
    float duration = 0.0f;  // seconds
    float delay = 0.0f;     // seconds before the slide, when above 0
    bool bounce = false;    // ends with a bounce
    int playCount = 1;
    bool destroyWhenDone = false;  // the object goes after delay + duration
    engine::Ref<engine::ui::RectTransform> rect;
    bool played = true;  // false: the next frame plays it
    engine::tween::Tween moveTween;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Completes a running slide, puts the element at the start and slides it to the end.
    void RestartMove();
    glm::vec2 StartPosition() const;
    glm::vec2 EndPosition() const;
};

}  // namespace Qarv::ImageEffect

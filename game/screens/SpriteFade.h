#pragma once
// Fades an image, a sprite or a text label (the first of them its object has) from one alpha to another, by
// itself when it starts or when asked, and can remove its object once the fade is over. A negative alpha in
// fadeAlpha stands for the target's own alpha when the component wakes.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
class SpriteRenderer;
class TextLabel;
}  // namespace engine::ui

class SpriteFade : public engine::Component {
public:
    enum TargetKind : int { kImage = 0, kSprite = 1, kText = 2 };

    glm::vec2 fadeAlpha{-1.0f, 1.0f};  // x: start alpha, y: end alpha; negative: the target's own
    float fadeDuration = 1.0f;
    float fadeDelay = 0.0f;  // seconds before the fade, when above 0
    int autoStart = 1;       // 1: at start; -1: at start until the first interstitial pacing step; else never
    bool destroyAfter = false;
    int targetKind = kImage;
    glm::vec4 baseColor{1.0f};
    std::array<engine::Ref<engine::Component>, 3> candidates;
    engine::Ref<engine::ui::Image> fadeImage;
    engine::Ref<engine::ui::SpriteRenderer> fadeSprite;
    engine::Ref<engine::ui::TextLabel> fadeText;
    engine::tween::Tween fadeTween;

    void Awake() override;
    void Start() override;
    // Completes a running fade, sets the start alpha and fades to the end alpha.
    void StartFade();
    // A target was found when the component woke.
    bool HasTarget() const;
};

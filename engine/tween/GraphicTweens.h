#pragma once
// Tweens of what things look like: colour and alpha of anything with a public `glm::vec4 color` (images, text
// labels, sprite renderers, text meshes, and materials when they are engine objects), an image's fill amount, and
// a UI element's anchored position. Each is kept under its target (the rect transform's under its scene object).
//
//     tween::Fade(caption, 1.0f, 1.5f).SetDelay(0.5f);
//     tween::FillAmount(offerRing, 0.0f, 5.0f).SetEase(tween::Ease::Linear);
#include <glm/glm.hpp>

#include <concepts>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweens.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace engine::tween {

template <class T>
concept Colored = std::derived_from<T, Object> && requires(T& t) {
    { t.color } -> std::convertible_to<glm::vec4>;
    t.color = glm::vec4(1.0f);
};

// The whole colour, alpha included.
template <Colored T>
Tween Color(T& target, glm::vec4 color, float duration) {
    Ref<T> ref(&target);
    return detail::AddValue<glm::vec4>(
        &target,
        [ref](glm::vec4& out) {
            if (!ref) return false;
            out = ref->color;
            return true;
        },
        [ref](const glm::vec4& v) {
            if (!ref) return false;
            ref->color = v;
            return true;
        },
        color, duration);
}

// The alpha only; red, green and blue stay as they are (and may be changed meanwhile).
template <Colored T>
Tween Fade(T& target, float alpha, float duration) {
    Ref<T> ref(&target);
    return detail::AddValue<float>(
        &target,
        [ref](float& out) {
            if (!ref) return false;
            out = ref->color.a;
            return true;
        },
        [ref](const float& v) {
            if (!ref) return false;
            ref->color.a = v;
            return true;
        },
        alpha, duration);
}

Tween FillAmount(ui::Image& image, float fill, float duration);
Tween MoveAnchored(ui::RectTransform& rect, glm::vec2 anchoredPosition, float duration);
Tween MoveAnchoredX(ui::RectTransform& rect, float x, float duration);
Tween MoveAnchoredY(ui::RectTransform& rect, float y, float duration);

}  // namespace engine::tween

/*
 * Builds tweens for an image's fill and a rect transform's anchored position by giving
 * detail::AddValue a getter, a setter, the end value and the duration. The callbacks hold a Ref
 * instead of a plain reference, because they run after the creating call has returned. They test
 * it before each use and return false once the target is gone.
 */
#include "engine/tween/GraphicTweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {
namespace {

Tween AnchoredAxis(ui::RectTransform& rect, int axis, float end, float duration) {
    Ref<ui::RectTransform> ref(rect);
    return detail::AddValue<float>(
        &rect,
        [ref, axis](float& out) {
            if (!ref) return false;
            out = ref->AnchoredPosition()[axis];
            return true;
        },
        [ref, axis](const float& v) {
            if (!ref) return false;
            // Reads the whole position again at each write, so the other axis keeps whatever value
            // it has by then.
            glm::vec2 p = ref->AnchoredPosition();
            p[axis] = v;
            ref->SetAnchoredPosition(p);
            return true;
        },
        end, duration);
}

}  // namespace

// The end value is passed on as given, with no clamping here.
Tween FillAmount(ui::Image& image, float fill, float duration) {
    Ref<ui::Image> ref(image);
    return detail::AddValue<float>(
        &image,
        [ref](float& out) {
            if (!ref) return false;
            out = ref->fillAmount;
            return true;
        },
        [ref](const float& v) {
            if (!ref) return false;
            ref->fillAmount = v;
            return true;
        },
        fill, duration);
}

Tween MoveAnchored(ui::RectTransform& rect, glm::vec2 position, float duration) {
    Ref<ui::RectTransform> ref(rect);
    return detail::AddValue<glm::vec2>(
        &rect,
        [ref](glm::vec2& out) {
            if (!ref) return false;
            out = ref->AnchoredPosition();
            return true;
        },
        [ref](const glm::vec2& v) {
            if (!ref) return false;
            ref->SetAnchoredPosition(v);
            return true;
        },
        position, duration);
}

// The axis number indexes the glm::vec2: 0 is x, 1 is y.
Tween MoveAnchoredX(ui::RectTransform& rect, float x, float duration) { return AnchoredAxis(rect, 0, x, duration); }
Tween MoveAnchoredY(ui::RectTransform& rect, float y, float duration) { return AnchoredAxis(rect, 1, y, duration); }

}  // namespace engine::tween

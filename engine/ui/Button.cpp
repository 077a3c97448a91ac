/*
 * Turns pointer events into a pressed flag and a click signal, and derives the state and tint from
 * that flag and interactable. Pointer clicks and clicks from code both pass through Click, so the
 * same checks apply.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

// Disabled wins over pressed, so a button made non-interactable during a press shows its disabled
// colour at once.
Button::State Button::CurrentState() const {
    if (!interactable) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

glm::vec4 Button::Tint() const {
    switch (CurrentState()) {
        case State::Pressed: return colors.pressed;
        case State::Disabled: return colors.disabled;
        case State::Normal: break;
    }
    return colors.normal;
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (interactable) pressed_ = true;
}

// Clears the flag whatever interactable says; otherwise a button disabled during a press would
// look pressed when enabled again.
void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine::ui

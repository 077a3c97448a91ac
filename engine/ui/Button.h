#pragma once
// A push button. It raises onClick when a press that began on it is released on it (see PointerHandlers.h), only
// while it is interactable and active. Its look is a tint of its target graphic (by default the graphic on its own
// object) by state, which the draw list applies.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

struct ButtonColors {
    glm::vec4 normal{1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    Signal<> onClick;
    Ref<Graphic> targetGraphic;  // empty: the graphic on this object
    ButtonColors colors;

    State CurrentState() const;
    glm::vec4 Tint() const;
    Graphic* TargetGraphic() const;

    // Raises onClick as a click does (nothing when not interactable or not active): for code and tests.
    void Click();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine::ui

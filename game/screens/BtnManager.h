#pragma once
// The numbers every push button of the game carries: what its press does is decided by its scene and these
// values. This is the button's data as the panels set it (the continue offer renumbers its two buttons); the
// press itself is handled by the button dispatch.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

class BtnManager : public engine::Component {
public:
    int panelKind = -1;  // main scene: 0 or more opens this panel kind instead of acting on buttonId
    int buttonId = 0;
    int buttonArg = 0;
    int soundMode = 1;   // 1 click at the press, 2 click after the action, -1 reward sound after it, 0 silent
    int targetCode = 0;  // 1 to 5 switch scenes, 6 to 99 nothing, -100 / -99 destroy the parent / the object
    engine::Ref<engine::ui::Button> button;

    void Awake() override { button = gameObject().GetComponent<engine::ui::Button>(); }
};

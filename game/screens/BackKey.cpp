/*
 * Turns the Escape key into a click on a button on the screen. Update watches for the key going
 * down, Press asks TopBackButton for a target and clicks it, and TopBackButton walks the draw
 * lists of the sorted canvases and keeps the last item that passes its tests. The target is looked
 * up afresh at each press, so panels that open or close have nothing to register here.
 */
#include "game/screens/BackKey.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "game/screens/BtnManager.h"
#include "game/state/KeepFirstInstance.h"

namespace {

// Selection alone is not enough: a selected field without focus leaves the key free to press a
// back button.
bool EditingText() {
    engine::SceneObject* selected = engine::ui::EventSystem::Get().Selected();
    auto* field = selected ? selected->GetComponent<engine::ui::InputField>() : nullptr;
    return field && field->IsFocused();
}

// A press at the middle of the element lands on the button itself (or on its caption), not on a panel above it.
bool InSight(const engine::ui::DrawItem& item, const engine::SceneObject& button) {
    engine::ui::Graphic* hit = engine::ui::Raycast(item.screenRect.Center());
    if (!hit) return false;
    const engine::SceneObject& over = hit->gameObject();
    return &over == &button || over.IsChildOf(button);
}

}  // namespace

void BackKey::Awake() { ClaimFirstInstance(Instance, *this); }

void BackKey::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape) || EditingText()) return;
    Press();
}

BtnManager* BackKey::TopBackButton() {
    BtnManager* top = nullptr;
    // Draw order is bottom to top, so the last back button in sight is the top-most one.
    for (engine::ui::Canvas* canvas : engine::ui::SortedCanvases()) {
        for (const engine::ui::DrawItem& item : engine::ui::CollectDrawList(*canvas)) {
            engine::SceneObject& object = item.graphic->gameObject();
            auto* numbers = object.GetComponent<BtnManager>();
            if (!numbers || !numbers->backKey) continue;
            auto* button = object.GetComponent<engine::ui::Button>();
            // These tests come before InSight so that the raycast runs only for buttons that could
            // take a press.
            if (!button || !button->interactable || !button->IsActiveAndEnabled()) continue;
            if (InSight(item, object)) top = numbers;
        }
    }
    return top;
}

bool BackKey::Press() {
    BtnManager* numbers = TopBackButton();
    // TopBackButton returns only objects that carry a Button, so a null here means that no target
    // was found.
    auto* button = numbers ? numbers->gameObject().GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        engine::log::Info("back key: no back button in sight");
        return false;
    }
    engine::log::Info("back key: {}", numbers->gameObject().Name());
    button->Click();
    return true;
}

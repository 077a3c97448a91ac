/*
 * Both queries are answered by the one event system.
 */
#include "engine/ui/PointerOverUi.h"

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

bool IsPointerOverUI() {
    if (EventSystem::Get().PointerOverUi()) return true;
    // The query above takes no finger id, so each touch is asked about separately.
    for (const Touch& t : Input::Touches())
        if (EventSystem::Get().TouchOverUi(t.fingerId)) return true;
    return false;
}

bool IsTouchOverUI(int fingerId) { return EventSystem::Get().TouchOverUi(fingerId); }

}  // namespace engine::ui

/*
 * Builds input events and pushes them onto the engine's Input queue, so a call here changes
 * nothing until input is next sampled. Two local helpers fill in pointer and key events, while
 * text is pushed whole as one event.
 */
#include "engine/ui/SimulatedInput.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Mouse calls leave fingerId at 0, so only the event type tells them from a touch whose id is 0.
void Pointer(InputEvent::Type type, glm::vec2 position, int fingerId = 0) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.fingerId = fingerId;
    Input::Push(e);
}

void KeyEvent(InputEvent::Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    Input::Push(e);
}

}  // namespace

void SimulatedInput::Press(glm::vec2 p) { Pointer(InputEvent::Type::PointerDown, p); }
void SimulatedInput::MoveTo(glm::vec2 p) { Pointer(InputEvent::Type::PointerMove, p); }
void SimulatedInput::Release(glm::vec2 p) { Pointer(InputEvent::Type::PointerUp, p); }
void SimulatedInput::TouchDown(int id, glm::vec2 p) { Pointer(InputEvent::Type::TouchDown, p, id); }
void SimulatedInput::TouchMove(int id, glm::vec2 p) { Pointer(InputEvent::Type::TouchMove, p, id); }
void SimulatedInput::TouchUp(int id, glm::vec2 p) { Pointer(InputEvent::Type::TouchUp, p, id); }
void SimulatedInput::KeyDown(Key key) { KeyEvent(InputEvent::Type::KeyDown, key); }
void SimulatedInput::KeyUp(Key key) { KeyEvent(InputEvent::Type::KeyUp, key); }
void SimulatedInput::KeyPress(Key key) {
    KeyDown(key);
    KeyUp(key);
}
void SimulatedInput::Type(const std::string& utf8) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = utf8;
    Input::Push(e);
}

// Averaging all four corners gives the centre even for a rotated element: (0,0), (0,10), (20,10)
// and (20,0) give (10,5).
glm::vec2 SimulatedInput::CenterOf(const RectTransform& rect) {
    auto c = rect.ScreenCorners();
    return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

}  // namespace engine::ui

#pragma once
// A headless input source: queues pointer, touch, key and text events exactly as a window would, for tests and
// scripted runs. Events take effect at the next frame's input step. Positions are screen pixels (origin
// bottom-left, y up).
#include <glm/glm.hpp>

#include <string>

#include "engine/core/Input.h"

namespace engine::ui {

class RectTransform;

struct SimulatedInput {
    static void Press(glm::vec2 position);
    static void MoveTo(glm::vec2 position);
    static void Release(glm::vec2 position);
    static void TouchDown(int fingerId, glm::vec2 position);
    static void TouchMove(int fingerId, glm::vec2 position);
    static void TouchUp(int fingerId, glm::vec2 position);
    // Key down now and up one frame later is two calls with a frame between; KeyPress queues both at once, which
    // still reads as pressed for that one frame.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void KeyPress(Key key);
    static void Type(const std::string& utf8);

    // The centre of an element on the screen, to aim a simulated press at it.
    static glm::vec2 CenterOf(const RectTransform& rect);
};

}  // namespace engine::ui

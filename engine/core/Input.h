#pragma once
// Pointer, touch and key input as the game reads it. Screen coordinates are pixels with the origin at the
// bottom-left corner and y up. Input sources (the desktop window, the headless input script, tests) queue events
// with Push; the engine applies them once at the start of every frame, so "down" and "up" last exactly one frame.
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

enum class Key {
    Unknown,
    Escape,
    Return,
    Backspace,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    F11,
    // The digits of the top row and of the keypad alike.
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Text };
    Type type = Type::PointerMove;
    glm::vec2 position{0.0f};
    int button = 0;    // pointer button, 0 = primary
    int fingerId = 0;  // touches
    Key key = Key::Unknown;
    std::string text;  // UTF-8, for Text
};

struct Input {
    static void Push(const InputEvent& e);

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    static glm::vec2 MouseDelta();

    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    // Text typed this frame (UTF-8).
    static const std::string& TypedText();

    // Applies queued events; called by the engine at the start of a frame.
    static void Sample();
    static void Reset();
};

// The screen the game draws to, in pixels. Headless runs keep the phone-sized default.
struct Screen {
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace engine

/*
 * Checks MapSdlEvent, which turns one SDL event into at most one engine InputEvent. Small builders
 * make the SDL events and the engine events expected from them; the first test pairs the two in a
 * table and compares field by field. The second test feeds whole event sequences through the
 * mapper and counts presses and releases, since SDL can report one tap as both mouse and touch.
 * The last test covers a window whose size is still zero.
 */
#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/InputMapping.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using engine::Key;
using engine::desktop::MapSdlEvent;
using engine::desktop::TouchRoute;
using engine::desktop::WindowMetrics;
using Type = InputEvent::Type;

// Window size in points first, then drawable size in pixels. Equal sizes give a scale of 1, so
// only the flip of the y axis shows in the results; kHighDpi gives a scale of 2 on both axes.
const WindowMetrics kPlain{540, 960, 540, 960};
const WindowMetrics kHighDpi{540, 960, 1080, 1920};

// The event is zeroed first, so fields not set here are 0 rather than stray bytes. The type shares
// its place with the type in each SDL event struct of the union, so setting it once is enough. The
// default device 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks one that SDL made from a
// touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

constexpr SDL_TouchID kScreen = 4;  // a touch screen's device id

// Unlike the mouse builders, x and y are fractions of the window, 0 to 1 from the top-left. They
// are stored as given, so a row can place a finger outside the window.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = kScreen) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the keycode is filled in; scancode and modifiers stay 0, so these rows pass only if the
// mapping goes by keycode. A non-zero repeat marks an event sent because the key is held.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The array in the event has a fixed size, and strncpy writes no terminator when the source
    // fills its limit. Stopping one byte short leaves the zero from the initialisation above as
    // the end; longer text would be cut.
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// The position is in drawable pixels from the bottom-left, already converted. Fields not set here
// keep the defaults of InputEvent, and the table compares them too, so a mapper that filled in a
// finger id for a mouse press would fail.
InputEvent Pointer(Type type, float x, float y, int button = 0) {
    InputEvent e;
    e.type = type;
    e.position = {x, y};
    e.button = button;
    return e;
}

InputEvent Touch(Type type, int finger, float x, float y) {
    InputEvent e;
    e.type = type;
    e.fingerId = finger;
    e.position = {x, y};
    return e;
}

InputEvent KeyIn(Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}

InputEvent Typed(const std::string& text) {
    InputEvent e;
    e.type = Type::Text;
    e.text = text;
    return e;
}

// One row of the table. An empty expected value means the event must give no input at all. The
// route comes last and has a default, so only rows about touches routed as touches need to name
// it.
struct Case {
    const char* what;
    SDL_Event event;
    WindowMetrics metrics;
    std::optional<InputEvent> expected;
    TouchRoute route = TouchRoute::AsMouse;
};

TEST(InputMapping, SdlEventsBecomeEngineInputWithBottomLeftPixels) {
    // How the expected positions come about: a press at (100, 900) on kHighDpi doubles to (200,
    // 1800), and 1920 - 1800 gives y 120. A finger at (0.25, 0.75) there is 270 across and 1440
    // down, so y is 480. A finger at (1.3, -0.2) is first held to (1, 0), which on kPlain is (540,
    // 960).
    const Case cases[] = {
        // Window points, top-left origin, to drawable pixels, bottom-left origin.
        {"left press at the top-left corner", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0), kPlain,
         Pointer(Type::PointerDown, 0, 960)},
        {"left release in the middle", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 270, 480), kPlain,
         Pointer(Type::PointerUp, 270, 480)},
        {"high-DPI press scales points to pixels", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 900),
         kHighDpi, Pointer(Type::PointerDown, 200, 120)},
        {"right button is button 1", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10), kPlain,
         Pointer(Type::PointerDown, 10, 950, 1)},
        {"middle button is button 2", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 10, 10), kPlain,
         Pointer(Type::PointerUp, 10, 950, 2)},
        {"side buttons are not read", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10), kPlain, std::nullopt},
        {"motion is a pointer move", MouseMotion(100, 900), kPlain, Pointer(Type::PointerMove, 100, 60)},
        {"high-DPI motion", MouseMotion(540, 960), kHighDpi, Pointer(Type::PointerMove, 1080, 0)},
        // Touches: normalised window positions to drawable pixels, finger ids kept.
        {"finger down", Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f), kHighDpi, Touch(Type::TouchDown, 3, 270, 480),
         TouchRoute::AsTouches},
        {"finger motion", Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f), kPlain, Touch(Type::TouchMove, 3, 270, 480),
         TouchRoute::AsTouches},
        {"finger up at the bottom-right", Finger(SDL_FINGERUP, 0, 1.0f, 1.0f), kPlain, Touch(Type::TouchUp, 0, 540, 0),
         TouchRoute::AsTouches},
        {"a finger slid past the edge stays on the screen", Finger(SDL_FINGERMOTION, 1, 1.3f, -0.2f), kPlain,
         Touch(Type::TouchMove, 1, 540, 960), TouchRoute::AsTouches},
        {"a huge finger id keeps its low bits", Finger(SDL_FINGERDOWN, (SDL_FingerID(1) << 40) | 7, 0, 0), kPlain,
         Touch(Type::TouchDown, 7, 0, 960), TouchRoute::AsTouches},
        // Each press comes one way only.
        {"a touch routed as the mouse is not a touch too", Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), kPlain, std::nullopt},
        {"the mouse SDL made from a touch is the primary pointer",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480, SDL_TOUCH_MOUSEID), kPlain,
         Pointer(Type::PointerDown, 270, 480)},
        {"with touches routed as touches the mouse made from one is dropped",
         MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480, SDL_TOUCH_MOUSEID), kPlain, std::nullopt,
         TouchRoute::AsTouches},
        {"and so is its motion", MouseMotion(270, 480, SDL_TOUCH_MOUSEID), kPlain, std::nullopt, TouchRoute::AsTouches},
        {"a real mouse still presses with touches routed as touches",
         MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 270, 480), kPlain, Pointer(Type::PointerUp, 270, 480),
         TouchRoute::AsTouches},
        {"a touch SDL made from the mouse is dropped", Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), kPlain,
         std::nullopt, TouchRoute::AsTouches},
        // Keys.
        {"escape is the back key", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), kPlain, KeyIn(Type::KeyDown, Key::Escape)},
        {"the Android back key too", KeyEvent(SDL_KEYUP, SDLK_AC_BACK), kPlain, KeyIn(Type::KeyUp, Key::Escape)},
        {"return", KeyEvent(SDL_KEYDOWN, SDLK_RETURN), kPlain, KeyIn(Type::KeyDown, Key::Return)},
        {"keypad enter is return", KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER), kPlain, KeyIn(Type::KeyDown, Key::Return)},
        {"backspace", KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE), kPlain, KeyIn(Type::KeyDown, Key::Backspace)},
        {"space", KeyEvent(SDL_KEYUP, SDLK_SPACE), kPlain, KeyIn(Type::KeyUp, Key::Space)},
        {"tab", KeyEvent(SDL_KEYDOWN, SDLK_TAB), kPlain, KeyIn(Type::KeyDown, Key::Tab)},
        {"left", KeyEvent(SDL_KEYDOWN, SDLK_LEFT), kPlain, KeyIn(Type::KeyDown, Key::Left)},
        {"right", KeyEvent(SDL_KEYDOWN, SDLK_RIGHT), kPlain, KeyIn(Type::KeyDown, Key::Right)},
        {"up", KeyEvent(SDL_KEYDOWN, SDLK_UP), kPlain, KeyIn(Type::KeyDown, Key::Up)},
        {"down", KeyEvent(SDL_KEYUP, SDLK_DOWN), kPlain, KeyIn(Type::KeyUp, Key::Down)},
        {"F11", KeyEvent(SDL_KEYDOWN, SDLK_F11), kPlain, KeyIn(Type::KeyDown, Key::F11)},
        {"the digit 2", KeyEvent(SDL_KEYDOWN, SDLK_2), kPlain, KeyIn(Type::KeyDown, Key::Digit2)},
        {"the digits' ends", KeyEvent(SDL_KEYUP, SDLK_9), kPlain, KeyIn(Type::KeyUp, Key::Digit9)},
        {"keypad 2 is the digit 2", KeyEvent(SDL_KEYDOWN, SDLK_KP_2), kPlain, KeyIn(Type::KeyDown, Key::Digit2)},
        {"keypad 0 is the digit 0", KeyEvent(SDL_KEYDOWN, SDLK_KP_0), kPlain, KeyIn(Type::KeyDown, Key::Digit0)},
        {"a held key's repeats are not new presses", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1), kPlain, std::nullopt},
        {"keys the game does not read", KeyEvent(SDL_KEYDOWN, SDLK_a), kPlain, std::nullopt},
        // Text and the rest.
        {"typed text, UTF-8", Text("h\xC3\xA9"), kPlain, Typed("h\xC3\xA9")},
        {"empty text is nothing", Text(""), kPlain, std::nullopt},
        {"window events are not input", Plain(SDL_WINDOWEVENT), kPlain, std::nullopt},
        {"quit is not input", Plain(SDL_QUIT), kPlain, std::nullopt},
    };
    for (const auto& c : cases) {
        // The trace lasts until the end of this pass through the loop and puts the row's name on
        // each failure message.
        SCOPED_TRACE(c.what);
        auto got = MapSdlEvent(c.event, c.metrics, c.route);
        // This has to stop the test on a mismatch, because the lines below read both optionals.
        // Once it holds, an empty result means an empty expectation, and the row is done.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) continue;
        EXPECT_EQ(got->type, c.expected->type);
        // Scaling is float arithmetic, so a few units in the last place are allowed. The remaining
        // fields must match exactly.
        EXPECT_FLOAT_EQ(got->position.x, c.expected->position.x);
        EXPECT_FLOAT_EQ(got->position.y, c.expected->position.y);
        EXPECT_EQ(got->button, c.expected->button);
        EXPECT_EQ(got->fingerId, c.expected->fingerId);
        EXPECT_EQ(got->key, c.expected->key);
        EXPECT_EQ(got->text, c.expected->text);
    }
}

// What SDL queues for one tap: on a touch screen the touch-made mouse motion and press come before the finger
// (SDL_TOUCH_MOUSEID); with the mouse-touch hint on, a click is followed by a touch made from it
// (SDL_MOUSE_TOUCHID). Every way, the engine sees one press and one release at the tapped spot.
TEST(InputMapping, OneTapIsOnePressWhicheverWaySdlReportsIt) {
    // The finger at (0.25, 0.25) of a 540 x 960 window is the same spot as the mouse at (135,
    // 240), so either route has to end at the same pixel.
    const std::vector<SDL_Event> touchScreenTap = {
        MouseMotion(135, 240, SDL_TOUCH_MOUSEID),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 135, 240, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERDOWN, 9, 0.25f, 0.25f),
        MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 135, 240, SDL_TOUCH_MOUSEID),
        Finger(SDL_FINGERUP, 9, 0.25f, 0.25f),
    };
    // Here the mouse is real and the finger is the copy. AsMouse ignores the finger like other
    // touches, while AsTouches has to recognise it by SDL_MOUSE_TOUCHID.
    const std::vector<SDL_Event> clickWithMadeTouch = {
        MouseMotion(135, 240),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 135, 240),
        Finger(SDL_FINGERDOWN, 0, 0.25f, 0.25f, SDL_MOUSE_TOUCHID),
        MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 135, 240),
        Finger(SDL_FINGERUP, 0, 0.25f, 0.25f, SDL_MOUSE_TOUCHID),
    };
    struct TapCase {
        const char* what;
        // Only a reference: the two vectors above own the events and must outlive the loop.
        const std::vector<SDL_Event>& events;
        TouchRoute route;
    };
    for (const auto& c :
         {TapCase{"touch screen, touches as the mouse", touchScreenTap, TouchRoute::AsMouse},
          TapCase{"touch screen, touches as touches", touchScreenTap, TouchRoute::AsTouches},
          TapCase{"click made into a touch too", clickWithMadeTouch, TouchRoute::AsMouse},
          TapCase{"click made into a touch, touches as touches", clickWithMadeTouch, TouchRoute::AsTouches}}) {
        SCOPED_TRACE(c.what);
        int presses = 0, releases = 0;
        for (const auto& event : c.events) {
            auto got = MapSdlEvent(event, kPlain, c.route);
            if (!got) continue;
            // Pointer and touch events count together, because the route decides which kind
            // arrives but not how many.
            if (got->type == Type::PointerDown || got->type == Type::TouchDown) ++presses;
            if (got->type == Type::PointerUp || got->type == Type::TouchUp) ++releases;
            // The y of 720 is 960 - 240. Moves are left out, as this test is about where the tap
            // begins and ends.
            if (got->type != Type::PointerMove) {
                EXPECT_FLOAT_EQ(got->position.x, 135);
                EXPECT_FLOAT_EQ(got->position.y, 720);
            }
        }
        // Zero would mean that both reports of the tap were dropped, two that both got through.
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(releases, 1);
    }
}

TEST(InputMapping, AWindowWithoutSizeYetDoesNotDivideByZero) {
    // Scaling from points to pixels divides by the window size, here 0. The event must still be
    // mapped, to finite numbers; which ones is left open, so the mapper may choose its own
    // fallback.
    auto got = MapSdlEvent(MouseMotion(10, 20), WindowMetrics{0, 0, 0, 0});
    ASSERT_TRUE(got);
    EXPECT_TRUE(std::isfinite(got->position.x) && std::isfinite(got->position.y));
}

}  // namespace
#endif

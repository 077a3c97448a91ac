#include "engine/desktop/InputMapping.h"

#include <cmath>
#include <cstdint>

namespace engine::desktop {
namespace {

// Finger ids are 64-bit in SDL and small ints in the engine; the device reports small slot numbers, and a
// stray large id keeps its low bits, which stay stable for the life of the touch.
int EngineFingerId(SDL_FingerID id) { return static_cast<int>(static_cast<std::uint64_t>(id) & 0x7fffffffu); }

int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

float Scale(int pixels, int points) { return points > 0 && pixels > 0 ? static_cast<float>(pixels) / points : 1.0f; }

glm::vec2 TouchToPixels(float nx, float ny, const WindowMetrics& m) {
    // Drivers may report a finger that slid past the edge slightly outside 0..1.
    if (!std::isfinite(nx)) nx = 0;
    if (!std::isfinite(ny)) ny = 0;
    nx = std::fmin(std::fmax(nx, 0.0f), 1.0f);
    ny = std::fmin(std::fmax(ny, 0.0f), 1.0f);
    return {nx * static_cast<float>(m.drawableWidth), (1.0f - ny) * static_cast<float>(m.drawableHeight)};
}

// Whether SDL made this mouse event from a touch, or this finger event from the mouse.
bool TouchMadeMouse(Uint32 which) { return which == SDL_TOUCH_MOUSEID; }
bool MouseMadeTouch(SDL_TouchID touch) { return touch == SDL_MOUSE_TOUCHID; }

}  // namespace

TouchRoute SdlTouchRoute() {
    return SDL_GetHintBoolean(SDL_HINT_TOUCH_MOUSE_EVENTS, SDL_TRUE) ? TouchRoute::AsMouse : TouchRoute::AsTouches;
}

engine::Key MapSdlKey(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (key - SDLK_0));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_KP_0: return Key::Digit0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // the platform's back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F11: return Key::F11;
        default: return Key::Unknown;
    }
}

glm::vec2 WindowPointToPixels(float x, float y, const WindowMetrics& m) {
    float sx = Scale(m.drawableWidth, m.windowWidth);
    float sy = Scale(m.drawableHeight, m.windowHeight);
    return {x * sx, static_cast<float>(m.drawableHeight) - y * sy};
}

std::optional<engine::InputEvent> MapSdlEvent(const SDL_Event& event, const WindowMetrics& metrics, TouchRoute route) {
    InputEvent out;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (route == TouchRoute::AsTouches && TouchMadeMouse(event.button.which)) return std::nullopt;
            int button = EngineButton(event.button.button);
            if (button < 0) return std::nullopt;
            out.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            out.button = button;
            out.position =
                WindowPointToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), metrics);
            return out;
        }
        case SDL_MOUSEMOTION:
            if (route == TouchRoute::AsTouches && TouchMadeMouse(event.motion.which)) return std::nullopt;
            out.type = InputEvent::Type::PointerMove;
            out.position =
                WindowPointToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), metrics);
            return out;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (route == TouchRoute::AsMouse || MouseMadeTouch(event.tfinger.touchId)) return std::nullopt;
            out.type = event.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                       : event.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                                    : InputEvent::Type::TouchMove;
            out.fingerId = EngineFingerId(event.tfinger.fingerId);
            out.position = TouchToPixels(event.tfinger.x, event.tfinger.y, metrics);
            return out;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys repeat in SDL; the engine's "down" means the frame the key went down, once.
            if (event.key.repeat != 0) return std::nullopt;
            Key key = MapSdlKey(event.key.keysym.sym);
            if (key == Key::Unknown) return std::nullopt;
            out.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            out.key = key;
            return out;
        }
        case SDL_TEXTINPUT: {
            // The text field is a fixed buffer, always terminated by SDL; bound the read all the same.
            const char* t = event.text.text;
            size_t n = 0;
            while (n < sizeof(event.text.text) && t[n] != '\0') ++n;
            if (n == 0) return std::nullopt;
            out.type = InputEvent::Type::Text;
            out.text.assign(t, n);
            return out;
        }
        default: return std::nullopt;
    }
}

}  // namespace engine::desktop

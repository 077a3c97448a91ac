#pragma once
// Turns SDL events into the engine's input events. Pure: the same event and window metrics always give the same
// result, so the mapping is tested with a table of events.
//
// Positions: SDL reports the mouse in window points with the origin at the top-left; the engine wants drawable
// pixels with the origin at the bottom-left (the same flip the headless input script applies). Touch positions
// arrive normalised to 0..1 across the window and are scaled to drawable pixels.
//
// The mouse is the primary pointer: left, right and middle buttons are 0, 1 and 2. SDL reports a touch on a touch
// screen twice, as the touch and as a left-button mouse event (unless its touch-mouse hint is off), and may
// report a mouse click as a touch too (when its mouse-touch hint is on). Each press reaches the engine once:
// - with touches routed as the mouse (SDL's default), a touch is the primary pointer, as on the phone, where the
//   game's taps read it; its finger events are dropped;
// - with touches routed as touches, a finger maps to the touch events with its finger id, and mouse events made
//   from touches are dropped;
// - touches SDL made from the mouse are always dropped: the mouse events carry the press.
#include <SDL_events.h>
#include <SDL_hints.h>
#include <SDL_touch.h>

#include <optional>

#include "engine/core/Input.h"
#include "engine/desktop/DesktopWindow.h"

namespace engine::desktop {

// The engine's key for an SDL key, or Key::Unknown for keys the game does not read.
engine::Key MapSdlKey(SDL_Keycode key);

// How touches reach the engine: as the primary pointer (SDL's touch-made mouse events) or as touches.
enum class TouchRoute { AsMouse, AsTouches };

// The route SDL's hints give: as the mouse unless SDL_HINT_TOUCH_MOUSE_EVENTS turns the touch-made mouse off.
TouchRoute SdlTouchRoute();

// The engine's input event for an SDL event, or nullopt for events that are not input (window events, quit),
// that the engine does not read (other mouse buttons, key repeats, unknown keys) or that report a press the
// other route already carries.
std::optional<engine::InputEvent> MapSdlEvent(const SDL_Event& event, const WindowMetrics& metrics,
                                              TouchRoute route = TouchRoute::AsMouse);

// A window position in points, top-left origin, to engine pixels, bottom-left origin.
glm::vec2 WindowPointToPixels(float x, float y, const WindowMetrics& metrics);

}  // namespace engine::desktop

#pragma once
// Turns SDL events into the engine's input events. Pure: the same event and window metrics always give the same
// result, so the mapping is tested with a table of events.
//
// Positions: SDL reports the mouse in window points with the origin at the top-left; the engine wants drawable
// pixels with the origin at the bottom-left (the same flip the headless input script applies). Touch positions
// arrive normalised to 0..1 across the window and are scaled to drawable pixels.
//
// The mouse is the primary pointer: left, right and middle buttons are 0, 1 and 2. SDL also reports a touch a
// second time as a left-button mouse event, which keeps the primary pointer working on touch screens as it does
// on the phone; touches themselves map to the touch events with their finger ids.
#include <SDL_events.h>

#include <optional>

#include "engine/core/Input.h"
#include "engine/desktop/DesktopWindow.h"

namespace engine::desktop {

// The engine's key for an SDL key, or Key::Unknown for keys the game does not read.
engine::Key MapSdlKey(SDL_Keycode key);

// The engine's input event for an SDL event, or nullopt for events that are not input (window events, quit) or
// that the engine does not read (other mouse buttons, key repeats, unknown keys).
std::optional<engine::InputEvent> MapSdlEvent(const SDL_Event& event, const WindowMetrics& metrics);

// A window position in points, top-left origin, to engine pixels, bottom-left origin.
glm::vec2 WindowPointToPixels(float x, float y, const WindowMetrics& metrics);

}  // namespace engine::desktop

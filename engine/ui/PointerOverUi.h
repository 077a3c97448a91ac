#pragma once
// Whether a pointer is over a user-interface element that takes pointer input (a raycast target on an active
// canvas). The UI event system answers these, as things stood when this frame's input was processed (before any
// handler ran); game code asks through here.
namespace engine::ui {

// The mouse pointer, or any current touch.
bool IsPointerOverUI();
// A current touch, by its finger id.
bool IsTouchOverUI(int fingerId);

}  // namespace engine::ui

#pragma once
// Whether a pointer is over a user-interface element that takes pointer input (a raycast target on an active
// canvas). The UI event system answers these; game code asks through here.
namespace engine::ui {

// The primary (mouse) pointer.
bool IsPointerOverUI();
// A current touch, by its finger id.
bool IsTouchOverUI(int fingerId);

}  // namespace engine::ui

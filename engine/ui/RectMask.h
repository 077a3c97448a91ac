#pragma once
// Clips the elements below it to its own rectangle: outside the rectangle they are neither drawn nor hit
// (a scrolled list's viewport). Masks nest: an element is clipped by every mask above it.
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui

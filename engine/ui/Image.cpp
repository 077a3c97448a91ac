/*
 * Clamps the fill amount, testing NaN first because std::clamp would return it unchanged.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Image::ClampedFill() const { return std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f); }

}  // namespace engine::ui

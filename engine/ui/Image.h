#pragma once
// A picture on the canvas: a sprite named by its resource path ("Qarv/Images/Btn/Play"; empty draws a plain
// rectangle in the colour), tinted by the colour, and partly drawn by the fill amount.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// How a fill amount below 1 cuts the picture. Radial fills sweep about the centre, starting at the top for
// fillOrigin 0, the right for 1, the bottom for 2 and the left for 3.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;         // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: see above
    bool fillClockwise = true;  // Radial360 only
    bool preserveAspect = false;

    // fillAmount clamped to [0, 1] (NaN reads 0), the value a renderer draws.
    float ClampedFill() const;
};

}  // namespace engine::ui

#pragma once
// A label drawn as a row of modelled glyphs in the 3D scene. The round controller prefers one for the remaining
// points when the scene gives it; the glyph font component implements this.
#include <string>

namespace Qarv {

class GlyphText {
public:
    virtual ~GlyphText() = default;
    // Shows `text`; mode 0 is the plain layout.
    virtual void SetText(const std::string& text, int mode) = 0;
};

}  // namespace Qarv

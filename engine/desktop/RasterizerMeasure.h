/*
 * Lets text layout measure through a rasterizer by forwarding width and font metric requests to
 * it; the rasterizer is held by reference, so it must outlive this object.
 */
#pragma once
// Text layout's measures taken from the game's fonts.
#include "engine/desktop/TextLayout.h"
#include "engine/desktop/TextRasterizer.h"

namespace engine::desktop {

class RasterizerMeasure : public TextMeasure {
public:
    explicit RasterizerMeasure(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}
    int Width(std::string_view utf8, int pixelSize) override { return rasterizer_.Measure(utf8, pixelSize).x; }
    FontMetrics Metrics(int pixelSize) override {
        auto m = rasterizer_.FontMetrics(pixelSize);
        return FontMetrics{m.ascent, m.descent, m.lineSkip};
    }

private:
    TextRasterizer& rasterizer_;
};

}  // namespace engine::desktop

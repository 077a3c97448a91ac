#pragma once
// Draws every canvas over the 3D scene, from the UI draw list (engine/ui/DrawList.h): images with their colour,
// sprite (simple or sliced), aspect and fill, and labels with their rich-text runs laid out in their rectangles
// (TextLayout), each clipped by the masks above it. Images that take no pointer input draw like any other; a
// graphic of no alpha draws nothing.
//
// Label pictures come from the renderer's text cache in white and take their colour at draw time, so a fading or
// tinted label costs no new picture. Layouts are kept while they are drawn (TextLayoutCache). Everything of one
// frame goes to the GPU in one upload and as few draws as texture and clip changes allow. A plain opaque image
// over the whole frame (a loading screen's backdrop) hides what is under it: nothing below it is drawn, neither
// the canvas' earlier items nor the passes before this one.
#include <memory>
#include <optional>
#include <vector>

#include "engine/desktop/RenderPass.h"
#include "engine/desktop/TextLayoutCache.h"
#include "engine/desktop/TextTextureCache.h"
#include "engine/desktop/VertexBuffer.h"
#include "engine/ui/DrawList.h"

namespace engine::desktop {

// The whole pixel size a run of `fontSize` canvas units draws at, `pixelScale` pixels per unit (at least 1).
int LabelPixelSize(int fontSize, float pixelScale);

class UiPass : public RenderPass {
public:
    void Draw(RenderContext& context) override;
    bool CoversFrame(const RenderContext& context) override;

    struct Stats {
        int images = 0, labels = 0, textPieces = 0, draws = 0;
        int hidden = 0;  // items under a frame-covering image, not drawn
    };
    // What the last frame drew.
    const Stats& LastStats() const { return stats_; }
    size_t CachedLayouts() const { return layouts_.Size(); }

private:
    struct Batch {
        unsigned texture = 0;
        bool clipped = false;
        int scissor[4] = {0, 0, 0, 0};
        size_t first = 0, count = 0;
    };

    void AddImage(RenderContext& context, const ui::DrawItem& item);
    void AddLabel(RenderContext& context, const ui::DrawItem& item);
    // Starts a new batch unless the last one has the same texture and clip.
    void Use(unsigned texture, const ui::DrawItem& item);
    // The frame's draw list and the index of its topmost frame-covering item (0 when none).
    void Collect(const RenderContext& context);

    std::vector<ui::DrawItem> items_;
    std::size_t firstDrawn_ = 0;
    bool collected_ = false;  // by CoversFrame, for this frame's Draw
    std::optional<VertexBuffer> buffer_;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<std::shared_ptr<const TextTexture>> held_;  // this frame's label pictures, until drawn
    TextLayoutCache layouts_;
    Stats stats_;
};

}  // namespace engine::desktop

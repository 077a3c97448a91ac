/*
 * Turns the UI draw list into one vertex array and a list of batches, then draws them in order.
 * Collect gathers the items and finds the topmost one that hides the whole frame; drawing starts
 * there. AddImage and AddLabel append vertices after calling Use, which opens or extends the batch
 * that the vertices belong to. CoversFrame may run before Draw in a frame, in which case Draw
 * takes over the list already collected.
 */
#include "engine/desktop/UiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/ImageGeometry.h"
#include "engine/desktop/RasterizerMeasure.h"
#include "engine/desktop/SpriteLibrary.h"
#include "engine/desktop/Texture.h"
#include "engine/desktop/UiProgram.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace engine::desktop {
namespace {

// Writes x, y, width and height, rounded outwards so partly covered pixels stay visible: a clip
// from (10.3, 5.7) to (20.2, 9.1) gives 10, 5, 11, 5. False means nothing can show; the negated
// test also catches NaN.
bool ScissorOf(const ui::DrawItem& item, int out[4]) {
    float x0 = std::floor(item.clipRect.min.x), y0 = std::floor(item.clipRect.min.y);
    float x1 = std::ceil(item.clipRect.max.x), y1 = std::ceil(item.clipRect.max.y);
    if (!(x1 > x0 && y1 > y0)) return false;
    constexpr float kLimit = 1 << 24;  // far beyond any screen, and safe to convert
    out[0] = static_cast<int>(std::clamp(x0, -kLimit, kLimit));
    out[1] = static_cast<int>(std::clamp(y0, -kLimit, kLimit));
    out[2] = static_cast<int>(std::clamp(x1 - x0, 0.0f, kLimit));
    out[3] = static_cast<int>(std::clamp(y1 - y0, 0.0f, kLimit));
    return true;
}

// The button tint the draw list put on a label's colour, recovered per channel, since the runs carry the label's
// own colour (a channel of 0 in the label leaves nothing to recover; its runs keep their colour there).
glm::vec4 TintOf(const ui::DrawItem& item) {
    // A label red of 0.5 that arrives in the item as 0.4 gives a tint of 0.8, which then scales
    // the red of the runs.
    glm::vec4 base = item.graphic->color, tint(1.0f);
    for (int i = 0; i < 4; ++i)
        if (std::abs(base[i]) > 1e-4f) tint[i] = item.color[i] / base[i];
    return tint;
}

// A plain rectangle (no sprite, whose picture may have see-through parts), opaque, wholly filled, upright and
// holding the whole frame, inside any clip: nothing under it shows.
bool HidesFrame(const ui::DrawItem& item, int width, int height) {
    if (item.kind != ui::DrawItem::Kind::Image || !item.image || !item.image->sprite.empty()) return false;
    // The comparisons are negated so that a NaN alpha or fill counts as not covering.
    if (!(item.color.a >= 1.0f) || !(item.image->ClampedFill() >= 1.0f)) return false;
    const auto& c = item.corners;  // bottom-left, top-left, top-right, bottom-right
    bool upright = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
    auto holdsFrame = [&](const ui::Rect& r) {
        return r.min.x <= 0 && r.min.y <= 0 && r.max.x >= static_cast<float>(width) &&
               r.max.y >= static_cast<float>(height);
    };
    return upright && holdsFrame(item.screenRect) && (!item.clipped || holdsFrame(item.clipRect));
}

}  // namespace

int LabelPixelSize(int fontSize, float pixelScale) {
    float px = static_cast<float>(fontSize) * pixelScale;
    if (!std::isfinite(px)) return 1;
    // Rounded down (past a hair of float error), never up: a text never draws larger than its rectangle was laid
    // out for, so a caption that fits at one window size does not wrap at another.
    return std::clamp(static_cast<int>(std::floor(std::min(px, 1e6f) + 1e-3f)), 1, FontLibrary::kMaxPixelSize);
}

void UiPass::Collect(const RenderContext& context) {
    ui::CollectDrawList(items_);
    firstDrawn_ = 0;
    // Later items draw over earlier ones, so the search runs from the end and stops at the topmost
    // cover.
    for (std::size_t i = items_.size(); i-- > 0;)
        if (HidesFrame(items_[i], context.width, context.height)) {
            firstDrawn_ = i;
            break;
        }
}

bool UiPass::CoversFrame(const RenderContext& context) {
    Collect(context);
    collected_ = true;
    // An index of 0 means either no cover or a cover at item 0, so the item has to be tested
    // again.
    return firstDrawn_ < items_.size() && HidesFrame(items_[firstDrawn_], context.width, context.height);
}

void UiPass::Draw(RenderContext& context) {
    stats_ = Stats{};
    vertices_.clear();
    batches_.clear();
    held_.clear();
    if (!collected_) Collect(context);
    // Cleared before the early return below, so a later frame cannot draw from a stale list.
    collected_ = false;
    if (!context.ui || !context.white) return;

    stats_.hidden = static_cast<int>(firstDrawn_);
    for (std::size_t i = firstDrawn_; i < items_.size(); ++i) {
        const ui::DrawItem& item = items_[i];
        if (!(item.color.a > 0)) continue;
        if (item.kind == ui::DrawItem::Kind::Image && item.image) AddImage(context, item);
        if (item.kind == ui::DrawItem::Kind::Text && item.label) AddLabel(context, item);
    }
    // Comes after the loop because AddLabel uses references into this cache, which a sweep may
    // invalidate.
    layouts_.Sweep(context.frame);
    if (vertices_.empty()) return;

    if (!buffer_) buffer_ = VertexBuffer::ForUi();
    buffer_->SetVertices(std::span<const UiVertex>(vertices_), true);
    context.ui->Use();
    context.ui->SetProjection(context.uiProjection);
    context.ui->SetColor(glm::vec4(1.0f));
    glActiveTexture(GL_TEXTURE0);
    // Batches are drawn in list order and not sorted by texture, since overlapping items depend on
    // it.
    for (const auto& b : batches_) {
        if (b.count == 0) continue;
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.scissor[0], b.scissor[1], b.scissor[2], b.scissor[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        buffer_->DrawRange(GL_TRIANGLES, b.first, b.count);
        ++stats_.draws;
    }
    glDisable(GL_SCISSOR_TEST);
    held_.clear();
}

// Call this before appending vertices: a new batch starts at the current end of the array, and the
// caller then raises its count. Only the last batch is compared, so textures A, A, B, A make three
// batches.
void UiPass::Use(unsigned texture, const ui::DrawItem& item) {
    Batch b;
    b.texture = texture;
    b.clipped = item.clipped;
    // The result can be ignored, because both callers have already returned for an empty clip.
    if (b.clipped) ScissorOf(item, b.scissor);
    b.first = vertices_.size();
    if (!batches_.empty()) {
        const Batch& last = batches_.back();
        bool sameClip = last.clipped == b.clipped &&
                        (!b.clipped || std::equal(std::begin(b.scissor), std::end(b.scissor), last.scissor));
        if (last.texture == texture && sameClip) return;
    }
    batches_.push_back(b);
}

void UiPass::AddImage(RenderContext& context, const ui::DrawItem& item) {
    int scissor[4];
    if (item.clipped && !ScissorOf(item, scissor)) return;
    const ui::Image& image = *item.image;
    const Sprite* sprite = context.sprites ? context.sprites->Get(image.sprite) : nullptr;

    ImageShape shape;
    shape.corners = item.corners;
    shape.color = item.color;
    if (sprite) {
        shape.spriteSize = glm::vec2(sprite->size);
        shape.border = sprite->border;
        // Turns border sizes from sprite pixels into screen pixels: a pixel scale of 2 with 4
        // sprite pixels per unit gives 0.5.
        shape.borderScale = item.pixelScale / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1.0f);
    }
    shape.fillMethod = image.fillMethod;
    shape.fill = image.ClampedFill();
    shape.fillOrigin = image.fillOrigin;
    shape.fillClockwise = image.fillClockwise;
    shape.preserveAspect = image.preserveAspect;

    // Without a sprite, the white texel leaves the item's colour unchanged, so the same shader
    // draws a plain rectangle.
    Use(sprite ? sprite->texture.Id() : context.white->Id(), item);
    size_t before = vertices_.size();
    AppendImage(vertices_, shape);
    batches_.back().count += vertices_.size() - before;
    ++stats_.images;
}

void UiPass::AddLabel(RenderContext& context, const ui::DrawItem& item) {
    int scissor[4];
    if (item.clipped && !ScissorOf(item, scissor)) return;
    if (!context.text) return;
    const ui::TextLabel& label = *item.label;
    const auto& runs = label.Runs();
    if (runs.empty()) return;

    glm::vec2 origin = item.corners[1];  // top-left
    // The label's own axes come from its corners, so rotated and mirrored labels follow the same
    // path as upright ones.
    glm::vec2 across = item.corners[3] - item.corners[0], up = item.corners[1] - item.corners[0];
    float w = glm::length(across), h = glm::length(up);
    if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
    glm::vec2 ex = across / w, ey = up / h;
    // An upright, unmirrored label lands on whole pixels so its glyphs stay sharp.
    bool upright = std::abs(ex.x - 1.0f) < 1e-4f && std::abs(ey.y - 1.0f) < 1e-4f;

    TextLayoutRequest request;
    request.width = w;
    request.height = h;
    request.lineSpacing = label.lineSpacing;
    request.alignment = label.alignment;
    // One layout run per label run, in the same order, so that `piece.run` below can index the
    // label's runs for their colour.
    for (const auto& run : runs)
        request.runs.push_back(LayoutRun{run.text, LabelPixelSize(run.fontSize, item.pixelScale)});
    RasterizerMeasure measure(context.text->Rasterizer());
    const TextLayoutResult& layout = layouts_.Get(request, measure, context.frame);

    glm::vec4 tint = TintOf(item);
    ++stats_.labels;
    for (const auto& piece : layout.pieces) {
        glm::vec4 color = runs[piece.run].color * tint;
        if (!(color.a > 0)) continue;
        auto texture = context.text->Get(piece.text, piece.pixelSize, glm::vec4(1.0f));
        if (!texture) continue;
        // Pictures are placed by baseline: a baseline of 30 and an ascent of 22 put the top 8
        // pixels below the label's top edge.
        float left = piece.x, top = piece.baseline - static_cast<float>(texture->ascent);
        auto at = [&](float x, float y) { return origin + ex * x - ey * y; };  // y runs down from the top edge
        glm::vec2 tl = at(left, top);
        // Rounding one corner is enough, since the others lie whole texture sizes away from it.
        if (upright) tl = glm::round(tl);
        glm::vec2 dx = ex * static_cast<float>(texture->width), dy = -ey * static_cast<float>(texture->height);
        glm::vec2 tr = tl + dx, bl = tl + dy, br = tl + dx + dy;

        Use(texture->texture.Id(), item);
        UiVertex vTL{tl, {0, 0}, color}, vTR{tr, {1, 0}, color}, vBL{bl, {0, 1}, color}, vBR{br, {1, 1}, color};
        for (const UiVertex& v : {vBL, vTL, vTR, vBL, vTR, vBR}) vertices_.push_back(v);
        batches_.back().count += 6;
        // The batch stores only the GL name. Should the text cache evict this entry while later
        // labels are added, this reference keeps the texture from being deleted before it is
        // drawn.
        held_.push_back(std::move(texture));
        ++stats_.textPieces;
    }
}

}  // namespace engine::desktop

#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine::ui {
namespace {

// A canvas met below another one that draws at its own sort order, with what its walk starts from.
struct NestedCanvas {
    const Canvas* canvas;
    bool clipped;
    Rect clip;
    const RectTransform* parent;
    glm::vec2 parentSize;
};

struct Walk {
    const Canvas& canvas;
    std::vector<DrawItem>& out;
    // Where nested canvases that draw on their own are set aside; nullptr leaves them out altogether.
    std::vector<NestedCanvas>* nested;
    // The tint of each button's target graphic met so far; few, so a list beats a map.
    std::vector<std::pair<const Graphic*, glm::vec4>>& tints;

    void Tint(const Graphic* g, glm::vec4 tint) {
        for (auto& [graphic, t] : tints)
            if (graphic == g) {
                t = tint;
                return;
            }
        tints.emplace_back(g, tint);
    }
    const glm::vec4* TintOf(const Graphic* g) const {
        for (const auto& [graphic, t] : tints)
            if (graphic == g) return &t;
        return nullptr;
    }
};

// Lists kept between walks, so a frame's draw list and hit tests allocate nothing once they have grown.
struct Scratch {
    std::vector<Canvas*> canvases;
    std::vector<NestedCanvas> nested;
    std::vector<std::pair<const Graphic*, glm::vec4>> tints;
};

Scratch& Kept() {
    thread_local Scratch scratch;
    return scratch;
}

void SortCanvases(std::vector<Canvas*>& out) {
    out.clear();
    auto& e = Engine::Get();
    for (Scene* scene : {&e.ActiveScene(), &e.KeptScene()})
        for (int i = 0; i < scene->RootCount(); ++i) {
            SceneObject* root = scene->Root(i);
            if (root->IsDestroyed() || !root->ActiveSelf()) continue;
            if (auto* c = root->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) out.push_back(c);
        }
    // Few canvases: an insertion sort keeps ties in scene order and, unlike a stable sort, needs no buffer.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->sortOrder < out[j - 1]->sortOrder; --j) std::swap(out[j], out[j - 1]);
}

void AppendDrawList(const Canvas& canvas, std::vector<DrawItem>& out, Scratch& scratch,
                    std::vector<NestedCanvas>* nested);

Rect Bounds(const std::array<glm::vec2, 4>& corners) {
    Rect r{corners[0], corners[0]};
    for (auto& p : corners) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

// The walk syncs each element as it reaches it, parents first, and carries each element's rect transform and
// size to its children, so no element looks its parents up again. `parent` is the parent object's rect
// transform (nullptr when it has none) and `parentSize` its size.
void Visit(Walk& w, const SceneObject& o, bool clipped, Rect clip, const RectTransform* parent, glm::vec2 parentSize) {
    if (o.IsDestroyed() || !o.ActiveSelf()) return;
    if (&o != &w.canvas.gameObject())
        if (auto* own = o.GetComponent<Canvas>(); own && own->overrideSorting && own->Enabled()) {
            if (w.nested) w.nested->push_back({own, clipped, clip, parent, parentSize});
            return;
        }
    const RectTransform* rect = o.GetComponent<RectTransform>();
    glm::vec2 size(0.0f);
    if (rect) {
        rect->SyncInWalk(parent, parentSize);
        size = rect->SizeIn(parentSize);
        // Masks and buttons first, so a button tints the graphic beside it on the same object.
        for (const auto& c : o.Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* mask = dynamic_cast<const RectMask*>(c.get())) {
                if (!mask->Enabled()) continue;
                Rect mine = Bounds(rect->ScreenCornersOfSize(size));
                clip = clipped ? Intersect(clip, mine) : mine;
                clipped = true;
            } else if (auto* button = dynamic_cast<const Button*>(c.get())) {
                if (button->IsActiveAndEnabled())
                    if (const Graphic* g = button->TargetGraphic()) w.Tint(g, button->Tint());
            }
        }
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || c->IsDestroyed() || !g->IsActiveAndEnabled()) continue;
            DrawItem item;
            item.graphic = g;
            if (auto* image = dynamic_cast<const Image*>(g)) {
                item.kind = DrawItem::Kind::Image;
                item.image = image;
            } else if (auto* label = dynamic_cast<const TextLabel*>(g)) {
                item.kind = DrawItem::Kind::Text;
                item.label = label;
            } else {
                continue;
            }
            item.canvas = &w.canvas;
            item.canvasSortOrder = w.canvas.sortOrder;
            item.corners = rect->ScreenCornersOfSize(size);
            item.screenRect = Bounds(item.corners);
            const glm::vec4* tint = w.TintOf(g);
            item.color = tint ? g->color * *tint : g->color;
            item.pixelScale = std::abs(o.transform().LossyScale().y);
            item.clipped = clipped;
            item.clipRect = clip;
            w.out.push_back(item);
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) Visit(w, *o.Child(i), clipped, clip, rect, size);
}

void AppendDrawList(const Canvas& canvas, std::vector<DrawItem>& out, Scratch& scratch,
                    std::vector<NestedCanvas>* nested) {
    scratch.tints.clear();
    Walk w{canvas, out, nested, scratch.tints};
    // A canvas below other objects starts from its parents in line.
    const RectTransform* parent = nullptr;
    glm::vec2 parentSize(0.0f);
    if (auto* rect = canvas.gameObject().GetComponent<RectTransform>(); rect && canvas.gameObject().Parent()) {
        rect->Sync();
        if ((parent = rect->ParentRect())) parentSize = parent->Size();
    }
    Visit(w, canvas.gameObject(), false, Rect{}, parent, parentSize);
}

}  // namespace

std::vector<Canvas*> SortedCanvases() {
    std::vector<Canvas*> out;
    SortCanvases(out);
    return out;
}

std::vector<DrawItem> CollectDrawList(const Canvas& canvas) {
    std::vector<DrawItem> out;
    AppendDrawList(canvas, out, Kept(), nullptr);
    return out;
}

std::vector<DrawItem> CollectDrawList() {
    std::vector<DrawItem> out;
    CollectDrawList(out);
    return out;
}

void CollectDrawList(std::vector<DrawItem>& out) {
    out.clear();
    // Taken out while in use, so a walk that starts another (a nested call) only makes its own lists.
    Scratch scratch = std::move(Kept());
    SortCanvases(scratch.canvases);
    scratch.nested.clear();
    for (auto* c : scratch.canvases) AppendDrawList(*c, out, scratch, &scratch.nested);
    if (!scratch.nested.empty()) {
        // A nested canvas may hold nested canvases of its own; the list grows while it is walked.
        for (std::size_t i = 0; i < scratch.nested.size(); ++i) {
            NestedCanvas n = scratch.nested[i];
            scratch.tints.clear();
            Walk w{*n.canvas, out, &scratch.nested, scratch.tints};
            Visit(w, n.canvas->gameObject(), n.clipped, n.clip, n.parent, n.parentSize);
        }
        // Each canvas's items are in order already; a stable sort by canvas puts the nested ones in their place.
        std::stable_sort(out.begin(), out.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.canvasSortOrder < b.canvasSortOrder; });
    }
    Kept() = std::move(scratch);
}

}  // namespace engine::ui

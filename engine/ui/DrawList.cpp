#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <map>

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

struct Walk {
    const Canvas& canvas;
    std::vector<DrawItem>& out;
    std::map<const Graphic*, glm::vec4> tints;
};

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
                    if (const Graphic* g = button->TargetGraphic()) w.tints[g] = button->Tint();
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
            auto tint = w.tints.find(g);
            item.color = tint == w.tints.end() ? g->color : g->color * tint->second;
            item.pixelScale = std::abs(o.transform().LossyScale().y);
            item.clipped = clipped;
            item.clipRect = clip;
            w.out.push_back(item);
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) Visit(w, *o.Child(i), clipped, clip, rect, size);
}

}  // namespace

std::vector<Canvas*> SortedCanvases() {
    std::vector<Canvas*> out;
    auto& e = Engine::Get();
    for (Scene* scene : {&e.ActiveScene(), &e.KeptScene()})
        for (auto* root : scene->Roots()) {
            if (root->IsDestroyed() || !root->ActiveSelf()) continue;
            if (auto* c = root->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) out.push_back(c);
        }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

std::vector<DrawItem> CollectDrawList(const Canvas& canvas) {
    std::vector<DrawItem> out;
    Walk w{canvas, out, {}};
    // A canvas below other objects starts from its parents in line.
    const RectTransform* parent = nullptr;
    glm::vec2 parentSize(0.0f);
    if (auto* rect = canvas.gameObject().GetComponent<RectTransform>(); rect && canvas.gameObject().Parent()) {
        rect->Sync();
        if ((parent = rect->ParentRect())) parentSize = parent->Size();
    }
    Visit(w, canvas.gameObject(), false, Rect{}, parent, parentSize);
    return out;
}

std::vector<DrawItem> CollectDrawList() {
    std::vector<DrawItem> out;
    for (auto* c : SortedCanvases()) {
        auto items = CollectDrawList(*c);
        out.insert(out.end(), items.begin(), items.end());
    }
    return out;
}

}  // namespace engine::ui

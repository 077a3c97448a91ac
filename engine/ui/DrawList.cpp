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

void Visit(Walk& w, const SceneObject& o, bool clipped, Rect clip) {
    if (o.IsDestroyed() || !o.ActiveSelf()) return;
    const RectTransform* rect = o.GetComponent<RectTransform>();
    if (rect) {
        for (auto* mask : o.GetComponents<RectMask>()) {
            if (!mask->Enabled()) continue;
            Rect mine = rect->ScreenRect();
            clip = clipped ? Intersect(clip, mine) : mine;
            clipped = true;
        }
        // Buttons first, so a button tints the graphic beside it on the same object.
        for (auto* button : o.GetComponents<Button>())
            if (button->IsActiveAndEnabled())
                if (const Graphic* g = button->TargetGraphic()) w.tints[g] = button->Tint();
        for (auto* g : o.GetComponents<Graphic>()) {
            if (!g->IsActiveAndEnabled()) continue;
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
            item.corners = rect->ScreenCorners();
            item.screenRect = Rect{item.corners[0], item.corners[0]};
            for (auto& p : item.corners) {
                item.screenRect.min = glm::min(item.screenRect.min, p);
                item.screenRect.max = glm::max(item.screenRect.max, p);
            }
            auto tint = w.tints.find(g);
            item.color = tint == w.tints.end() ? g->color : g->color * tint->second;
            item.pixelScale = std::abs(o.transform().LossyScale().y);
            item.clipped = clipped;
            item.clipRect = clip;
            w.out.push_back(item);
        }
    }
    for (auto* child : o.Children()) Visit(w, *child, clipped, clip);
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
    Visit(w, canvas.gameObject(), false, Rect{});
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

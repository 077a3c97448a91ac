#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    const SceneObject* root = &gameObject();
    while (root->Parent()) root = root->Parent();
    return root->GetComponent<Canvas>();
}

glm::vec2 RectTransform::Size() const {
    if (!gameObject().Parent()) return SizeIn(glm::vec2(0.0f));
    const RectTransform* parent = ParentRect();
    return SizeIn(parent ? parent->Size() : glm::vec2(0.0f));
}

glm::vec2 RectTransform::SizeIn(glm::vec2 parentSize) const {
    // A root canvas is as large as the screen says now, even before its next sync.
    if (!gameObject().Parent())
        if (auto* canvas = gameObject().GetComponent<Canvas>()) return canvas->Size();
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

void RectTransform::SetSize(glm::vec2 size) {
    const RectTransform* parent = ParentRect();
    glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

Rect RectTransform::LocalRect() const {
    glm::vec2 size = Size();
    return Rect{-pivot * size, (glm::vec2(1.0f) - pivot) * size};
}

glm::vec2 RectTransform::AnchorReference(const RectTransform* parent, glm::vec2 parentSize) const {
    if (!parent) return glm::vec2(0.0f);
    glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return (anchor - parent->pivot) * parentSize;
}

void RectTransform::SyncSelf() const {
    const RectTransform* parent = ParentRect();
    SyncSelf(parent, parent ? parent->Size() : glm::vec2(0.0f));
}

void RectTransform::SyncSelf(const RectTransform* parent, glm::vec2 parentSize) const {
    Transform& t = transform();
    if (!gameObject().Parent())
        if (auto* canvas = gameObject().GetComponent<Canvas>()) canvas->FitToScreen(const_cast<RectTransform&>(*this));
    glm::vec2 reference = AnchorReference(parent, parentSize);
    glm::vec2 local(t.LocalPosition());
    // A move of the transform made since the last sync (and not by us) is a move of the anchored position.
    if (!everSynced_ || (t.Revision() != syncedRevision_ && local != syncedLocal_))
        anchoredPosition_ = local - reference;
    glm::vec2 wanted = reference + anchoredPosition_;
    if (local != wanted) t.SetLocalPosition(glm::vec3(wanted, t.LocalPosition().z));
    syncedRevision_ = t.Revision();
    syncedLocal_ = wanted;
    everSynced_ = true;
}

void RectTransform::Sync() const {
    // Parents first: a child's position depends on its parent's size and on the parent being placed.
    std::vector<const RectTransform*> chain;
    for (const SceneObject* o = &gameObject(); o; o = o->Parent())
        if (auto* r = o->GetComponent<RectTransform>()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

void RectTransform::SyncTree() const {
    SyncSelf();
    // Each element is placed from its parent's size, which the walk carries down, so no element looks its
    // parents up again. A child of an object without a rect transform has no parent rectangle.
    struct Pending {
        const SceneObject* object;
        const RectTransform* parent;
        glm::vec2 parentSize;
    };
    // The list is kept between calls, so a frame's layout allocates nothing; a nested call starts its own.
    thread_local std::vector<Pending> kept;
    std::vector<Pending> pending = std::move(kept);
    pending.clear();
    const SceneObject& self = gameObject();
    glm::vec2 size = Size();
    for (int i = 0; i < self.ChildCount(); ++i) pending.push_back({self.Child(i), this, size});
    // Depth first, parents before children; objects without a rect transform pass their children on.
    while (!pending.empty()) {
        Pending p = pending.back();
        pending.pop_back();
        if (p.object->IsDestroyed()) continue;
        const RectTransform* r = p.object->GetComponent<RectTransform>();
        glm::vec2 childSize(0.0f);
        if (r) {
            r->SyncSelf(p.parent, p.parentSize);
            childSize = r->SizeIn(p.parentSize);
        }
        for (int i = p.object->ChildCount(); i-- > 0;) pending.push_back({p.object->Child(i), r, childSize});
    }
    kept = std::move(pending);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Sync();
    anchoredPosition_ = position;
    SyncSelf();
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    Sync();
    return ScreenCornersOfSize(Size());
}

std::array<glm::vec2, 4> RectTransform::ScreenCornersOfSize(glm::vec2 size) const {
    Rect r{-pivot * size, (glm::vec2(1.0f) - pivot) * size};
    glm::mat4 m = transform().LocalToWorld();
    auto world = [&](float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {world(r.min.x, r.min.y), world(r.min.x, r.max.y), world(r.max.x, r.max.y), world(r.max.x, r.min.y)};
}

Rect RectTransform::ScreenRect() const {
    auto c = ScreenCorners();
    Rect r{c[0], c[0]};
    for (auto& p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const { return QuadContains(ScreenCorners(), point); }

}  // namespace engine::ui

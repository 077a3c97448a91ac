#include "engine/ui/HitTest.h"

#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

bool Hits(const DrawItem& item, glm::vec2 p) {
    if (!item.graphic->raycastTarget) return false;
    if (item.clipped && !item.clipRect.Contains(p)) return false;
    return QuadContains(item.corners, p);
}

}  // namespace

Graphic* Raycast(glm::vec2 screenPoint) {
    // The event system asks every frame; the list is kept between calls so the ask allocates nothing.
    thread_local std::vector<DrawItem> kept;
    std::vector<DrawItem> items = std::move(kept);
    CollectDrawList(items);
    Graphic* hit = nullptr;
    for (auto it = items.rbegin(); it != items.rend() && !hit; ++it)
        if (Hits(*it, screenPoint)) hit = it->graphic;
    kept = std::move(items);
    return hit;
}

std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint) {
    std::vector<Graphic*> out;
    auto items = CollectDrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (Hits(*it, screenPoint)) out.push_back(it->graphic);
    return out;
}

}  // namespace engine::ui

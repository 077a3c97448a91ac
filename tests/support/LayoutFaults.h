#pragma once
// What a player would see wrong in the UI as it is laid out now, read from the draw list (the renderer's and the
// hit test's own view): a button or a shown element cut by the screen's edge, a button another button or a text
// lies on, a button a press in its middle does not reach. Hidden panels draw nothing and so count for nothing;
// an element wholly under a later backdrop that takes presses (the dim behind an overlay) is covered, not shown.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/TextLabel.h"

namespace layout_check {

// Rounding of the layout is not a fault; a pixel is.
inline constexpr float kSlack = 0.5f;

inline std::string PathOf(const engine::SceneObject& o) {
    std::string path = o.Name();
    for (const engine::SceneObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

inline std::string Describe(const engine::ui::Rect& r) {
    return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", r.min.x, r.min.y, r.max.x, r.max.y);
}

inline bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    engine::ui::Rect both = engine::ui::Intersect(a, b);
    return both.max.x - both.min.x > kSlack && both.max.y - both.min.y > kSlack;
}

inline bool Within(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// One drawn element as the player sees it.
struct Shown {
    const engine::ui::DrawItem* item = nullptr;
    engine::ui::Rect rect;                       // the part inside every mask above it, in screen pixels
    const engine::ui::Button* button = nullptr;  // the button this element is the face of
    bool covered = false;
    const engine::SceneObject& Object() const { return item->graphic->gameObject(); }
};

class LayoutCheck {
public:
    LayoutCheck(const LayoutCheck&) = delete;  // its elements point into its own draw list
    LayoutCheck& operator=(const LayoutCheck&) = delete;
    LayoutCheck() : items_(engine::ui::CollectDrawList()) {
        screen_ = {{0.0f, 0.0f},
                   {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())}};
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const auto& item = items_[i];
            Shown s;
            s.item = &item;
            s.rect = item.clipped ? engine::ui::Intersect(item.screenRect, item.clipRect) : item.screenRect;
            if (s.rect.max.x - s.rect.min.x <= kSlack || s.rect.max.y - s.rect.min.y <= kSlack) continue;
            if (item.label && item.label->text.empty()) continue;
            if (item.color.a <= 0.02f) continue;  // faded out: nothing to see
            // A button switched off (the current language's row) still shows as one.
            for (auto* b : item.graphic->gameObject().GetComponents<engine::ui::Button>())
                if (b->TargetGraphic() == item.graphic) s.button = b;
            s.covered = CoveredFrom(i, s.rect);
            shown_.push_back(s);
        }
    }

    // The buttons a player sees, by their path from the canvas.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> out;
        for (const auto& s : shown_)
            if (s.button && !s.covered) out.push_back(PathOf(s.Object()));
        return out;
    }

    // Every element drawn with something to see, in draw order.
    const std::vector<Shown>& Elements() const { return shown_; }

    // Everything wrong, one line each; empty when the layout is sound.
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const auto& s : shown_) {
            if (s.covered) continue;
            std::string name = PathOf(s.Object());
            if (!Within(s.rect, screen_))
                faults.push_back(
                    fmt::format("{} {} is cut by the screen {}", name, Describe(s.rect), Describe(screen_)));
            if (!s.button) continue;
            glm::vec2 middle = s.rect.Center();
            engine::ui::Graphic* hit = engine::ui::Raycast(middle);
            if (!hit || !hit->gameObject().IsChildOf(s.Object()))
                faults.push_back(fmt::format("{}: a press in its middle reaches {}", name,
                                             hit ? PathOf(hit->gameObject()) : std::string("nothing")));
            for (const auto& other : shown_) {
                if (&other == &s || other.covered || other.Object().IsChildOf(s.Object())) continue;
                if (s.Object().IsChildOf(other.Object())) continue;
                // Each pair of buttons once; a caption on another button goes with that button.
                bool text = other.item->label != nullptr && !InsideAButton(other.Object());
                if (!text && !(other.button && &other > &s)) continue;
                if (Overlap(s.rect, other.rect))
                    faults.push_back(fmt::format("{} {} and {} {} overlap", name, Describe(s.rect),
                                                 PathOf(other.Object()), Describe(other.rect)));
            }
        }
        return faults;
    }

private:
    static bool InsideAButton(const engine::SceneObject& o) {
        for (const engine::SceneObject* p = &o; p; p = p->Parent())
            if (p->GetComponent<engine::ui::Button>()) return true;
        return false;
    }
    // Whether a later element that takes presses lies over the whole of this one.
    bool CoveredFrom(std::size_t index, const engine::ui::Rect& rect) const {
        const engine::SceneObject& mine = items_[index].graphic->gameObject();
        for (std::size_t j = index + 1; j < items_.size(); ++j) {
            const auto& later = items_[j];
            if (!later.image || !later.graphic->raycastTarget || later.color.a <= 0.02f) continue;
            if (later.graphic->gameObject().IsChildOf(mine)) continue;
            engine::ui::Rect over = later.screenRect;
            if (later.clipped) over = engine::ui::Intersect(over, later.clipRect);
            if (Within(rect, over)) return true;
        }
        return false;
    }

    std::vector<engine::ui::DrawItem> items_;
    std::vector<Shown> shown_;
    engine::ui::Rect screen_;
};

}  // namespace layout_check

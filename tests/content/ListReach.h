#pragma once
// Drags a scrolled cell list the way a finger would, from the middle of its viewport, a step at a time and each
// way in turn, and collects the ids of the buttons under it that a press in their middle reaches on the way:
// what a player can reach in that list.
#include <functional>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"
#include "game/screens/BtnManager.h"

inline std::set<int> ButtonIdsReachedByDragging(engine::SceneObject& viewport, engine::SceneObject& content,
                                                const std::function<void(int frames)>& frames, float stepPixels) {
    std::set<int> reached;
    auto collect = [&] {
        for (BtnManager* numbers : content.GetComponentsInChildren<BtnManager>()) {
            if (numbers->gameObject().IsDestroyed()) continue;
            auto* rect = numbers->gameObject().GetComponent<engine::ui::RectTransform>();
            engine::ui::Graphic* hit = engine::ui::Raycast(engine::ui::SimulatedInput::CenterOf(*rect));
            if (hit && &hit->gameObject() == &numbers->gameObject()) reached.insert(numbers->buttonId);
        }
    };
    collect();
    auto* rect = viewport.GetComponent<engine::ui::RectTransform>();
    // Strokes of four steps each way; the finger goes back to the middle between strokes, as a thumb does.
    for (float direction : {1.0f, -1.0f}) {
        for (int stroke = 0; stroke < 10; ++stroke) {
            glm::vec2 at = engine::ui::SimulatedInput::CenterOf(*rect);
            engine::ui::SimulatedInput::Press(at);
            frames(1);
            for (int step = 0; step < 4; ++step) {
                at.y += direction * stepPixels;
                engine::ui::SimulatedInput::MoveTo(at);
                frames(1);
            }
            engine::ui::SimulatedInput::Release(at);
            frames(30);
            collect();
        }
    }
    return reached;
}

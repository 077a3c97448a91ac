#pragma once
// The parts of one piece of scenery that a game mode fills in and reads: a main object and an ordered list of
// placed objects. A runner-course segment keeps its ring as the main object, the ring's holder as point 0 and
// the deadly object as point 1; a help layout keeps its help object as point 0 and its label's object as point 1.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/uikit/TavikPrefabFont.h"

class MapManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> segment;
    int index = 0;
    std::vector<engine::Ref<engine::SceneObject>> points;
    std::vector<engine::Ref<Qarv::TavikPrefabFont>> labels;

    // Point `i`, or nullptr when there is no such point or it is gone.
    engine::SceneObject* Point(int i) const {
        if (i < 0 || i >= static_cast<int>(points.size())) return nullptr;
        return points[static_cast<std::size_t>(i)].Get();
    }
};

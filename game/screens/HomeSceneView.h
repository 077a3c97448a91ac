#pragma once
// The 3D home scene behind the home menu: its stage (camera, sea, sky and the rest) is shown while the home panel
// is up and hidden under every other panel, checked after each frame's updates.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class HomeSceneView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> homePanel;
    engine::Ref<engine::SceneObject> stage;

    void LateUpdate() override {
        auto* s = stage.Get();
        if (!s) return;
        auto* panel = homePanel.Get();
        bool shown = panel && panel->ActiveInHierarchy();
        if (s->ActiveSelf() != shown) s->SetActive(shown);
    }
};

#pragma once
// The scene script of "MainScene": once the scene's screens are set up, it opens the home panel.
#include "engine/core/Component.h"

class MainSceneController : public engine::Component {
public:
    // Shows the home panel of the main controller (nothing, with a log line, when the scene has none).
    void Start() override;
};

#pragma once
// Until the game's button dispatch is in place, the main scene's play button (id 2) and the result's again button
// (id 79) act directly: play starts a round while the round-ready flag is up, again restarts. Once the dispatch
// handles BtnManager presses, this goes, or those buttons would act twice.
#include "engine/core/SceneObject.h"

namespace content {

// Wires every such button under `root`.
void WireStandInButtons(engine::SceneObject& root);

}  // namespace content

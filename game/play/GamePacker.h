#pragma once
// The base of a game mode: a component on the level content of the main scene that takes part in the round
// controller's rounds. Exactly one mode runs at a time, held as `currentMode` by a weak handle (a destroyed mode
// reads as none).
//
// This is the part of the mode the round controller and the round end rely on: the flag that holds round starts
// back, the flag that clears the level root at each round start, the help flag and the closing of the help, the
// result flag the result panel reads, and stopping the mode's routines (StopAllRoutines of the component).
// The modes themselves derive from it and install the round controller's events when they start.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Qarv {

class GamePacker : public engine::Component {
public:
    // The help version seen last is stored under this prefix and the mode's name.
    static constexpr const char* kHelpVersionPrefix = "GamePackerHelpVersion_";

    // The running mode; a mode registers itself when it starts.
    static inline engine::Ref<GamePacker> currentMode;

    std::string modeName;
    float helpVersion = 0.0f;
    bool clearLevelRoot = true;   // a round start destroys the children of the level root
    bool showLevelResult = true;  // the result panel of a level round shows its level part
    engine::Ref<engine::SceneObject> helpObject;  // shown while the help is on screen
    bool helpActive = false;
    bool holdRounds = false;      // while set, no round starts

    // Records the help as seen (this help version under the mode's key, saved at once), switches the help off,
    // hides the mode-help panel of the in-level panels and the help object.
    void MarkHelpSeen();
};

}  // namespace Qarv

#pragma once
// A preview tool: each press of the primary pointer steps the preview model to the next animation number of the
// list (wrapping round), setting its animator's integer parameter "animation" and logging "actions <number>";
// the key 2 sets the current number again. An entry that is not a decimal number is passed over without
// touching the animator; with no list or no animator nothing changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class IconController : public engine::Component {
public:
    static constexpr const char* kParameter = "animation";

    engine::Ref<engine::SceneObject> previewTarget;  // carries the animator, on itself or a part
    std::vector<std::string> animationNumbers;
    int currentIndex = -1;

    void Update() override;

private:
    void ApplyCurrent();
};

#pragma once
// The figures' animation clips: the figure's animator (on its first part) names a state, and this component, on
// the same part, moves every part of the figure together for it. "Idle" breathes, "Sway" rocks from side to
// side, "Look" turns to look around, "Hop" jumps on the spot. Any other state (the runner's, which sets none)
// leaves the parts where the figure was built.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace content {

// The states a figure plays, for the scenes that pick one.
inline const std::vector<std::string> kFigurePoseStates = {"Idle", "Sway", "Look", "Hop"};

class FigurePose : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    struct Rest {
        engine::Ref<engine::SceneObject> part;
        glm::vec3 position;
        glm::quat rotation;
    };
    std::vector<Rest> rest_;
    bool posed_ = false;
};

}  // namespace content

#pragma once
// A cloud that drifts along +x at `speed` local units per second. Past the x of `maxPosition` it comes back at the
// x of `minPosition` (carrying what it went past by), at a random height and depth within the two corners and a
// random size within `scaleRange`.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

class CloudManager : public engine::Component {
public:
    glm::vec3 minPosition{0.0f};
    glm::vec3 maxPosition{0.0f};
    glm::vec2 scaleRange{1.0f, 1.0f};  // smallest and largest uniform scale
    float speed = 0.0f;

    void Update() override;
};

#pragma once
// Spins its object about its own axes by spinSpeed degrees per second. When it starts, a non-zero spinSpeedMax
// makes each axis a random value between spinSpeed and spinSpeedMax, and randomSign 1 turns about half of the
// spinners the other way.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Qarv {

class RotateHomeObj : public engine::Component {
public:
    glm::vec3 spinSpeed{0.0f};     // degrees per second about the object's own axes
    glm::vec3 spinSpeedMax{0.0f};  // zero: spinSpeed as set
    int randomSign = 0;            // 1: a random sign

    void Start() override;
    void Update() override;
};

}  // namespace Qarv

#pragma once
// A flat picture in the 3D scene, centred on its object's position in the object's x-y plane: the sprite by
// resource path, tinted by the colour, `size` world units wide and high before the transform's scale. Sprites
// with a higher sorting order draw over lower ones where they overlap.
#include <glm/glm.hpp>

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    glm::vec4 color{1.0f};
    glm::vec2 size{1.0f};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

}  // namespace engine::ui

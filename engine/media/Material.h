#pragma once
// What a surface looks like: a colour with alpha (below 1 the renderer blends) and an optional texture path.
// Plain data; the renderer reads it every frame, so changes show at once. Shared through std::shared_ptr: a mesh
// renderer's per-instance material is a Clone. A material is an engine object so tweens can hold it weakly.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/Color.h"

namespace engine {

class Material : public Object {
public:
    Material() = default;
    explicit Material(std::string materialName, Color materialColor = Color::White())
        : name(std::move(materialName)), color(materialColor) {}

    std::string name;
    Color color = Color::White();
    std::string texture;  // resource path of a texture, empty for none
    bool unlit = false;   // drawn in its flat colour, without lighting

    std::shared_ptr<Material> Clone() const {
        auto copy = std::make_shared<Material>(name, color);
        copy->texture = texture;
        copy->unlit = unlit;
        return copy;
    }
};

}  // namespace engine

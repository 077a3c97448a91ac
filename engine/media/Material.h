#pragma once
// What a surface looks like: a colour with alpha (below 1 the renderer blends) and an optional texture path,
// drawn through the mesh's texture coordinates, repeated beyond 0-1, and shifted by the offset of the main texture
// property (kMainTexture, also named by an empty property name). Plain data; the renderer reads it every frame,
// so changes show at once. Shared through std::shared_ptr: a mesh renderer's per-instance material is a Clone. A material is an engine object so tweens can hold it weakly.
#include <glm/glm.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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

    static constexpr std::string_view kMainTexture = "mainTexture";

    // The offset of a texture property's coordinates; zero until set. Offsets that are not finite are refused.
    glm::vec2 GetTextureOffset(std::string_view property) const {
        auto it = textureOffsets_.find(PropertyName(property));
        return it != textureOffsets_.end() ? it->second : glm::vec2(0.0f);
    }
    void SetTextureOffset(std::string_view property, glm::vec2 offset) {
        if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
        textureOffsets_.insert_or_assign(std::string(PropertyName(property)), offset);
    }
    glm::vec2 MainTextureOffset() const { return GetTextureOffset(kMainTexture); }

    std::shared_ptr<Material> Clone() const {
        auto copy = std::make_shared<Material>(name, color);
        copy->texture = texture;
        copy->unlit = unlit;
        copy->textureOffsets_ = textureOffsets_;
        return copy;
    }

private:
    static std::string_view PropertyName(std::string_view property) {
        return property.empty() ? kMainTexture : property;
    }
    std::map<std::string, glm::vec2, std::less<>> textureOffsets_;
};

}  // namespace engine

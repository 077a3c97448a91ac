#pragma once
// Draws the MeshFilter mesh of its object with a material. Disabled or inactive renderers are not drawn.
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/Material.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) : sharedMaterial(std::move(material)) {}

    // The material as assigned; possibly shared (a resource material such as "3rd/Color/Color_3").
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;

    // This renderer's own material: the first call replaces `sharedMaterial` by a copy (a white material when none
    // is set), so colour changes touch only this object; later calls return that copy until `sharedMaterial` is
    // assigned something else.
    std::shared_ptr<Material> GetMaterial();

    // The filter on the same object, or nullptr.
    MeshFilter* Filter() const;

private:
    std::shared_ptr<Material> instance_;
};

}  // namespace engine

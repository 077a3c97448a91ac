#pragma once
// Gives its object one of `meshes`, drawn at random when it wakes, so copies of one decoration differ.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Mesh.h"

namespace QarvGame {

class MeshRandomSelector : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Mesh>> meshes;

    void Awake() override;
};

}  // namespace QarvGame

#pragma once
// Several meshes as one: their vertices and triangles one after the other. Normals and texture coordinates are
// kept when every part has them.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Mesh.h"

namespace content {

std::shared_ptr<engine::Mesh> MergeMeshes(const std::string& name,
                                          const std::vector<std::shared_ptr<engine::Mesh>>& parts);

}  // namespace content

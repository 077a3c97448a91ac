#pragma once
// The program that draws textured, coloured triangles placed in the world: particles, trail ribbons, sprite
// renderers and text meshes. The texel is multiplied by the vertex colour; no lighting, since these are pictures
// rather than surfaces. Vertices are WorldVertex.
#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "engine/desktop/ShaderProgram.h"

namespace engine::desktop {

class WorldSpriteProgram {
public:
    static std::optional<WorldSpriteProgram> Build(std::string* error);

    void SetViewProjection(const glm::mat4& viewProjection) const;
    // Texture unit 0 is always the one sampled.
    void Use() const { program_.Use(); }
    const ShaderProgram& Program() const { return program_; }

private:
    explicit WorldSpriteProgram(ShaderProgram p) : program_(std::move(p)) {}
    ShaderProgram program_;
};

}  // namespace engine::desktop

#pragma once
// The program that draws the game's meshes: the material's colour, times its texture when it has one (sampled at
// the vertex's texture coordinate plus the material's offset, from texture unit 0), lit by one directional light
// plus ambient light, with the alpha kept for blended materials. Vertices are MeshVertex.
#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "engine/desktop/ShaderProgram.h"

namespace engine::desktop {

struct DirectionalLight {
    glm::vec3 towardsLight = glm::normalize(glm::vec3(0.3f, 0.8f, 0.5f));  // world space, from surface to light
    glm::vec3 color{0.75f};
    glm::vec3 ambient{0.35f};
};

class FlatLitProgram {
public:
    static std::optional<FlatLitProgram> Build(std::string* error);

    // The camera's view-projection and the light, once per pass.
    void SetCamera(const glm::mat4& viewProjection) const;
    void SetLight(const DirectionalLight& light) const;
    // Per draw: the object's model matrix (normals follow its inverse transpose) and the material colour.
    void SetModel(const glm::mat4& model) const;
    void SetColor(const glm::vec4& color) const;
    void SetTextureOffset(const glm::vec2& offset) const;
    // Whether the draws sample the texture bound to unit 0; off at first.
    void SetTextured(bool textured) const;
    void Use() const { program_.Use(); }
    const ShaderProgram& Program() const { return program_; }

private:
    explicit FlatLitProgram(ShaderProgram p) : program_(std::move(p)) {}
    ShaderProgram program_;
};

}  // namespace engine::desktop

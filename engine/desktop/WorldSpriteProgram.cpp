/*
 * Compiles the shader pair for textured, vertex-coloured triangles in the world and sets its
 * uniforms. Build gives either a program ready to use or nullopt, and SetViewProjection then
 * supplies the camera's matrix.
 */
#include "engine/desktop/WorldSpriteProgram.h"

namespace engine::desktop {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

std::optional<WorldSpriteProgram> WorldSpriteProgram::Build(std::string* error) {
    auto p = ShaderProgram::Build("world sprite", kVertex, kFragment, error);
    if (!p) return std::nullopt;
    WorldSpriteProgram program(std::move(*p));
    program.program_.Set("uTexture", 0);
    // Until a caller sets a matrix, the identity makes positions count as clip space directly.
    program.SetViewProjection(glm::mat4(1.0f));
    return program;
}

void WorldSpriteProgram::SetViewProjection(const glm::mat4& viewProjection) const {
    program_.Set("uViewProjection", viewProjection);
}

}  // namespace engine::desktop

/*
 * Holds the shader for textured, coloured quads and the projection that goes with it. The vertex
 * stage passes the UV and vertex colour on, and the fragment stage multiplies the texel by that
 * colour and by a uniform colour.
 */
#include "engine/desktop/UiProgram.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::desktop {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor * uColor;
}
)";

}  // namespace

std::optional<UiProgram> UiProgram::Build(std::string* error) {
    auto p = ShaderProgram::Build("textured quad", kVertex, kFragment, error);
    if (!p) return std::nullopt;
    UiProgram program(std::move(*p));
    // Texture unit 0 is the one UiPass makes active before it binds its batches.
    program.program_.Set("uTexture", 0);
    program.SetProjection(glm::mat4(1.0f));
    program.SetColor(glm::vec4(1.0f));
    return program;
}

void UiProgram::SetProjection(const glm::mat4& projection) const { program_.Set("uProjection", projection); }
void UiProgram::SetColor(const glm::vec4& multiply) const { program_.Set("uColor", multiply); }

// Pixel coordinates with the origin at the bottom left and y up: at 800 x 600, (0, 0) maps to (-1,
// -1) and (400, 300) to the centre. A size of zero or less becomes 1, which avoids a division by
// zero.
glm::mat4 UiProjection(int width, int height) {
    float w = width > 0 ? static_cast<float>(width) : 1.0f;
    float h = height > 0 ? static_cast<float>(height) : 1.0f;
    return glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
}

}  // namespace engine::desktop

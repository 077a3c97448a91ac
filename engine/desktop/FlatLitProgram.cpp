/*
 * Builds the lit mesh shader and forwards camera, light and material values to its uniforms. Build
 * gives each uniform a starting value, so a draw that sets only some of them still has defined
 * results. Values stay in the GL program until they are set again, which is why a texture offset
 * or the textured switch carries over from one draw to the next unless the caller changes it.
 */
#include "engine/desktop/FlatLitProgram.h"

namespace engine::desktop {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec2 uTextureOffset;
out vec3 vNormal;
out vec2 vTexCoord;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vTexCoord = aTexCoord + uTextureOffset;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// With the default light, a surface facing it gets 0.35 + 0.75 = 1.1 times its colour, and one
// turned away gets 0.35 times. Alpha is not lit.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vTexCoord;
uniform sampler2D uTexture;
uniform int uTextured;
uniform vec4 uColor;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    // A zero normal (degenerate geometry) is drawn with ambient light only instead of as NaN.
    float len = length(vNormal);
    float diffuse = len > 0.0 ? max(dot(vNormal / len, uTowardsLight), 0.0) : 0.0;
    vec4 surface = uTextured != 0 ? uColor * texture(uTexture, vTexCoord) : uColor;
    fragColor = vec4(surface.rgb * (uAmbient + uLightColor * diffuse), surface.a);
}
)";

}  // namespace

std::optional<FlatLitProgram> FlatLitProgram::Build(std::string* error) {
    auto p = ShaderProgram::Build("flat lit mesh", kVertex, kFragment, error);
    if (!p) return std::nullopt;
    FlatLitProgram program(std::move(*p));
    program.SetCamera(glm::mat4(1.0f));
    program.SetModel(glm::mat4(1.0f));
    program.SetLight(DirectionalLight{});
    program.SetColor(glm::vec4(1.0f));
    program.SetTextureOffset(glm::vec2(0.0f));
    program.SetTextured(false);
    program.Program().Set("uTexture", 0);
    return program;
}

void FlatLitProgram::SetCamera(const glm::mat4& viewProjection) const {
    program_.Set("uViewProjection", viewProjection);
}

void FlatLitProgram::SetLight(const DirectionalLight& light) const {
    float len = glm::length(light.towardsLight);
    // The shader takes a unit vector for granted. A zero direction cannot be normalised, so light
    // from straight above stands in.
    program_.Set("uTowardsLight", len > 0 ? light.towardsLight / len : glm::vec3(0, 1, 0));
    program_.Set("uLightColor", light.color);
    program_.Set("uAmbient", light.ambient);
}

void FlatLitProgram::SetModel(const glm::mat4& model) const {
    program_.Set("uModel", model);
    // Under uneven scaling the model matrix would tilt normals off their surface. A scale of (2,
    // 1, 1) gives normals the factors (0.5, 1, 1), which keeps them perpendicular; the shader
    // restores their length.
    program_.Set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(model))));
}

void FlatLitProgram::SetColor(const glm::vec4& color) const { program_.Set("uColor", color); }

void FlatLitProgram::SetTextureOffset(const glm::vec2& offset) const { program_.Set("uTextureOffset", offset); }

void FlatLitProgram::SetTextured(bool textured) const { program_.Set("uTextured", textured ? 1 : 0); }

}  // namespace engine::desktop

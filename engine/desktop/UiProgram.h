#pragma once
// The program that draws textured quads: UI images, label textures, panels, sprites and billboards. The texel is
// multiplied by the vertex colour and by one colour for the whole draw (an image's colour, a fade's alpha).
// Untextured shapes bind Texture::White. Vertices are UiVertex, in whatever space the projection expects
// (UiProjection for canvas pixels).
#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "engine/desktop/ShaderProgram.h"

namespace engine::desktop {

class UiProgram {
public:
    static std::optional<UiProgram> Build(std::string* error);

    void SetProjection(const glm::mat4& projection) const;
    void SetColor(const glm::vec4& multiply) const;
    // Texture unit 0 is always the one sampled.
    void Use() const { program_.Use(); }
    const ShaderProgram& Program() const { return program_; }

private:
    explicit UiProgram(ShaderProgram p) : program_(std::move(p)) {}
    ShaderProgram program_;
};

// Canvas pixels to clip space: origin at the bottom-left corner of the drawable, y up, one unit per pixel.
glm::mat4 UiProjection(int width, int height);

}  // namespace engine::desktop

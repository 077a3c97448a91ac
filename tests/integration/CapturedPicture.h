#pragma once
// Reads the pictures a windowed run of the binary captures.
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include <glm/glm.hpp>

#include "engine/desktop/ScreenCapture.h"

// A captured picture as RGBA bytes, read with the origin at the bottom-left like the engine's screen.
class CapturedPicture {
public:
    explicit CapturedPicture(const std::filesystem::path& path) {
        engine::desktop::SurfacePtr loaded(IMG_Load(path.c_str()));
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool IsValid() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // Channels 0..255 of the pixel `y` rows up from the bottom.
    glm::ivec4 At(int x, int y) const {
        const auto* row = static_cast<const unsigned char*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        const unsigned char* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    engine::desktop::SurfacePtr surface_;
};

// Pixels within `tolerance` of `colour` inside a rectangle given in pixels from the picture's top-left.
inline int CountColour(const CapturedPicture& p, glm::ivec2 topLeft, glm::ivec2 size, glm::ivec3 colour,
                       int tolerance) {
    int n = 0;
    for (int y = topLeft.y; y < topLeft.y + size.y; ++y)
        for (int x = topLeft.x; x < topLeft.x + size.x; ++x) {
            glm::ivec4 c = p.At(x, p.Height() - 1 - y);
            if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                std::abs(c.b - colour.b) <= tolerance)
                ++n;
        }
    return n;
}

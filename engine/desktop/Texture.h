#pragma once
// An RGBA texture on the GPU. Uploads take any SDL surface (converted to RGBA bytes first) or raw RGBA rows.
// Linear filtering and clamped edges suit what the game draws: text, sprites and panels scaled on the canvas.
#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine::desktop {

class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Row 0 of the texture (v = 0) is the surface's top row, so a quad draws the image upright with v = 0 at its
    // top edge. Nullopt (with a reason) for a null or empty surface, one larger than the GPU takes, or a failed
    // conversion. The surface is not changed.
    static std::optional<Texture> FromSurface(SDL_Surface* surface, std::string* error = nullptr);
    // `rgba` holds width * height * 4 bytes; the first row is at v = 0.
    static std::optional<Texture> FromRgba(int width, int height, std::span<const std::uint8_t> rgba,
                                           std::string* error = nullptr);
    // One opaque white texel: untextured quads draw through the textured program with it.
    static Texture White();

    bool IsValid() const { return id_ != 0; }
    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Bind(int unit = 0) const;
    // Texture coordinates beyond 0-1 repeat the picture (tiling surfaces) instead of stretching its edge.
    void SetRepeat(bool repeat) const;

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::desktop

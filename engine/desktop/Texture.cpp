/*
 * Owns one GL texture name per object and fills it from an SDL surface or raw RGBA bytes. The
 * factories check size and input first, then share a single upload routine that sets storage,
 * filtering and wrapping. These calls, the destructor included, need a current GL context.
 */
#include "engine/desktop/Texture.h"

#include <SDL.h>

#include <fmt/format.h>

#include <memory>
#include <utility>

namespace engine::desktop {
namespace {

// Leaves the new texture bound on the active unit. `rowLengthPixels` is the distance between row
// starts in pixels, and 0 means the rows are tightly packed.
GLuint Upload(int width, int height, const void* pixels, int rowLengthPixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLengthPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Pixel store state is global to the context, so a leftover row length would skew later
    // uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

bool SizeFits(int width, int height, std::string* error) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        if (error)
            *error = fmt::format("a texture of {}x{} pixels does not fit (1 to {} each way)", width, height, maxSize);
        return false;
    }
    return true;
}

}  // namespace

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

// The source is left with id 0, so its destructor does not delete the name that has moved here.
Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        // The name held so far has no other owner, so it must be deleted before it is overwritten.
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

std::optional<Texture> Texture::FromSurface(SDL_Surface* surface, std::string* error) {
    if (!surface) {
        if (error) *error = "no surface to upload";
        return std::nullopt;
    }
    if (!SizeFits(surface->w, surface->h, error)) return std::nullopt;
    // RGBA32 is R, G, B, A in byte order on every machine, which is what GL_RGBA with bytes reads.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(nullptr, SDL_FreeSurface);
    SDL_Surface* source = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) {
            if (error) *error = fmt::format("cannot convert the surface to RGBA: {}", SDL_GetError());
            return std::nullopt;
        }
        source = rgba.get();
    }
    if (SDL_MUSTLOCK(source)) SDL_LockSurface(source);
    Texture t;
    // SDL may pad rows, so the stride comes from the pitch and not the width: a 5 pixel wide
    // surface with a pitch of 32 bytes has a row length of 8.
    t.id_ = Upload(source->w, source->h, source->pixels, source->pitch / 4);
    t.width_ = source->w;
    t.height_ = source->h;
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    return t;
}

std::optional<Texture> Texture::FromRgba(int width, int height, std::span<const std::uint8_t> rgba,
                                         std::string* error) {
    if (!SizeFits(width, height, error)) return std::nullopt;
    // GL reads as many bytes as the size implies, so the span must match exactly. SizeFits has
    // already ruled out negative sizes, and the casts keep the product out of int range: 32768 x
    // 32768 x 4 would overflow it.
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        if (error) *error = fmt::format("{} bytes are not {}x{} RGBA pixels", rgba.size(), width, height);
        return std::nullopt;
    }
    Texture t;
    t.id_ = Upload(width, height, rgba.data(), 0);
    t.width_ = width;
    t.height_ = height;
    return t;
}

Texture Texture::White() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    Texture t;
    t.id_ = Upload(1, 1, white, 0);
    t.width_ = t.height_ = 1;
    return t;
}

void Texture::SetRepeat(bool repeat) const {
    // Without this, an empty object would change the wrapping of GL's default texture 0.
    if (!id_) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace engine::desktop

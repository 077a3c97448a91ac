/*
 * Maps a text, its pixel size and its 8-bit colour to a finished GPU texture. A list holds the
 * entries in order of use and an index maps keys to list positions, so a hit and an eviction both
 * avoid searching the list. The two must change together, since the index stores list iterators.
 */
#include "engine/desktop/TextTextureCache.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::desktop {
namespace {

std::uint8_t Channel(float v) {
    if (!std::isfinite(v)) v = 0;
    // Colours that round to the same byte share a key: 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TextTextureCache::TextTextureCache(TextRasterizer& rasterizer, size_t capacity)
    : rasterizer_(rasterizer), capacity_(capacity == 0 ? 1 : capacity) {}

std::shared_ptr<const TextTexture> TextTextureCache::Get(std::string_view utf8, int pixelSize, glm::vec4 color) {
    if (utf8.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::kMaxPixelSize);
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Size and colour lead the key with fixed widths, so no text can make two keys collide.
    std::string key = fmt::format("{:04}{:02x}{:02x}{:02x}{:02x}", pixelSize, c.r, c.g, c.b, c.a);
    key.append(utf8);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without invalidating its iterator, so the index needs no update.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->texture;
    }
    int ascent = 0;
    SurfacePtr picture = rasterizer_.Render(utf8, pixelSize, c, &ascent);
    if (!picture) return nullptr;
    std::string error;
    auto texture = Texture::FromSurface(picture.get(), &error);
    if (!texture) {
        log::Error("text texture not made: {}", error);
        return nullptr;
    }
    auto entry = std::make_shared<TextTexture>();
    entry->width = texture->Width();
    entry->height = texture->Height();
    entry->ascent = ascent;
    entry->texture = std::move(*texture);
    entries_.push_front(Entry{key, entry});
    index_[std::move(key)] = entries_.begin();
    // The new entry is at the front and the capacity is at least 1, so this cannot drop what is
    // about to be returned.
    while (entries_.size() > capacity_) {
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    return entry;
}

void TextTextureCache::Clear() {
    index_.clear();
    entries_.clear();
}

}  // namespace engine::desktop

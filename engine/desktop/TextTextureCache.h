#pragma once
// Label textures, kept so a text that stays the same is drawn into a picture once, not every frame. Keyed by
// text, pixel size and colour; the least recently used entries go when the cache is full. Entries are shared, so
// one taken this frame stays valid even if the cache drops it. Needs the GL context current.
#include <glm/glm.hpp>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/desktop/TextRasterizer.h"
#include "engine/desktop/Texture.h"

namespace engine::desktop {

struct TextTexture {
    Texture texture;
    int width = 0, height = 0;  // pixels, the texture's size
    int ascent = 0;             // the first line's baseline, pixels down from the top
};

class TextTextureCache {
public:
    explicit TextTextureCache(TextRasterizer& rasterizer, size_t capacity = 256);

    // The texture of `utf8` at `pixelSize` in `color` (components 0..1, clamped), or nullptr when there is
    // nothing to draw (empty text, no fonts) or it cannot be made.
    std::shared_ptr<const TextTexture> Get(std::string_view utf8, int pixelSize, glm::vec4 color);

    size_t Size() const { return entries_.size(); }
    size_t Capacity() const { return capacity_; }
    void Clear();
    TextRasterizer& Rasterizer() { return rasterizer_; }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const TextTexture> texture;
    };
    TextRasterizer& rasterizer_;
    size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace engine::desktop

#pragma once
// The sprites on the GPU, by resource path: painted (SpriteArt) and uploaded the first time a path is drawn, then
// kept. A path with no art draws the fallback, a white rounded rectangle that the colour tints, and is logged
// once, so a misspelt path in a scene shows up in the log rather than as a hole on the screen. Needs the GL
// context current; the renderer owns one library for the UI and the scene.
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/desktop/Texture.h"

namespace engine::desktop {

struct Sprite {
    Texture texture;
    glm::ivec2 size{0};      // pixels
    glm::vec4 border{0.0f};  // slice insets in pixels: left, bottom, right, top; all zero when not sliced
    float pixelsPerUnit = 1.0f;
    bool fallback = false;  // the path has no art of its own

    bool IsSliced() const { return border != glm::vec4(0.0f); }
};

class SpriteLibrary {
public:
    // The sprite for `path`; nullptr for an empty path (a plain rectangle) or when no texture can be made.
    const Sprite* Get(std::string_view path);
    // A picture made while the game runs (a snapshot of the screen) shown under `name`, replacing whatever had
    // that name. Its texture's size is the sprite's size.
    void Put(std::string name, Texture texture);
    bool Remove(std::string_view name);
    bool Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }
    // How many paths have been asked for, and how many of them had no art.
    size_t Size() const { return sprites_.size(); }
    size_t FallbackCount() const;
    // Frees the textures (while the context is still there).
    void Clear() { sprites_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // null: the upload failed
};

}  // namespace engine::desktop

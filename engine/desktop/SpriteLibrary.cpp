/*
 * Turns a resource path into a GPU sprite on first request and answers later requests from a map.
 * A miss paints the art, or the fallback if there is none, converts it to RGBA, uploads it and
 * stores the result. Pictures supplied by the caller share the same map, so they take the place of
 * painted art of the same name.
 */
#include "engine/desktop/SpriteLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/desktop/SpriteArt.h"

namespace engine::desktop {

const Sprite* SpriteLibrary::Get(std::string_view path) {
    if (path.empty()) return nullptr;
    // An entry holding null is a hit too, so a failed upload returns nullptr here without painting
    // again.
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second.get();

    auto art = PaintSprite(path);
    bool fallback = !art;
    if (fallback) {
        log::Warn("no sprite art for '{}': drawn as a plain rounded rectangle", path);
        art = PaintFallbackSprite();
    }
    std::unique_ptr<Sprite> sprite;
    std::string error;
    auto pixels = art->picture.Rgba();
    if (auto texture = Texture::FromRgba(art->picture.Width(), art->picture.Height(), pixels, &error)) {
        sprite = std::make_unique<Sprite>();
        sprite->texture = std::move(*texture);
        sprite->size = {art->picture.Width(), art->picture.Height()};
        sprite->border = art->border;
        sprite->pixelsPerUnit = art->pixelsPerUnit;
        sprite->fallback = fallback;
    } else {
        log::Error("sprite '{}' not uploaded: {}", path, error);
    }
    // Kept even when it failed, so a failing path is tried and logged once, not every frame.
    auto [it, inserted] = sprites_.emplace(std::string(path), std::move(sprite));
    return it->second.get();
}

void SpriteLibrary::Put(std::string name, Texture texture) {
    auto sprite = std::make_unique<Sprite>();
    // The size is read first because the next line moves the texture away.
    sprite->size = {texture.Width(), texture.Height()};
    sprite->texture = std::move(texture);
    // Replacing a name destroys its old Sprite, so pointers that Get gave out for it stop being
    // valid.
    sprites_[std::move(name)] = std::move(sprite);
}

bool SpriteLibrary::Remove(std::string_view name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return false;
    sprites_.erase(it);
    return true;
}

size_t SpriteLibrary::FallbackCount() const {
    return static_cast<size_t>(
        std::count_if(sprites_.begin(), sprites_.end(), [](const auto& e) { return e.second && e.second->fallback; }));
}

}  // namespace engine::desktop

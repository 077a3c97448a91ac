#pragma once
// The textures meshes draw with, by resource path: painted in code the first time a path is drawn, uploaded with
// repeating edges (so a scrolled or tiled surface has no seam), and kept. A path with no picture is logged once
// and its meshes draw in their plain colour. Needs the GL context current.
//
// Paths:
//   Qarv/Textures/  Water (ripples, light on white, so the material colour tints it)
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/desktop/Texture.h"

namespace engine::desktop {

struct MeshTextureArt {
    int size = 1;                    // square, pixels
    std::vector<std::uint8_t> rgba;  // size * size * 4, the first row at v = 0
};

// Every path PaintMeshTexture draws.
const std::vector<std::string_view>& KnownMeshTexturePaths();
// The picture for `path`, or nullopt for a path with no art. Each picture tiles: its right edge runs on into its
// left edge and its bottom into its top.
std::optional<MeshTextureArt> PaintMeshTexture(std::string_view path);

class MeshTextureLibrary {
public:
    // The texture for `path`; nullptr for an empty path, a path with no art, or a failed upload.
    const Texture* Get(std::string_view path);
    size_t Size() const { return textures_.size(); }
    void Clear() { textures_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;  // null: no texture for the path
};

}  // namespace engine::desktop

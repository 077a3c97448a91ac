/*
 * Paints textures from formulas and turns them into GPU textures on demand. A request goes from
 * the library's map to the painter table and, if a painter is found, on to the upload. The outcome
 * is stored even when it is null, so a failing path is tried and warned about once until Clear
 * empties the map. A new picture needs a painter function and a row in the table.
 */
#include "engine/desktop/MeshTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Log.h"

namespace engine::desktop {
namespace {

constexpr float kTau = 6.28318530718f;

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Soft crests of light over a white ground. Only whole periods across the picture, so it tiles.
MeshTextureArt Water() {
    MeshTextureArt art;
    art.size = 128;
    art.rgba.resize(static_cast<size_t>(art.size * art.size * 4));
    for (int y = 0; y < art.size; ++y)
        for (int x = 0; x < art.size; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(art.size);
            float v = static_cast<float>(y) / static_cast<float>(art.size);
            // Both sines run whole periods over u and v, so the bend is equal at opposite edges
            // and the crests it shifts still tile.
            float bend = 0.08f * std::sin(kTau * (2.0f * u + v)) + 0.05f * std::sin(kTau * 3.0f * u);
            float crest = 0.5f + 0.5f * std::sin(kTau * (4.0f * v + bend * 4.0f));
            float fine = 0.5f + 0.5f * std::sin(kTau * (7.0f * u + 3.0f * v));
            // The sixth power narrows the crests: a crest of 0.5 adds about 0.003, a full one 0.2.
            // The sum peaks at 1.02, which Byte clamps to 255.
            float light = 0.78f + 0.2f * std::pow(crest, 6.0f) + 0.04f * fine;
            std::uint8_t* p = &art.rgba[static_cast<size_t>((y * art.size + x) * 4)];
            p[0] = Byte(light);
            p[1] = Byte(light);
            p[2] = Byte(light + 0.02f);
            p[3] = 255;
        }
    return art;
}

const std::map<std::string, std::function<MeshTextureArt()>, std::less<>>& Painters() {
    static const std::map<std::string, std::function<MeshTextureArt()>, std::less<>> painters = {
        {"Qarv/Textures/Water", Water},
    };
    return painters;
}

}  // namespace

const std::vector<std::string_view>& KnownMeshTexturePaths() {
    // The views point at the keys of the static painter table, which stays unchanged once built.
    static const std::vector<std::string_view> paths = [] {
        std::vector<std::string_view> out;
        for (const auto& [path, paint] : Painters()) out.push_back(path);
        return out;
    }();
    return paths;
}

std::optional<MeshTextureArt> PaintMeshTexture(std::string_view path) {
    auto it = Painters().find(path);
    if (it == Painters().end()) return std::nullopt;
    return it->second();
}

const Texture* MeshTextureLibrary::Get(std::string_view path) {
    if (path.empty()) return nullptr;
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    std::unique_ptr<Texture> texture;
    if (auto art = PaintMeshTexture(path)) {
        std::string error;
        if (auto t = Texture::FromRgba(art->size, art->size, art->rgba, &error)) {
            t->SetRepeat(true);
            texture = std::make_unique<Texture>(std::move(*t));
        } else {
            log::Warn("mesh texture {} could not be made: {}", path, error);
        }
    } else {
        log::Warn("no mesh texture {}: its meshes draw in their colour", path);
    }
    // Taken before the move empties the pointer; the texture itself stays put on the heap.
    const Texture* result = texture.get();
    textures_.emplace(std::string(path), std::move(texture));
    return result;
}

}  // namespace engine::desktop

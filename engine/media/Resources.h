#pragma once
// Registries of shared media by resource path ("3rd/Meshs/World_0_1", "3rd/Color/Color_3"). Content registers
// its meshes, materials and sounds at start-up; game code loads them by path. A load hands out the registered
// object itself (shared), so callers that change it must take their own copy first (MeshFilter::GetMesh,
// MeshRenderer::GetMaterial). The registries outlive Engine::Reset, like templates.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"

namespace engine {

struct Resources {
    // Registering a path again replaces the earlier entry. A null object is refused with a log line.
    static void RegisterMesh(const std::string& path, std::shared_ptr<Mesh> mesh);
    static void RegisterMaterial(const std::string& path, std::shared_ptr<Material> material);
    static void RegisterAudioClip(const std::string& path, std::shared_ptr<AudioClip> clip);

    // nullptr, with a log line naming the path, when nothing is registered there.
    static std::shared_ptr<Mesh> LoadMesh(const std::string& path);
    static std::shared_ptr<Material> LoadMaterial(const std::string& path);
    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);

    static bool HasMesh(const std::string& path);
    static bool HasMaterial(const std::string& path);
    static bool HasAudioClip(const std::string& path);
    static std::vector<std::string> MeshPaths();
    static std::vector<std::string> MaterialPaths();

    // Empties every registry (tests).
    static void Clear();
};

}  // namespace engine

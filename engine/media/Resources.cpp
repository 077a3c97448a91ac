/*
 * Keeps one map from path to object per media type behind the static Resources calls, so meshes,
 * materials and clips share a single set of rules. Each call fetches its map from an accessor and
 * forwards to it. The maps own a share of what they hold, so an object lives until its path is
 * overwritten or Clear runs. There is no locking, so a call that changes a map must not overlap
 * with another thread's use of it.
 */
#include "engine/media/Resources.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

template <class T>
struct Registry {
    // Used only in log lines. The pointer is not owned; the accessors below pass string literals,
    // which outlive the registry.
    const char* kind;
    std::map<std::string, std::shared_ptr<T>> entries;

    void Register(const std::string& path, std::shared_ptr<T> item) {
        // Keeps stored pointers non-null, so nullptr from Load can only mean an unknown path and
        // Has agrees with Load.
        if (!item) {
            log::Error("resource {} {}: refused an empty {}", kind, path, kind);
            return;
        }
        entries[path] = std::move(item);
    }
    std::shared_ptr<T> Load(const std::string& path) const {
        auto it = entries.find(path);
        if (it != entries.end()) return it->second;
        log::Error("missing {} resource {}", kind, path);
        return nullptr;
    }
    bool Has(const std::string& path) const { return entries.count(path) > 0; }
    // Returns copies in the map's sorted order, so a caller may register or clear while walking
    // the list.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& [path, item] : entries) out.push_back(path);
        return out;
    }
};

// Built on the first call, so code that registers during static initialisation already finds a
// constructed map.
Registry<Mesh>& Meshes() {
    static Registry<Mesh> r{"mesh", {}};
    return r;
}
Registry<Material>& Materials() {
    static Registry<Material> r{"material", {}};
    return r;
}
Registry<AudioClip>& Clips() {
    static Registry<AudioClip> r{"audio clip", {}};
    return r;
}

}  // namespace

void Resources::RegisterMesh(const std::string& path, std::shared_ptr<Mesh> mesh) {
    Meshes().Register(path, std::move(mesh));
}
void Resources::RegisterMaterial(const std::string& path, std::shared_ptr<Material> material) {
    Materials().Register(path, std::move(material));
}
void Resources::RegisterAudioClip(const std::string& path, std::shared_ptr<AudioClip> clip) {
    Clips().Register(path, std::move(clip));
}
std::shared_ptr<Mesh> Resources::LoadMesh(const std::string& path) { return Meshes().Load(path); }
std::shared_ptr<Material> Resources::LoadMaterial(const std::string& path) { return Materials().Load(path); }
std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& path) { return Clips().Load(path); }
bool Resources::HasMesh(const std::string& path) { return Meshes().Has(path); }
bool Resources::HasMaterial(const std::string& path) { return Materials().Has(path); }
bool Resources::HasAudioClip(const std::string& path) { return Clips().Has(path); }
std::vector<std::string> Resources::MeshPaths() { return Meshes().Paths(); }
std::vector<std::string> Resources::MaterialPaths() { return Materials().Paths(); }

// Releases only the registries' share; objects that a caller still holds live on.
void Resources::Clear() {
    Meshes().entries.clear();
    Materials().entries.clear();
    Clips().entries.clear();
}

}  // namespace engine

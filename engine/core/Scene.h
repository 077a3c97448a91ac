#pragma once
// A scene: a named set of root objects. Scenes are registered by name with a builder function that creates their
// objects; loading a scene destroys the previous one's objects before any object of the new one wakes. Objects
// kept across loads live in a separate kept pseudo-scene whose name matches no real scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    std::vector<SceneObject*> Roots() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }
    // Root by index (0 .. RootCount() - 1), or nullptr: for walks that run every frame and copy no list.
    SceneObject* Root(int index) const {
        return index >= 0 && index < RootCount() ? roots_[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // Root by name, or nullptr.
    SceneObject* FindRoot(const std::string& name) const;

private:
    friend class Engine;
    friend class SceneObject;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// A background scene load. Progress runs from 0 to 0.9 while loading; with activation allowed the scene switches
// at the end of the frame in which loading finished, and the operation is then done.
struct SceneLoad {
    std::string sceneName;
    float progress = 0.0f;
    bool allowActivation = true;
    bool done = false;
};

inline constexpr const char* kKeptSceneName = "KeptAcrossLoads";

}  // namespace engine

#pragma once
// A scene object: a name, an active flag, an ordered list of children it owns, a transform, the scene it belongs
// to, and its components. Objects are created through the engine (CreateObject, Instantiate) and destroyed with
// Destroy, which takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

enum class ParentMode {
    KeepWorld,   // the object stays where it is in the world
    KeepLocal,   // the local values stay as they are (the world placement follows the new parent)
    ResetLocal,  // local position zero, rotation identity, scale unchanged
};

class SceneObject : public Object {
public:
    SceneObject(std::string name, Scene* scene);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer = 0;
    std::string tag;

    // Active flags: the object's own, and whether it and all its parents are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject* Child(int index) const;
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Direct child by name, or nullptr.
    SceneObject* FindChild(std::string_view name) const;
    // Descendant by a path of names separated by "/" ("Button/Text"), or nullptr.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject& ancestor) const;

    // Moves this object under `parent` (nullptr: a root of its current scene).
    void SetParent(SceneObject* parent, ParentMode mode = ParentMode::KeepWorld);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> c);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromOwner();

    std::string name_;
    bool activeSelf_ = true;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

/*
 * Keeps the tree of scene objects and the ownership behind it. An object in the tree is owned by
 * one list: its parent's children_ or, without a parent, its scene's roots_. Reparenting moves the
 * owning pointer between these lists, updates the scene of the whole subtree, adjusts the
 * transform and last tells the engine if the object's effective activity changed.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), transform_(*this), scene_(scene) {}

SceneObject::~SceneObject() {
    // Components go before children, so a component's destructor still sees an intact subtree.
    components_.clear();
    children_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    bool now = ActiveInHierarchy();
    // Under an inactive ancestor only the flag changes: the effective state stays false, so the
    // engine is not called.
    if (was != now && !IsDestroyed()) Engine::Get().OnActiveChanged(*this, now);
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    auto self = std::move(*it);
    list.erase(it);
    // The index counts positions after this object was taken out: moving A to 2 in A, B, C gives
    // B, C, A. Larger values also end up last, negative ones first.
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, std::move(self));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "/a//b" finds the same object as "a/b"; an empty path
        // returns this object itself.
        if (!part.empty()) {
            at = at->FindChild(part);
            if (!at) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

// An object counts as a child of itself, which is how SetParent also refuses to put an object
// under itself.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// The caller takes over ownership, and dropping the result destroys the object. parent_ and scene_
// still name the old place until the caller changes them.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    auto self = std::move(*it);
    list.erase(it);
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, ParentMode mode) {
    // With the parent unchanged there is nothing to move or convert, and the object keeps its
    // sibling position.
    if (parent == parent_) {
        if (mode == ParentMode::ResetLocal) {
            transform_.SetLocalPosition(glm::vec3(0.0f));
            transform_.SetLocalRotation(glm::quat(1, 0, 0, 0));
        }
        return;
    }
    if (parent && parent->IsChildOf(*this)) {
        log::Error("cannot parent '{}' under its own descendant '{}'", name_, parent->name_);
        return;
    }
    // World values and activity are read while the old parent is still in place; after the move
    // they would reflect the new one.
    glm::vec3 worldPos = transform_.Position();
    glm::quat worldRot = transform_.Rotation();
    glm::vec3 worldScale = transform_.LossyScale();
    bool wasActive = ActiveInHierarchy();

    auto self = DetachFromOwner();
    if (!self) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        SetSceneRecursive(parent->scene_);
    } else {
        parent_ = nullptr;
        // A detached object joins the end of the roots of the scene it was already in.
        scene_->roots_.push_back(std::move(self));
    }

    switch (mode) {
        case ParentMode::KeepWorld: {
            transform_.SetPosition(worldPos);
            transform_.SetRotation(worldRot);
            glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1.0f);
            glm::vec3 s = worldScale;
            // World scale 2 under a parent scale of 4 gives local 0.5. On an axis where the
            // parent's scale is 0 the world value is used as it is, avoiding a division by zero.
            for (int i = 0; i < 3; ++i) s[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
            transform_.SetLocalScale(s);
            break;
        }
        case ParentMode::KeepLocal: break;
        case ParentMode::ResetLocal:
            transform_.SetLocalPosition(glm::vec3(0.0f));
            transform_.SetLocalRotation(glm::quat(1, 0, 0, 0));
            break;
    }
    bool nowActive = ActiveInHierarchy();
    // Comes last, so the engine sees the object in its final place with its transform set.
    if (wasActive != nowActive && !IsDestroyed()) Engine::Get().OnActiveChanged(*this, nowActive);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    components_.push_back(std::move(c));
    // The engine hears of the component only once it has its object and its owner. ref stays valid
    // because the move transfers the pointer, not the component.
    Engine::Get().OnComponentAttached(ref);
}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

SceneObject* Scene::FindRoot(const std::string& name) const {
    // With duplicate names the first root in list order wins.
    for (auto& r : roots_)
        if (r->Name() == name) return r.get();
    return nullptr;
}

}  // namespace engine

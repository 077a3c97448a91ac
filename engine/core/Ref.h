#pragma once
// Weak handles to scene objects and components. A handle reads empty as soon as the object it names has been
// destroyed (at the end of the frame of its Destroy), so game code never dereferences a dead object.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a handle may name. The alive token is shared with every handle as a weak reference; it dies
// with the object.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment Destroy was asked for (the object itself lives until the end of the frame).
    bool IsDestroyed() const { return destroyRequested_; }
    const std::shared_ptr<char>& AliveToken() const { return alive_; }

protected:
    friend class Engine;
    friend class SceneObject;
    std::shared_ptr<char> alive_ = std::make_shared<char>(1);
    bool destroyRequested_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : token_(p ? std::weak_ptr<char>(p->AliveToken()) : std::weak_ptr<char>()), ptr_(p) {}
    Ref(T& p) : Ref(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or nullptr once it is destroyed (or when the handle was never set).
    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferencing an empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void Reset() {
        token_.reset();
        ptr_ = nullptr;
    }
    // Two handles are equal when they name the same live object, or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::weak_ptr<char> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine

#pragma once
// The rule every long-lived manager follows: the first component of its class to wake becomes the class's
// instance and its object is kept across scene loads; a copy that arrives later with another scene destroys its
// whole object at once, before it does anything else.
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

// Returns true when `self` is the instance (now or already).
template <class T>
bool ClaimFirstInstance(engine::Ref<T>& instance, T& self, bool keepAcrossLoads = true) {
    if (instance && instance.Get() != &self) {
        engine::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    if (keepAcrossLoads) engine::Engine::Get().KeepAcrossLoads(self.gameObject());
    return true;
}

// The per-frame half of the rule: a manager takes the instance over again once it has become empty.
template <class T>
void ReclaimEmptyInstance(engine::Ref<T>& instance, T& self) {
    if (!instance && !self.IsDestroyed()) instance = &self;
}

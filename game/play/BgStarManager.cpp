/*
 * Settles on waking whether a star object stays: the first claims Instance, later ones are checked
 * by name against the shared list, and each one kept joins that list for the next check.
 */
#include "game/play/BgStarManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/state/GlobalHelper.h"
#include "game/state/KeepFirstInstance.h"

void BgStarManager::KeepAndShare() {
    engine::Engine::Get().KeepAcrossLoads(gameObject());
    GlobalHelper::sharedObjects.emplace_back(&gameObject());
}

void BgStarManager::Awake() {
    if (!Instance) {
        Instance = this;
        KeepAndShare();
        return;
    }
    // Entries whose object is gone read empty and are passed over.
    for (const auto& entry : GlobalHelper::sharedObjects) {
        const engine::SceneObject* kept = entry.Get();
        if (kept && kept != &gameObject() && !kept->IsDestroyed() && kept->Name() == gameObject().Name()) {
            engine::Destroy(&gameObject());
            return;
        }
    }
    // Reached when no other live entry has this name; Instance still points to the first object.
    KeepAndShare();
}

void BgStarManager::Update() { ReclaimEmptyInstance(Instance, *this); }

/*
 * Claims the first instance on waking and lowers GlobalGameHelper::busyFrames by one per update,
 * stopping at 0.
 */
#include "game/state/TavikGlobalManager.h"

#include "game/state/GlobalGameHelper.h"
#include "game/state/KeepFirstInstance.h"

void TavikGlobalManager::Awake() { ClaimFirstInstance(Instance, *this); }

void TavikGlobalManager::Update() {
    if (GlobalGameHelper::busyFrames > 0) GlobalGameHelper::busyFrames -= 1;
}

/*
 * Hands out the installed reward table, or the absent one when none is set. The pointer is only
 * borrowed and never deleted here.
 */
#include "game/state/AdRewards.h"

#include "engine/core/Log.h"

namespace {
AbsentAdRewards absent;
AdRewards* installed = nullptr;
}  // namespace

void AbsentAdRewards::Pay(const std::string& scene, int kind, int result) {
    engine::log::Warn("advert rewards not available: {} kind {} result {}", scene, kind, result);
}

AdRewards& AdRewards::Current() { return installed ? *installed : absent; }

void AdRewards::Set(AdRewards* rewards) { installed = rewards; }

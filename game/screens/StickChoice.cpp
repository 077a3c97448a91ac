/*
 * Routes callers to the installed screen through one file-wide pointer, falling back to a static
 * object whose actions only log a warning.
 */
#include "game/screens/StickChoice.h"

#include "engine/core/Log.h"

namespace {

AbsentStickChoice absent;
StickChoice* installed = nullptr;

}  // namespace

void AbsentStickChoice::ShowVideoButton(int page) {
    engine::log::Warn("character choice not available: video offer page {}", page);
}

void AbsentStickChoice::HideVideoButton() { engine::log::Warn("character choice not available: hide video offer"); }

// The plus format keeps the sign: 20 logs as +20, a spend of 20 as -20.
void AbsentStickChoice::ChangeCoins(int n) { engine::log::Warn("character choice not available: coins {:+}", n); }

void AbsentStickChoice::SetUnlockedSticks(const std::string& list) {
    engine::log::Warn("character choice not available: owned sticks {}", list);
}

void AbsentStickChoice::ShowStickActionButton(int state, bool) {
    engine::log::Warn("character choice not available: action button {}", state);
}

// Chosen anew on each call, so a reference kept across Set may name the former screen.
StickChoice& StickChoice::Current() { return installed ? *installed : absent; }

bool StickChoice::Installed() { return installed != nullptr; }

void StickChoice::Set(StickChoice* screen) { installed = screen; }

/*
 * Gives callers one reference to the level choice, whether or not a screen is installed. The
 * absent screen logs requests, so callers need no null check.
 */
#include "game/screens/LevelChoice.h"

#include "engine/core/Log.h"

namespace {

AbsentLevelChoice absent;
LevelChoice* installed = nullptr;

}  // namespace

void AbsentLevelChoice::SlideToPanel(int panel) {
    engine::log::Warn("level choice not available: slide to list {}", panel);
}

void AbsentLevelChoice::HideVideoButton() { engine::log::Warn("level choice not available: hide video offer"); }

void AbsentLevelChoice::ChangeCoins(int n) { engine::log::Warn("level choice not available: coins {:+}", n); }

LevelChoice& LevelChoice::Current() { return installed ? *installed : absent; }

// The pointer is not owned; nullptr brings the absent screen back.
void LevelChoice::Set(LevelChoice* screen) { installed = screen; }

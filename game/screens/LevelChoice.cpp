#include "game/screens/LevelChoice.h"

#include "engine/core/Log.h"

namespace {

AbsentLevelChoice absent;
LevelChoice* installed = nullptr;

}  // namespace

void AbsentLevelChoice::SlideToPanel(int panel) {
    engine::log::Warn("level choice not available: slide to list {}", panel);
}

LevelChoice& LevelChoice::Current() { return installed ? *installed : absent; }

void LevelChoice::Set(LevelChoice* screen) { installed = screen; }

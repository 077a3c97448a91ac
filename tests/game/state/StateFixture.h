#pragma once
// A clean game state for every test: a fresh engine, all of the game's class-wide state at its initial values, the
// data folder and the stored settings in a fresh temporary folder, no platform services installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/AdvertService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/PlatformProfile.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileRead.h"
#include "engine/store/Settings.h"
#include "game/net/ClassWideState.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/TavikGlobalConfig.h"
#include "game/state/TavikGlobalManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

inline void ResetGameState() {
    ResetClassWideState();
    engine::platform::SetAdverts(nullptr);
    engine::platform::SetGames(nullptr);
    engine::platform::Clock::SetSource({});
    engine::platform::PlatformProfile::Set(engine::platform::Platform::Desktop);
}

class StateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetGameState();
        engine::DataFolder::Set(dir.Path());
        ASSERT_TRUE(engine::Settings::Open(SettingsFile()));
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetGameState();
        engine::DataFolder::Set({});
    }

    std::filesystem::path SettingsFile() const { return dir / "settings.db"; }
    std::filesystem::path LevelFile() const { return dir / "TavikLevelData.txt"; }
    std::string LevelFileBytes() const { return engine::ReadWholeFile(LevelFile()).value_or("<missing>"); }

    // A new run of the game on the same data folder: the process's memory is gone, the disk stays.
    void Restart() {
        engine::Engine::Reset();
        ResetGameState();
        engine::Settings::ResetForTests();
        ASSERT_TRUE(engine::Settings::Open(SettingsFile()));
        GlobalHelper::EnsureLevelFile();
    }

    // The value the disk holds for a key, past anything only in memory.
    int StoredInt(const std::string& key, int fallback = 0) {
        engine::Settings::ResetForTests();
        EXPECT_TRUE(engine::Settings::Open(SettingsFile()));
        return engine::Settings::GetInt(key, fallback);
    }

    TempDir dir;
};

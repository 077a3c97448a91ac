#pragma once
// What a game's settings file holds for a key, read the way the next run would read it; the test's own settings
// are closed before and after.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/store/Settings.h"

inline int StoredInt(const std::filesystem::path& file, const char* key) {
    engine::Settings::ResetForTests();
    EXPECT_TRUE(engine::Settings::Open(file));
    int value = engine::Settings::GetInt(key, -1);
    engine::Settings::ResetForTests();
    return value;
}

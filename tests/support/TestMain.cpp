#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/AssetFolder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert on log lines through captures; echoing them would bury the results.
    engine::log::SetEcho(std::getenv("TAVIK_TEST_LOG") != nullptr);
    // The game finds its assets beside its executable; a test program is not that executable.
    engine::AssetFolder::Set(TAVIK_TEST_ASSET_DIR);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert on log lines through captures; echoing them would bury the results.
    engine::log::SetEcho(std::getenv("TAVIK_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}

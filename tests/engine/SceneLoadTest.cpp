/*
 * Registers small scenes by name and checks how the engine switches between them, at once or in
 * the background over several frames. A background load hands back an object through which the
 * test follows progress and may hold back the switch. Progress climbs to 0.9 and waits there, and
 * done is set with the switch itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using SceneLoading = EngineTest;

TEST_F(SceneLoading, BackgroundLoadReportsProgressThenSwitches) {
    E().RegisterScene("A", [](Scene&) { CreateObject("inA"); });
    E().RegisterScene("B", [](Scene&) { CreateObject("inB"); });
    E().LoadSceneNow("A");
    E().SetBackgroundLoadFrames(3);
    auto load = E().LoadSceneInBackground("B");
    ASSERT_TRUE(load);
    EXPECT_EQ(E().LoadSceneInBackground("A"), nullptr);  // one load at a time
    std::vector<float> seen;
    // Progress is noted before each frame. With 3 load frames each adds 0.9 / 3 = 0.3, so the
    // first entry is 0 and the fourth 0.9. The limit of 6 ends the loop if the load never
    // finishes.
    for (int i = 0; i < 6 && !load->done; ++i) {
        seen.push_back(load->progress);
        Frames(1);
    }
    EXPECT_TRUE(load->done);
    EXPECT_EQ(E().ActiveScene().Name(), "B");
    ASSERT_GE(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0.0f);
    EXPECT_NEAR(seen[1], 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(seen[3], 0.9f);
    EXPECT_NE(E().FindObject("inB"), nullptr);
    EXPECT_EQ(E().FindObject("inA"), nullptr);
}

TEST_F(SceneLoading, HeldActivationWaitsAtNinetyPercent) {
    E().RegisterScene("A", [](Scene&) {});
    E().RegisterScene("B", [](Scene&) {});
    E().LoadSceneNow("A");
    auto load = E().LoadSceneInBackground("B");
    // Set before any frame runs, so the load cannot switch first; ten frames are more than enough
    // to reach the hold.
    load->allowActivation = false;
    Frames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(E().ActiveScene().Name(), "A");
    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(E().ActiveScene().Name(), "B");
}

TEST_F(SceneLoading, UnknownScenesAreRefused) {
    EXPECT_FALSE(E().LoadScene("Nowhere"));
    EXPECT_FALSE(E().LoadSceneNow("Nowhere"));
    EXPECT_EQ(E().LoadSceneInBackground("Nowhere"), nullptr);
}

}  // namespace

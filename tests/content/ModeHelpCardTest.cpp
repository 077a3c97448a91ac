// The runner's help card, played through the main scene: it sits where it hides neither the runner nor the
// course ahead of it while it is up.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainSceneRun.h"
#include "RunnerAutopilot.h"
#include "engine/media/Camera.h"
#include "engine/ui/RectTransform.h"

using namespace runner_test;

namespace {

// The runner's outline on the screen: its feet, its head and its sides, projected by the main camera.
engine::ui::Rect RunnerOnScreen(const glm::vec3& feet) {
    engine::Camera* camera = engine::Camera::Main();
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec3 offset : {glm::vec3(-0.5f, 0, 0), glm::vec3(0.5f, 0, 0), glm::vec3(0, 1.6f, 0),
                             glm::vec3(0, 0, -0.5f), glm::vec3(0, 0, 0.5f)}) {
        glm::vec2 at(camera->WorldToScreenPoint(feet + offset));
        lo = glm::min(lo, at);
        hi = glm::max(hi, at);
    }
    return engine::ui::Rect{lo, hi};
}

TEST(ModeHelpCard, WhileItIsUpTheRunnerAndTheCourseAheadStayInSight) {
    MainSceneRun run(0, 1);
    run.Frame();
    run.StartRound();
    RunnerAutopilot pilot;
    Qarv::GameSmashCoin* mode = MainSceneRun::Mode();
    ASSERT_NE(mode, nullptr);
    auto* card = engine::Engine::Get().FindObject("Canvas")->Find("ModeHelpPanel/HelpCard");
    ASSERT_NE(card, nullptr);
    auto* cardRect = card->GetComponent<engine::ui::RectTransform>();
    int shown = 0;
    // The first seconds of a round, while the help reads "tap" and then waits for the first coin.
    for (int i = 0; i < 360 && MainSceneRun::GameState() > 0; ++i) {
        run.Frame(run.CanTap() && pilot.Decide(run.FrameIndex()));
        if (!card->ActiveInHierarchy() || !mode->runner) continue;
        ++shown;
        engine::ui::Rect cardOn = cardRect->ScreenRect();
        engine::ui::Rect runner = RunnerOnScreen(mode->runner->transform().Position());
        // The course comes down the screen towards the runner: the card lies wholly below the runner.
        EXPECT_LT(cardOn.max.y, runner.min.y) << "frame " << run.FrameIndex() << ": the card reaches up to "
                                              << cardOn.max.y << ", the runner down to " << runner.min.y;
        EXPECT_GE(cardOn.min.y, 0.0f) << "frame " << run.FrameIndex();
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(shown, 30) << "the help was up for too short a time to tell";
}

}  // namespace

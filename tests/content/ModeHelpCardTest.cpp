// The runner's help card, played through the main scene: it sits where it hides neither the runner nor the
// course ahead of it while it is up, in a portrait and in a landscape window.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "RunnerAutopilot.h"
#include "engine/media/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SimulatedInput.h"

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

// The first seconds of a round on a screen of `size`, played by the autopilot, while the help reads "tap" and
// then waits for the first coin. Returns the frames the card was up.
int CheckTheCardStaysBelowTheRunner(glm::ivec2 size) {
    engine::Screen::SetSize(size.x, size.y);
    MainSceneRun run(0, 1);
    for (int i = 0; i < 5; ++i) run.Frame();
    // The play button, where this screen shape puts it.
    auto* play = engine::Engine::Get().FindObject("Canvas")->Find("HomePanel/BtnPlay");
    glm::vec2 at = engine::ui::SimulatedInput::CenterOf(*play->GetComponent<engine::ui::RectTransform>());
    run.Frame(true, at.x, static_cast<float>(size.y) - at.y);
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_EQ(MainSceneRun::GameState(), 2) << "the play button did not start a round";
    Qarv::GamePacker* mode = MainSceneRun::Mode();
    auto* card = engine::Engine::Get().FindObject("Canvas")->Find("ModeHelpPanel/HelpCard");
    if (!mode || !card) {
        ADD_FAILURE() << "no runner mode or no help card";
        return 0;
    }
    auto* cardRect = card->GetComponent<engine::ui::RectTransform>();
    RunnerAutopilot pilot;
    int shown = 0;
    for (int i = 0; i < 360 && MainSceneRun::GameState() > 0; ++i) {
        run.Frame(run.CanTap() && pilot.Decide(run.FrameIndex()));
        auto* runner = MainSceneRun::Mode()->runner.Get();
        if (!card->ActiveInHierarchy() || !runner) continue;
        ++shown;
        engine::ui::Rect cardOn = cardRect->ScreenRect();
        engine::ui::Rect figure = RunnerOnScreen(runner->transform().Position());
        // The course comes down the screen towards the runner: the card lies wholly below the runner.
        EXPECT_LT(cardOn.max.y, figure.min.y) << "frame " << run.FrameIndex() << ": the card reaches up to "
                                              << cardOn.max.y << ", the runner down to " << figure.min.y;
        EXPECT_GE(cardOn.min.y, 0.0f) << "frame " << run.FrameIndex();
        if (::testing::Test::HasFailure()) break;
    }
    return shown;
}

TEST(ModeHelpCard, WhileItIsUpTheRunnerAndTheCourseAheadStayInSight) {
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        EXPECT_GT(CheckTheCardStaysBelowTheRunner(size), 30) << "the help was up for too short a time to tell";
    }
    engine::Screen::SetSize(540, 960);
}

}  // namespace

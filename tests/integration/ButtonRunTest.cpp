// The real binary, started as a player starts it (no --scene), driven by an input script that presses the
// on-screen buttons where they are: from the intro through the loading screen to the home menu, a round played to
// its result, and home again.
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/MainSceneFixture.h"
#include "content/scenes/MainScene.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

// A screen point in the input script's terms: pixels from the top-left corner.
struct ScriptPoint {
    int x = 0, y = 0;
};

class ButtonRun : public MainSceneTest {
protected:
    // Where a button of the real main scene sits, checked to be the element a press there reaches.
    ScriptPoint ButtonAt(const std::string& path) {
        engine::SceneObject* button = E().FindObject("Canvas")->Find(path);
        EXPECT_NE(button, nullptr) << path;
        if (!button) return {};
        glm::vec2 at = engine::ui::SimulatedInput::CenterOf(*button->GetComponent<engine::ui::RectTransform>());
        engine::ui::Graphic* hit = engine::ui::Raycast(at);
        EXPECT_TRUE(hit && (&hit->gameObject() == button || hit->gameObject().IsChildOf(*button))) << path;
        return ToScript(at);
    }
    static ScriptPoint ToScript(glm::vec2 at) {
        return {static_cast<int>(at.x), static_cast<int>(static_cast<float>(engine::Screen::Height()) - at.y)};
    }
    // The order in which `lines` first appear in `output`, each after the one before.
    static void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines) {
        std::size_t from = 0;
        for (const auto& line : lines) {
            std::size_t at = output.find(line, from);
            ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << "\n" << output;
            from = at + line.size();
        }
    }
};

TEST_F(ButtonRun, FromTheIntroThroughARoundAndHomeByTheOnScreenButtons) {
    // The layout the binary will show: the same scene built here, on the same 540 x 960 screen.
    ASSERT_TRUE(E().LoadSceneNow(content::kMainScene));
    Frames(1);
    ASSERT_EQ(engine::Screen::Width(), 540);
    ASSERT_EQ(engine::Screen::Height(), 960);
    ScriptPoint play = ButtonAt("HomePanel/BtnPlay");
    Pc().StartRound();
    Frames(1);
    glm::vec2 laneAt{270.0f, 380.0f};
    EXPECT_EQ(engine::ui::Raycast(laneAt), nullptr) << "the round's taps land on the game, not on a button";
    ScriptPoint lane = ToScript(laneAt);
    Mc().ShowPanel(MainController::kResultKind);
    Frames(1);
    ScriptPoint home = ButtonAt("ResultPanel/Card/BtnHome");

    // The intro's loading screen brings up the home menu within about a second; five taps win level 1.
    TempDir data;
    std::string script = "# the home menu is up by now\n";
    script += fmt::format("2.00 tap {} {}\n", play.x, play.y);
    for (int i = 0; i < 5; ++i) script += fmt::format("{:.2f} tap {} {}\n", 2.6 + 0.5 * i, lane.x, lane.y);
    script += fmt::format("7.50 tap {} {}\n", home.x, home.y);
    std::ofstream(data / "input.txt") << script;

    auto r = RunTavik("--headless --frames 600 --data-dir " + data.Path().string() + " --input " +
                      (data / "input.txt").string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    ExpectInOrder(r.output, {
                                "scene IntroScene loaded",
                                "loading screen: loading MainScene",
                                "scene MainScene loaded",
                                "panels: home",
                                "loading screen: MainScene loaded after",
                                "button BtnPlay pressed: MainScene id 2",
                                "round 1 started: world 0 level 1 target 5",
                                "round 1 won",
                                "panels: result",
                                "result panel: won",
                                "button BtnHome pressed: MainScene id 1",
                                "panels: home",
                                "finished after 600 frames in scene MainScene",
                            });
    EXPECT_FALSE(r.Has("[error]")) << r.output;
    EXPECT_FALSE(r.Has("[warning]")) << r.output;
}

}  // namespace

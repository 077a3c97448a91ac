// The real binary, started as a player starts it (no --scene), driven by an input script that presses the
// on-screen buttons where they are: from the intro through the loading screen to the home menu, a round of level 1
// won by the runner's recorded taps, its result, and home again.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ScriptedRun.h"
#include "content/MainSceneFixture.h"
#include "content/scenes/MainScene.h"
#include "content/templates/LoadScreen.h"
#include "engine/core/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/RectTransform.h"
#include "game/state/GlobalHelper.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

// The taps that win level 1 of world 0, recorded from the main scene's start (first the play button, then the
// runner's taps), and the frame time they were recorded at.
const std::filesystem::path kWinScript =
    std::filesystem::path(__FILE__).parent_path() / "data" / "runner_win_world0_level1.txt";
constexpr double kRecordedDt = 0.016667;
// Six such frames are five physics steps: taps moved by whole cycles of six frames meet the course exactly as it
// was recorded.
constexpr int kPhysicsCycleFrames = 6;

struct RecordedTap {
    double time;
    std::string rest;  // "tap X Y"
};

std::vector<RecordedTap> ReadTaps(const std::filesystem::path& file) {
    std::vector<RecordedTap> taps;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        RecordedTap tap;
        words >> tap.time;
        std::getline(words >> std::ws, tap.rest);
        taps.push_back(tap);
    }
    return taps;
}

class ButtonRun : public MainSceneTest {
protected:
    // Where a button of the real main scene sits, checked to be the element a press there reaches.
    ScriptPoint ButtonAt(const std::string& path) {
        engine::SceneObject* button = E().FindObject("Canvas")->Find(path);
        EXPECT_NE(button, nullptr) << path;
        return button ? ::ButtonAt(*button) : ScriptPoint{};
    }
};

TEST_F(ButtonRun, FromTheIntroThroughARoundAndHomeByTheOnScreenButtons) {
    // The layout the binary will show: the same scene built here, on the same 540 x 960 screen.
    ASSERT_TRUE(E().LoadSceneNow(content::kMainScene));
    Frames(1);
    ASSERT_EQ(engine::Screen::Width(), 540);
    ASSERT_EQ(engine::Screen::Height(), 960);
    ScriptPoint play = ButtonAt("HomePanel/BtnPlay");
    Mc().ShowPanel(MainController::kResultKind);
    Frames(1);
    ScriptPoint home = ButtonAt("ResultPanel/Card/BtnHome");

    // The intro's loading screen stays up for its first load; the recorded round starts once it is gone.
    std::vector<RecordedTap> taps = ReadTaps(kWinScript);
    ASSERT_GE(taps.size(), 2u) << kWinScript;
    double upFor = content::LoadScreenValues::firstLoadExtraMs / 1000.0 + 0.5;
    int cycles = static_cast<int>(std::ceil(upFor / (kPhysicsCycleFrames * kRecordedDt)));
    double shift = cycles * kPhysicsCycleFrames * kRecordedDt;
    taps.front().rest = fmt::format("tap {} {}", play.x, play.y);  // the recording starts with the play button
    std::string script = "# the home menu is up, its loading screen gone; then the recorded round\n";
    for (const RecordedTap& tap : taps) script += fmt::format("{:.4f} {}\n", tap.time + shift, tap.rest);
    double homeAt = taps.back().time + shift + 6.0;  // the win, and the result panel 1.5 s later
    script += fmt::format("{:.4f} tap {} {}\n", homeAt, home.x, home.y);
    TempDir data;
    std::ofstream(data / "input.txt") << script;

    long frames = static_cast<long>((homeAt + 1.0) / kRecordedDt);
    auto r = RunTavik(fmt::format("--headless --frames {} --fixed-dt {} --data-dir {} --input {}", frames, kRecordedDt,
                                  data.Path().string(), (data / "input.txt").string()));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    ExpectInOrder(r.output, {
                                "scene IntroScene loaded",
                                "loading screen: loading MainScene",
                                "scene MainScene loaded",
                                "panels: home",
                                "loading screen: MainScene loaded after",
                                "button BtnPlay pressed: MainScene id 2",
                                "round 1 started: world 0 level 1",
                                "round 1 won: world 0 level 1",
                                "panels: result",
                                "result panel: won",
                                "button BtnHome pressed: MainScene id 1",
                                "panels: home",
                                fmt::format("finished after {} frames in scene MainScene", frames),
                            });
    EXPECT_FALSE(r.Has("button BtnAgain")) << "no tap of the round reached the result panel";
    EXPECT_FALSE(r.Has("[error]")) << r.output;
    EXPECT_FALSE(r.Has("[warning]")) << r.output;
}

// The desktop has no games service: the leaderboard button says so in the message window, and the window's one
// button closes it.
TEST_F(ButtonRun, TheLeaderboardButtonExplainsThatThereIsNoGamesService) {
    ASSERT_TRUE(E().LoadSceneNow(content::kMainScene));
    Frames(1);
    ScriptPoint leaderboard = ButtonAt("HomePanel/BtnLeaderboard");
    engine::SceneObject* window = GlobalHelper::ShowMessageWindow("text", std::string("title"), std::nullopt, 0);
    ASSERT_NE(window, nullptr);
    Frames(1);
    engine::SceneObject* ok = window->Find("Button");
    ASSERT_NE(ok, nullptr);
    ScriptPoint close = ToScript(engine::ui::SimulatedInput::CenterOf(*ok->GetComponent<engine::ui::RectTransform>()));

    double homeAt = content::LoadScreenValues::firstLoadExtraMs / 1000.0 + 1.5;
    std::string script = fmt::format("{:.4f} tap {} {}\n{:.4f} tap {} {}\n{:.4f} tap {} {}\n", homeAt, leaderboard.x,
                                     leaderboard.y, homeAt + 1.0, close.x, close.y, homeAt + 2.0, close.x, close.y);
    TempDir data;
    std::ofstream(data / "input.txt") << script;
    long frames = static_cast<long>((homeAt + 3.0) / kRecordedDt);
    auto r = RunTavik(fmt::format("--headless --frames {} --fixed-dt {} --data-dir {} --input {}", frames, kRecordedDt,
                                  data.Path().string(), (data / "input.txt").string()));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    ExpectInOrder(r.output, {
                                "games service mode 0",
                                "panels: home",
                                "button BtnLeaderboard pressed: MainScene id 11",
                                "message window: ^leaderboard: ^no_games_service",
                                "button Button pressed",
                            });
    std::size_t first = r.output.find("button Button pressed");
    EXPECT_EQ(r.output.find("button Button pressed", first + 1), std::string::npos)
        << "the window is gone: the second tap reaches nothing\n"
        << r.output;
    EXPECT_FALSE(r.Has("[error]")) << r.output;
}

}  // namespace

// The real binary, headless from "MainScene", driven through the world and level choice by an input script that
// presses the on-screen buttons where they are: home, Levels, world 1, back to the world list, home; Levels again,
// world 1, level 3, and a round of level 3 of world 1 starts on Play. World 1 stands at level 1 with level 5
// reached, from a progress file written before the run.
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "ScriptedRun.h"
#include "content/MainSceneFixture.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/MainScene.h"
#include "engine/store/FileRead.h"
#include "game/screens/BtnManager.h"
#include "game/screens/LevelSceneController.h"
#include "game/state/LevelProgressFile.h"
#include "game/uikit/TavikPanelMaker.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

class LevelChoiceRun : public MainSceneTest {
protected:
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* o = E().FindObject("Canvas")->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? *o : *E().FindObject("Canvas");
    }
    engine::SceneObject* Cell(int list, int value) {
        auto& pager = *LevelSceneController::Instance->pagers[static_cast<std::size_t>(list)];
        for (BtnManager* b : pager.frontContent->GetComponentsInChildren<BtnManager>())
            if (b->buttonArg == value && !b->gameObject().IsDestroyed()) return &b->gameObject();
        return nullptr;
    }
};

TEST_F(LevelChoiceRun, HomeLevelsWorldOneLevelThreeStartsThatLevel) {
    // The same screens laid out here, on the same 540 x 960 screen, with the same progress.
    GlobalHelper::SaveLevelRecord(1, 1, 5, 0, 1);
    ASSERT_TRUE(E().LoadSceneNow(content::kMainScene));
    Frames(1);
    ScriptPoint levels = ButtonAt(At("HomePanel/BtnLevels"));
    ScriptPoint play = ButtonAt(At("HomePanel/BtnPlay"));
    ASSERT_TRUE(E().LoadSceneNow(content::kLevelScene));
    Frames(3);
    ASSERT_NE(Cell(0, 1), nullptr);
    ScriptPoint world1 = ButtonAt(*Cell(0, 1));
    ScriptPoint home = ButtonAt(At("Stage/WorldPagerHeader/BtnHome"));
    PressOn(*Cell(0, 1));
    Frames(40);
    ASSERT_NE(Cell(1, 3), nullptr);
    ScriptPoint level3 = ButtonAt(*Cell(1, 3));
    ScriptPoint back = ButtonAt(At("Stage/LevelPagerHeader/BtnBack"));

    const std::string script = fmt::format(
        "# the home menu; Levels, world 1, back, home\n"
        "0.5 tap {0} {1}\n1.5 tap {2} {3}\n2.5 tap {4} {5}\n3.5 tap {6} {7}\n"
        "# Levels again, world 1, level 3, and play\n"
        "4.5 tap {0} {1}\n5.5 tap {2} {3}\n6.5 tap {8} {9}\n7.5 tap {10} {11}\n",
        levels.x, levels.y, world1.x, world1.y, back.x, back.y, home.x, home.y, level3.x, level3.y, play.x, play.y);
    TempDir data;
    std::ofstream(data / "input.txt") << script;
    // The progress file and its digest, as this game wrote them.
    for (const char* name : {"TavikLevelData.txt", "TavikLevelData.txt.digest"})
        std::filesystem::copy_file(dir / name, data / name);

    const int frames = static_cast<int>(8.5 / kDt);
    auto r = RunTavik(fmt::format("--headless --scene MainScene --frames {} --fixed-dt {} --data-dir {} --input {}",
                                  frames, kDt, data.Path().string(), (data / "input.txt").string()));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ExpectInOrder(r.output, {
                                "scene MainScene loaded",
                                "button BtnLevels pressed: MainScene",
                                "scene LevelScene loaded",
                                "button WorldCell pressed: LevelScene id 50",
                                "button BtnBack pressed: LevelScene id 1",
                                "button BtnHome pressed: LevelScene",
                                "scene MainScene loaded",
                                "button BtnLevels pressed: MainScene",
                                "scene LevelScene loaded",
                                "button WorldCell pressed: LevelScene id 50",
                                "button LevelCell pressed: LevelScene id 60",
                                "scene MainScene loaded",
                                "button BtnPlay pressed: MainScene id 2",
                                "round 1 started: world 1 level 3",
                                fmt::format("after {} frames in scene MainScene", frames),
                            });
    EXPECT_FALSE(r.Has("[error]")) << r.output;
    EXPECT_FALSE(r.Has("not available")) << r.output;
    // Level 3 is the world's current level now, on disk.
    EXPECT_EQ(engine::ReadWholeFile(data / "TavikLevelData.txt").value_or("").substr(50, 6), "3,5,0,");
}

}  // namespace

// The runner's help, shown in the first round of every run and the first plays of the game, and its continue,
// which clears the way where the runner comes back.
#include "RunnerFixture.h"
#include "game/uikit/TextResources.h"

namespace {

class RunnerHelp : public RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        Velmar::TextResources::RegisterText(kTestTranslations, "KEY\tEN\n^help_0\tTap to push your runner.\n");
    }
    // The round controller's help object and label.
    void HelpWidgets() {
        Pc().helpObject = &engine::CreateObject("TapHint");
        Pc().helpLabel = &engine::CreateObject("HelpText").AddComponent<engine::ui::TextLabel>();
        // The mode took the round controller's (empty) ones when it started.
        Runner().helpObject = Pc().helpObject;
        Runner().helpText = Pc().helpLabel;
    }
    void StartWithHelpWidgets() {
        BootRunner();
        HelpWidgets();
        Pc().StartRound();
        ASSERT_EQ(Runner().status, 0);
    }
    std::string HelpLabel() { return Pc().helpLabel->text; }
    bool HelpObjectOn() { return Pc().helpObject->ActiveSelf(); }
    void Collect() {
        BlockManager* coin = ItemOf(SegmentAt(1));
        ASSERT_NE(coin, nullptr);
        Pc().OnBlocksCollide(&RunnerBlock(), coin, true, nullptr);
    }
};

TEST_F(RunnerHelp, ReadsUntilTheFirstTapStaysUntilTheFirstItemThenClosesForGood) {
    StartWithHelpWidgets();  // the first round of the run: no round counted yet
    EXPECT_TRUE(Runner().helpActive);
    EXPECT_EQ(Runner().helpStep, 0);
    EXPECT_TRUE(PanelOn(MainController::kModeHelpPanel));
    EXPECT_EQ(HelpLabel(), "Tap to push your runner.");
    EXPECT_TRUE(HelpObjectOn());

    SegmentAt(0).segment->SetActive(false);
    RunnerBlock().gameObject().GetComponent<engine::CapsuleCollider>()->SetEnabled(false);
    TapField();
    EXPECT_EQ(Runner().helpStep, 1);
    EXPECT_TRUE(Runner().helpActive);
    EXPECT_FALSE(HelpObjectOn()) << "the tap hint goes with the first tap";
    EXPECT_EQ(HelpLabel(), "Tap to push your runner.");
    EXPECT_TRUE(PanelOn(MainController::kModeHelpPanel));
    TapField();
    EXPECT_EQ(Runner().helpStep, 1) << "only the first tap moves the help on";

    Collect();
    EXPECT_EQ(Runner().helpStep, 2);
    EXPECT_FALSE(Runner().helpActive);
    EXPECT_EQ(HelpLabel(), "");
    EXPECT_FALSE(HelpObjectOn());
    EXPECT_FALSE(PanelOn(MainController::kModeHelpPanel));
    EXPECT_EQ(engine::Settings::GetFloat(std::string(Qarv::GamePacker::kHelpVersionPrefix) + "Runner", -1.0f), 1.0f)
        << "recorded as seen at the mode's help version";
}

TEST_F(RunnerHelp, ComesInTheFirstRoundOfARunAndTheFirstPlaysOnly) {
    struct Case {
        int cycle;  // -1: no round counted in this run yet
        int plays;
        bool shown;
    };
    for (auto c : {Case{-1, 50, true}, {0, 2, true}, {3, 0, true}, {0, 3, false}, {2, 50, false}}) {
        BootRunner();
        GlobalHelper::interstitialCycle = c.cycle;
        GlobalHelper::playTimes = c.plays;
        Pc().StartRound();
        ASSERT_EQ(Runner().status, 0);
        EXPECT_EQ(Runner().helpActive, c.shown) << "cycle " << c.cycle << ", plays " << c.plays;
        EXPECT_EQ(PanelOn(MainController::kModeHelpPanel), c.shown) << "cycle " << c.cycle << ", plays " << c.plays;
    }
}

TEST_F(RunnerHelp, AStepCanBeSetOrAdvancedAndTwoOrMoreCloses) {
    StartWithHelpWidgets();
    Runner().SetHelpStep(-1);
    EXPECT_EQ(Runner().helpStep, 1);
    Runner().SetHelpStep(0);
    EXPECT_TRUE(HelpObjectOn());
    Runner().SetHelpStep(5);
    EXPECT_EQ(Runner().helpStep, 5);
    EXPECT_FALSE(Runner().helpActive);
    EXPECT_EQ(HelpLabel(), "");
    Runner().ShowHelp(1);  // the help can be shown again at any step
    EXPECT_TRUE(Runner().helpActive);
    EXPECT_TRUE(PanelOn(MainController::kModeHelpPanel));
    EXPECT_EQ(HelpLabel(), "Tap to push your runner.");
    EXPECT_FALSE(HelpObjectOn());
}

using RunnerContinue = RunnerTest;

// The runner comes back one follow distance behind the camera; rings within 5 units ahead of it go, and the
// deadly objects within 16; what lies further on stays as it was.
TEST_F(RunnerContinue, ClearsTheWayAheadAndPutsTheRunnerBackAtRest) {
    StartRunnerRound();
    engine::SceneObject& camera = *Pc().followCamera;
    const float d = Pc().cameraSlack;
    camera.transform().SetLocalPosition({0.0f, 0.0f, d + 8.0f});  // the runner comes back at z 8
    Runner().SpawnSegments();                                     // the course reaches past every band
    const glm::vec3 c = camera.transform().LocalPosition();
    Body().SetVelocity({1.0f, 0.0f, 6.0f});
    struct Before {
        engine::Ref<MapManager> segment;
        float z;
        bool deadlyOn;
    };
    std::vector<Before> before;
    for (auto& s : Runner().segments)
        before.push_back({s, s->Point(0)->transform().LocalPosition().z, s->Point(1)->ActiveSelf()});
    Runner().status = -1;  // as after a deadly contact
    Mc().gameState = 0;

    Pc().ContinueRound();
    EXPECT_EQ(Runner().status, 0);
    EXPECT_EQ(RunnerBlock().transform().LocalPosition(), glm::vec3(c.x, c.y, c.z - d));
    EXPECT_EQ(Body().Velocity(), glm::vec3(0.0f));
    int bands[3] = {0, 0, 0};
    for (const auto& b : before) {
        MapManager* s = b.segment.Get();
        ASSERT_NE(s, nullptr);
        bool ringGoes = b.z < c.z - d + 5.0f;
        bool deadlyGoes = b.z < c.z - d + 16.0f;
        ++bands[ringGoes ? 0 : deadlyGoes ? 1 : 2];
        EXPECT_EQ(s->segment->ActiveSelf(), !ringGoes) << "segment at z " << b.z;
        EXPECT_EQ(s->Point(1)->ActiveSelf(), deadlyGoes ? false : b.deadlyOn) << "segment at z " << b.z;
    }
    for (int band : bands) EXPECT_GT(band, 0) << "every band holds a segment";
    Frames(1);
    EXPECT_EQ(camera.transform().LocalPosition().z, c.z) << "the runner is back within the camera's slack";
}

}  // namespace

// One level played through the real components of the game's "MainScene" and its runner mode: the round start,
// the first tap, the distance points, the win at the target, the round end, the result panel with its play-time
// coins, the record on disk and a restart; and a round lost when the runner falls behind the camera.
#include "content/MainSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextLabel.h"
#include "game/play/BlockManager.h"
#include "game/play/GameSmashCoin.h"
#include "game/screens/LevelSceneController.h"
#include "game/state/ScoreManager.h"
#include "game/state/SoundManager.h"
#include "game/uikit/TavikPrefabFont.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

using engine::Settings;

namespace {

class RoundLoop : public MainSceneTest {
protected:
    Qarv::GameSmashCoin& Mode() { return *dynamic_cast<Qarv::GameSmashCoin*>(Qarv::GamePacker::currentMode.Get()); }
    // The points still missing to the target, as the course would pay them.
    void ScoreTheRest() {
        ScoreManager::Instance->AddScore(PlayerController::targetScore - ScoreManager::Instance->GetScore());
    }
};

TEST_F(RoundLoop, ALevelFromItsFirstTapToItsResultAndARestart) {
    Boot();
    ASSERT_TRUE(PanelOn(MainController::kHomePanel));
    Pc().StartRound();  // what the play button does
    ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    EXPECT_EQ(Pc().levelLabel->text, "00-01");
    EXPECT_EQ(Pc().remainingFontLabel->text, "550");
    EXPECT_FALSE(PanelOn(MainController::kHomePanel));
    EXPECT_TRUE(PanelOn(MainController::kHudPanel));
    ASSERT_TRUE(Pc().stick);  // the mode placed the runner
    EXPECT_EQ(Mode().status, 0);
    Seconds(0.3f);

    // The first tap sends the runner off; the distance it gains counts down the points to go.
    float start = Pc().stick->transform().LocalPosition().z;
    Tap();
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
    EXPECT_EQ(Mode().status, 1);
    Seconds(1.0f);
    EXPECT_GT(Pc().stick->transform().LocalPosition().z, start + 1.0f);
    EXPECT_LT(std::stoi(Pc().remainingFontLabel->text), 550);
    MainController::playTime = 10.5f;  // ten and a half seconds of play so far
    ScoreTheRest();
    EXPECT_EQ(Pc().remainingFontLabel->text, "0");
    EXPECT_EQ(Pc().roundWon, 1);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);

    Seconds(1.6f);
    EXPECT_TRUE(PanelOn(MainController::kResultPanel));
    EXPECT_EQ(Mc().resultTitle->text, "SUCCESS!");
    EXPECT_EQ(GlobalHelper::GetCoins(), 1);  // more than ten seconds of play
    EXPECT_EQ(Mc().coinsLabel->text, "01");
    EXPECT_EQ(GlobalHelper::GetPlayTimes(), 1);
    EXPECT_EQ(StoredInt("TotalLevel"), 1);
    EXPECT_EQ(engine::Settings::GetFloat(LevelSceneController::creditsKey, 0), 20.0f);
    EXPECT_EQ(LevelFileBytes().substr(0, 6), "2,2,0,");

    Seconds(0.3f);  // the play button is ready again
    EXPECT_EQ(Mc().startReady, 1);
    Pc().OnResultButton("Restart");
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    EXPECT_EQ(Pc().roundSerial, 2);
    EXPECT_EQ(PlayerController::level, 1);  // a restart replays the level just won
    EXPECT_EQ(Pc().remainingFontLabel->text, "550");
    EXPECT_FALSE(PanelOn(MainController::kResultPanel));
}

TEST_F(RoundLoop, TheFirstTapStartsTheLevelMusicAndTheResultTheMenuMusic) {
    Boot();
    SoundManager& sound = *SoundManager::Instance;
    ASSERT_EQ(sound.musicMode, 2);
    Pc().StartRound();
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(sound.musicSource->clip, sound.levelMusic->clip);
    EXPECT_TRUE(sound.IsMusicPlaying());
    ScoreTheRest();
    Seconds(1.6f);
    ASSERT_TRUE(PanelOn(MainController::kResultPanel));
    EXPECT_EQ(sound.musicSource->clip, sound.menuMusic->clip);
    EXPECT_TRUE(sound.IsMusicPlaying());
}

TEST_F(RoundLoop, ARunnerLeftBehindLosesTheRound) {
    Boot();
    Pc().StartRound();
    Seconds(0.3f);
    Tap();
    // Turned round, the runner keeps its lowest speed away from the course; the camera never moves back.
    Mode().runner->body->SetVelocity({0.0f, 0.0f, -4.0f});
    for (int i = 0; i < 60 && Mc().gameState == Qarv::RoundPhase::Playing; ++i) Seconds(0.5f);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
    EXPECT_EQ(Pc().roundWon, 0);
    Seconds(1.6f);
    EXPECT_TRUE(PanelOn(MainController::kResultPanel));
    EXPECT_EQ(Mc().resultTitle->text, "GAME OVER");
    EXPECT_EQ(LevelFileBytes().substr(0, 6), "1,1,1,");  // one attempt at the frontier, no progress
}

TEST(HeadlessGame, BootsThroughTheIntroIntoTheMainSceneAndStaysQuiet) {
    TempDir data;
    auto r = RunTavik("--headless --frames 300 --data-dir " + data.Path().string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(r.Has("scene IntroScene loaded")) << r.output;
    EXPECT_TRUE(r.Has("after 300 frames in scene MainScene")) << r.output;
    EXPECT_FALSE(r.Has("[error]")) << r.output;
    EXPECT_FALSE(r.Has("[warning]")) << r.output;
}

}  // namespace

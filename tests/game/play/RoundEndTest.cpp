/*
 * Plays rounds to their end and checks what the end leaves behind: the level record, credits,
 * leaderboard reports, sounds, the round file and the panel that opens. A round ends when its
 * score reaches the target, when a test starts EndRound through LoseRound, or when the camera
 * loses the stick. The panel follows after a delay, so tests advance time with Seconds to look
 * before or after it. Tables load a new scene for each case and reset the static state after it.
 */
#include <filesystem>
#include <fstream>

#include "engine/platform/PlatformProfile.h"
#include "game/play/RoundFixture.h"
#include "game/screens/LevelSceneController.h"
#include "game/state/GamesSocial.h"
#include "game/state/GlobalMarketHelper.h"
#include "game/state/RecordingGames.h"

using engine::Settings;
using engine::platform::Platform;
using engine::platform::PlatformProfile;

namespace {

class RoundEnd : public RoundTest {
protected:
    // A round played from its first tap; with `win` it is scored to its target.
    void PlayRound(bool win, int points = 0) {
        // The round has to be started and tapped into play before points are added. The points
        // come before the outcome, and a win adds the whole target on top, so it reaches the
        // target whatever was scored before.
        Pc().StartRound();
        Tap();
        if (points > 0) AddScore(points);
        if (win)
            AddScore(PlayerController::targetScore);
        else
            LoseRound();
    }
    float Credits() { return Settings::GetFloat(LevelSceneController::creditsKey, 0.0f); }
    // Scores reach the recording games service on the Android side, signed in.
    RecordingGames games;
    // Call it after Boot and before the round: clearing the scores drops what loading may have
    // reported, leaving the round's own reports.
    void RecordReports() {
        engine::platform::SetGames(&games);
        GlobalMarketHelper::mode = GlobalMarketHelper::kAndroidSide;
        PlayServicesSocial::signedIn = true;
        games.scores.clear();
    }
};

TEST_F(RoundEnd, AWinRecordsProgress) {
    struct Case {
        const char* name;
        int maxLevel, level, reached, attempts;
        // Level, reached level and attempt count, in the order SetRecord takes them.
        LevelRecord after;
        int totalLevel;
        int world = 0;
        bool perWorldBoards = false;  // the world's own leaderboard takes the level, and no total is reported
    };
    // Winning level 3 with 3 reached moves both to 4 and clears the 2 attempts. Replaying level 2
    // with 5 reached moves only the level, to 3, and keeps the count. Winning level 100 of 100
    // wraps the level to 1 and marks 101 as reached, so playing it again is a replay and adds
    // nothing to the total.
    const Case cases[] = {
        {"first win at the frontier", 0, 3, 3, 2, {4, 4, 0}, 1},
        {"a replay", 0, 2, 5, 2, {3, 5, 2}, 0},
        {"first win of the world's last level", 100, 100, 100, 0, {1, 101, 1}, 1},
        {"the last level again", 100, 100, 101, 4, {1, 101, 4}, 0},
        {"first win, per-world boards", 0, 3, 3, 2, {4, 4, 0}, 1, 3, true},
        {"a replay, per-world boards", 0, 2, 5, 2, {3, 5, 2}, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshSettings();
        // The list has to reach the case's index: world 3 needs four entries.
        worlds.assign(static_cast<std::size_t>(c.world) + 1, TestWorld(false, c.maxLevel));
        SetRecord(c.world, c.level, c.reached, c.attempts);
        Settings::SetInt(PlayerController::kWorldKey, c.world);
        Boot();
        // The score manager is created by the scene, so this flag can only be set after Boot.
        Scores().perWorldHighScore = c.perWorldBoards;
        RecordReports();
        PlayRound(true);
        ASSERT_EQ(PlayerController::world, c.world);
        EXPECT_EQ(Record(c.world), c.after);
        // The cloud push after the win merges first, which counts "TotalLevel" again over the shown worlds'
        // records (earlier cases' records stay in the progress file).
        int total = 0;
        // The reached level is the next one to win, so a reached level of 4 stands for 3 levels
        // won.
        for (int w = 0; w <= c.world; ++w) total += Record(w)[1] - 1;
        EXPECT_EQ(Settings::GetInt("TotalLevel", 0), total);
        EXPECT_EQ(Credits(), 20.0f);
        // The level just won stays the pointer until the next round reads the record.
        EXPECT_EQ(PlayerController::level, c.level);
        // Order matters in the comparison, and the total comes first. The first case expects (2,
        // 1) and then (1, 3); with per-world boards world 3 expects only (3, 3).
        std::vector<std::pair<int, int>> expected;
        if (c.totalLevel > 0 && !c.perWorldBoards) expected.emplace_back(2, 1);
        expected.emplace_back(c.perWorldBoards ? c.world : 1, c.level);
        EXPECT_EQ(games.Boards(), expected);
        Seconds(1.6f);
        EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
        Restart();
        ResetClassWideState();
    }
}

TEST_F(RoundEnd, ARestartAfterAFirstWinKeepsTheRecordedAttempts) {
    // Starting with 5 attempts makes a stale count visible: it would come back as 5 where the win
    // left 0.
    SetRecord(0, 3, 3, 5);
    Boot();
    PlayRound(true);
    EXPECT_EQ(Record(0), (LevelRecord{4, 4, 0}));
    Seconds(1.6f);
    Pc().OnResultButton("Restart");
    // The replayed level is written with the count the win recorded, not the one from before it.
    EXPECT_EQ(Record(0), (LevelRecord{3, 4, 0}));
    EXPECT_EQ(PlayerController::level, 3);
}

TEST_F(RoundEnd, ALossRecordsNoProgressAndEarnsTwoCredits) {
    SetRecord(0, 3, 3, 0);
    Boot();
    PlayRound(false);
    // The loss leaves the level alone but raises the attempt count from 0 to 1.
    EXPECT_EQ(Record(0), (LevelRecord{3, 3, 1}));
    EXPECT_EQ(Credits(), 2.0f);
    EXPECT_EQ(sounds.Count("fail always"), 1);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
    EXPECT_EQ(Mc().startReady, 0);
}

TEST_F(RoundEnd, ARaceWonAloneEarnsCreditsButRecordsNothing) {
    SetRecord(0, 3, 3, 0);
    Boot();
    Pc().versusMode = 1;
    // The race's answer outweighs the missing score: the end started by LoseRound pays 20 credits
    // and plays the win sound. The record stays as it was, even the attempt count that a plain
    // loss would raise.
    race.won = true;
    Pc().StartRound();
    LoseRound();
    EXPECT_EQ(Credits(), 20.0f);
    EXPECT_EQ(sounds.Count("win always"), 1);
    EXPECT_EQ(Record(0), (LevelRecord{3, 3, 0}));
}

TEST_F(RoundEnd, TwoStartsForOneRoundActOnce) {
    Settings::SetInt("playTimes", 0);
    Boot();
    // Reaching the target starts the round end for the first time; the two calls after it try
    // again and must add no credits, sound, level or play.
    PlayRound(true);
    AddScore(1);  // a score past the target starts it again
    LoseRound();  // and so may a mode
    // Longer than the 1.5 s wait for the result, so a second panel would have been counted by now.
    Seconds(2.0f);
    EXPECT_EQ(Credits(), 20.0f);
    EXPECT_EQ(sounds.Count("win always"), 1);
    EXPECT_EQ(Settings::GetInt("TotalLevel", 0), 1);
    EXPECT_EQ(GlobalHelper::GetPlayTimes(), 1);  // one result panel, one counted play
}

TEST_F(RoundEnd, TheContinueOffer) {
    struct Case {
        const char* name;
        int plays;
        int points;          // scored before the loss (5 allows a continue)
        bool continuedOnce;  // the loss comes after a continue in the same round
        bool video;
        int coins;
        const char* sticks;
        bool versus;
        bool offered;
    };
    const Case cases[] = {
        {"a video is ready", 6, 5, false, true, 0, ",0,", false, true},
        {"within the first five plays", 5, 5, false, true, 0, ",0,", false, false},
        {"score below 5", 6, 4, false, true, 0, ",0,", false, false},
        {"second loss after a continue", 6, 5, true, true, 0, ",0,", false, false},
        {"coins and a second stick", 6, 5, false, false, 30, ",0,1,", false, true},
        {"coins with one stick", 6, 5, false, false, 30, ",0,", false, false},
        {"neither video nor coins", 6, 5, false, false, 10, ",0,1,", false, false},
        {"two-player play", 6, 5, false, true, 30, ",0,1,", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshSettings();
        worlds = {TestWorld(false, -1)};
        SetRecord(0, 10, 10, 0);
        Settings::SetInt("playTimes", c.plays);
        Settings::SetInt("COINS", c.coins);
        Settings::SetString("StickUnlocked", c.sticks);
        // The platform decides whether a video is ready: in this table Editor stands for yes and
        // Desktop for no.
        PlatformProfile::Set(c.video ? Platform::Editor : Platform::Desktop);
        Boot();
        Pc().versusMode = c.versus ? 1 : 0;
        Pc().StartRound();
        Tap();
        AddScore(c.points);
        // The first loss has to reach the offer, which the assertion confirms; otherwise the
        // refusal of the second loss would prove nothing about the earlier continue.
        if (c.continuedOnce) {
            LoseRound();
            Seconds(1.1f);
            ASSERT_EQ(Mc().lastPanelKind, MainController::kContinueOfferKind);
            Pc().ContinueRound();
        }
        // Drops the sounds of start-up and of an earlier loss, so the count of one below belongs
        // to this loss.
        sounds.calls.clear();
        LoseRound();
        Seconds(1.1f);
        EXPECT_EQ(Mc().lastPanelKind == MainController::kContinueOfferKind, c.offered);
        EXPECT_EQ(PanelOn(MainController::kContinueOfferPanel), c.offered);
        // The level music waits paused for a continue, and stops for a result.
        EXPECT_EQ(sounds.Count(c.offered ? "pause" : "stop"), 1);
        if (!c.offered) {
            EXPECT_EQ(Mc().lastPanelKind, -1);  // the result comes after 1.5 s
            // 1.1 s and 0.5 s make 96 frames, past the 90 frames of the 1.5 s wait.
            Seconds(0.5f);
            EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
            EXPECT_EQ(PanelOn(MainController::kRaceLayerPanel), c.versus);
            EXPECT_EQ(race.matchResults, c.versus ? 1 : 0);
        }
        Restart();
        ResetClassWideState();
        // The race belongs to the fixture and outlives the scene, so its counters would run on
        // into the next case. Assigning keeps its address, which Boot hands to VersusRace.
        race = RecordingRace{};
    }
}

TEST_F(RoundEnd, ARoundEndOfAnOldRoundOpensNoPanel) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*act)(PlayerController&, MainController&);
        int lastPanelKind;
        int gameState;
    };
    const Case cases[] = {
        {"a restart", [](PlayerController& pc, MainController&) { pc.OnResultButton("Restart"); }, -1, 2},
        {"a continue", [](PlayerController& pc, MainController&) { pc.ContinueRound(); }, -1, 1},
        {"the home menu",
         [](PlayerController&, MainController& mc) {
             mc.gameState = Qarv::RoundPhase::Ended;
             mc.ShowPanel(MainController::kHomeKind);
         },
         MainController::kHomeKind, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        PlayRound(false);
        // At 0.5 s the lost round's end is still waiting to open its result. The act falls into
        // that wait, and the 2 s after it run past the moment the panel would have opened.
        Seconds(0.5f);
        c.act(Pc(), Mc());
        Seconds(2.0f);
        EXPECT_EQ(Mc().lastPanelKind, c.lastPanelKind);
        EXPECT_FALSE(PanelOn(MainController::kResultPanel));
        EXPECT_EQ(Mc().gameState, c.gameState);
        Restart();
        ResetClassWideState();
    }
}

TEST_F(RoundEnd, AFailedRoundFileWriteIsLoggedAndTheRoundGoesOn) {
    // A folder where the round file belongs cannot be replaced by a file.
    std::filesystem::create_directories(dir / "LevelWorld_0.txt" / "occupied");
    Boot();
    // The capture starts after Boot, so messages from loading cannot satisfy the check.
    engine::log::ScopedLogCapture log;
    PlayRound(false);
    EXPECT_TRUE(log.Contains("could not write round file " + (dir / "LevelWorld_0.txt").string()));
    Seconds(1.6f);
    EXPECT_EQ(Mc().lastPanelKind, MainController::kResultKind);
    Pc().OnResultButton("Restart");
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    // One restart for the round PlayRound started, one for the button.
    EXPECT_EQ(Mode().restarts, 2);
}

TEST_F(RoundEnd, TheRoundFileIsWrittenEmpty) {
    { std::ofstream(dir / "LevelWorld_0.txt") << "left over"; }
    Boot();
    PlayRound(false);
    // The expected value is an optional that holds an empty string, so an absent value would not
    // match.
    EXPECT_EQ(engine::ReadWholeFile(dir / "LevelWorld_0.txt"), std::optional<std::string>(""));
}

TEST_F(RoundEnd, AHelpOnScreenIsClosedAndCountedSeen) {
    Boot();
    Mode().modeName = "Test";
    Mode().helpVersion = 2.5f;
    Pc().StartRound();
    // Set after StartRound, so the help is open at the moment the round ends.
    Mode().helpActive = true;
    Mc().SetPanelState(MainController::kModeHelpPanel);
    engine::SceneObject& hidden = engine::CreateObject("Hidden");
    Pc().roundEndHidden = &hidden;
    LoseRound();
    EXPECT_FALSE(Mode().helpActive);
    // The key ends in the mode's name. The default of -1 tells a missing entry from a stored
    // version.
    EXPECT_EQ(Settings::GetFloat("GamePackerHelpVersion_Test", -1.0f), 2.5f);
    EXPECT_FALSE(PanelOn(MainController::kModeHelpPanel));
    EXPECT_FALSE(hidden.ActiveSelf());
}

TEST_F(RoundEnd, TheStickLostBehindTheCameraEndsTheRound) {
    Boot();
    Pc().StartRound();
    Tap();
    engine::SceneObject* stick = Pc().SpawnStick();
    ASSERT_NE(stick, nullptr);
    // The stick at z 6.5 lies 13.5 behind the camera at 20. No LoseRound follows:
    // FollowStickCamera has to end the round by itself, and the 2 credits show it counts as a
    // loss.
    Pc().followCamera->transform().SetPosition({0, 0, 20});
    stick->transform().SetLocalPosition({0, 0, 6.5f});
    Pc().FollowStickCamera(true);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
    EXPECT_EQ(Credits(), 2.0f);
}

}  // namespace

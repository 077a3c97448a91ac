/*
 * Drives the start of a round from stored settings to the first tap, a restart or a refusal. A
 * typical test stores world and record, calls Boot, starts a round through the player controller,
 * then reads labels, game state, panels and the test mode's restart count. Level, target and
 * attempts are static fields, so tests that loop over several boots reset the class-wide state
 * between rows.
 */
#include <climits>

#include "game/play/RoundFixture.h"
#include "game/play/RoundTarget.h"
#include "game/uikit/TavikPrefabFont.h"

using engine::Settings;

namespace {

TEST(RoundTarget, FollowsTheLevelCurveWithoutOverflow) {
    struct Case {
        int level;
        int target;
    };
    // The target climbs to 30 at level 100, is down to 1 at level 208 and stays 0 from 209 on.
    // INT_MAX is included because arithmetic on the level could overflow there.
    for (auto [level, target] : {Case{1, 5},
                                 {10, 9},
                                 {50, 23},
                                 {100, 30},
                                 {101, 30},
                                 {208, 1},
                                 {209, 0},
                                 {50000, 0},
                                 {1000000, 0},
                                 {INT_MAX, 0}})
        EXPECT_EQ(RoundTargetFor(level), target) << "level " << level;
}

class RoundStart : public RoundTest {};

TEST_F(RoundStart, LabelsAndTargetAtRoundStart) {
    struct Case {
        int world;
        int level;
        int versus;
        int target;
        const char* levelLabel;
        const char* remaining;
        int stateAfter;
    };
    // The label is the world in two digits, a dash and the level padded to at least two digits:
    // world 0, level 1 gives "00-01", and world 1, level 101 gives "01-101". A target of 0 still
    // leaves the round waiting in state 2.
    const Case cases[] = {
        {0, 1, 0, 5, "00-01", "5", 2},      {0, 10, 0, 9, "00-10", "9", 2},
        {0, 50, 0, 23, "00-50", "23", 2},   {0, 100, 0, 30, "00-100", "30", 2},
        {1, 101, 0, 30, "01-101", "30", 2}, {0, 208, 0, 1, "00-208", "1", 2},
        {0, 209, 0, 0, "00-209", "0", 2},   {0, 50000, 0, 0, "00-50000", "0", 2},
        {2, 7, 0, 0, "00", "0", 2},  // the arcade world: no target, the level best as the level label
        {0, 7, 1, 0, "00", "0", 1},  // two-player play: no target, and the race is already running
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " level " + std::to_string(c.level));
        worlds = {TestWorld(false, -1), TestWorld(false, -1), TestWorld(true)};
        Settings::SetInt("World", c.world);
        // World and record must be stored before Boot, as the expected label and target come from
        // them.
        SetRecord(c.world, c.level, c.level, 0);
        Boot();
        Pc().versusMode = c.versus;
        Pc().StartRound();
        EXPECT_EQ(PlayerController::targetScore, c.target);
        EXPECT_EQ(Pc().levelLabel->text, c.levelLabel);
        EXPECT_EQ(Remaining(), c.remaining);
        EXPECT_EQ(Mc().gameState, c.stateAfter);
        EXPECT_EQ(PanelOn(MainController::kRaceLayerPanel), c.versus > 0);
        EXPECT_EQ(Mode().restarts, 1);
        // Static fields outlive the booted scene, so both resets are needed to keep one row's
        // level and target out of the next.
        Restart();
        ResetClassWideState();
    }
}

TEST_F(RoundStart, TheRemainingLabelNeverShowsThePreviousRoundsCount) {
    SetRecord(0, 10, 10, 0);
    Boot();
    Pc().StartRound();
    Tap();
    AddScore(4);
    // Level 10 has a target of 9, and 9 - 4 leaves 5.
    EXPECT_EQ(Remaining(), "5");
    LoseRound();
    Seconds(2);
    // The next round is level 1, whose target is 5: the label shows 5 before any point is scored.
    PlayerController::level = 1;
    Pc().OnResultButton("Restart");
    EXPECT_EQ(PlayerController::level, 1);
    EXPECT_EQ(Remaining(), "5");
    // With no target the label shows the score itself; above the target it never goes below 0.
    AddScore(7);
    // The target is 5, so 7 points would give -2; the label stops at 0.
    EXPECT_EQ(Remaining(), "0");
}

TEST_F(RoundStart, AModeThatChangesTheTargetRefreshesTheLabel) {
    Boot();
    Pc().StartRound();
    // The mode writes the target directly and then asks for the refresh; with no points scored the
    // full 550 is shown.
    PlayerController::targetScore = 550;
    Pc().RefreshRemainingLabel();
    EXPECT_EQ(Remaining(), "550");
}

TEST_F(RoundStart, AGlyphLabelIsPreferredForTheRemainingPoints) {
    Boot();
    auto& glyphs = engine::CreateObject("Glyphs").AddComponent<Qarv::TavikPrefabFont>();
    for (char16_t c = u'0'; c <= u'9'; ++c) {
        auto record = std::make_shared<Qarv::TavikPrefabFontChar>();
        record->character = c;
        record->glyphTemplate = engine::Template::Inline(
            "Digit", [](engine::SceneObject& root) { root.AddComponent<Qarv::TavikPrefabFontChar>(); });
        glyphs.glyphs.push_back(record);
    }
    Pc().remainingFontLabel = &glyphs;
    // A marker text that no round would produce, so any write to the plain label would show up in
    // the last check.
    Pc().remainingLabel->text = "untouched";
    Pc().StartRound();
    AddScore(2);
    // A fresh game starts at level 1 with target 5, so 2 points leave "3": one character, hence
    // one placed glyph.
    EXPECT_EQ(glyphs.laidOutText, "3");
    EXPECT_EQ(glyphs.placedGlyphs.size(), 1u);
    EXPECT_EQ(Remaining(), "untouched");
}

TEST_F(RoundStart, RefusedWhileARoundRunsOrBeforeTheRoundReadyFlag) {
    Boot();
    // States 1 (playing) and 2 (waiting for the first tap) both mean a round exists. The ready
    // flag is set in both, so the state alone causes the refusal.
    for (int state : {1, 2}) {
        Mc().gameState = state;
        Mc().startReady = 1;
        Pc().StartRound();
        EXPECT_EQ(Mode().restarts, 0) << "state " << state;
    }
    // Now the state permits a start and only the ready flag is missing.
    Mc().gameState = Qarv::RoundPhase::Ended;
    Mc().startReady = 0;
    Pc().StartRound();
    EXPECT_EQ(Mode().restarts, 0);
    Mc().startReady = 1;
    Pc().StartRound();
    EXPECT_EQ(Mode().restarts, 1);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    // A successful start uses up the flag, so it has to be set again before another round can
    // begin.
    EXPECT_EQ(Mc().startReady, 0);
    EXPECT_EQ(Mc().lastPanelKind, -1);
    EXPECT_TRUE(PanelOn(MainController::kRoundLayerPanel));
    EXPECT_TRUE(PanelOn(MainController::kHudPanel));
    EXPECT_FALSE(PanelOn(MainController::kHomePanel));
    EXPECT_EQ(GlobalGameHelper::busyFrames, 5);
}

TEST_F(RoundStart, TheFirstTapStartsPlayAndTheMusic) {
    Boot();
    Pc().StartRound();
    // Drops whatever booting and starting played, so the list below holds only what the taps
    // cause.
    sounds.calls.clear();
    Frames(3);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);  // waiting: nothing but a tap starts it
    Tap();
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"stop", "play level loop"}));
    Tap();  // later taps change nothing
    EXPECT_EQ(sounds.calls.size(), 2u);
}

TEST_F(RoundStart, ARestartFromAFinishedRoundStartsANewOneWithinTheLevelCap) {
    worlds = {TestWorld(false, -1)};
    SetRecord(0, 150, 150, 0);
    Boot();
    Pc().StartRound();
    EXPECT_EQ(PlayerController::level, 150);
    Tap();
    LoseRound();
    Seconds(1.6f);
    ASSERT_EQ(Mc().lastPanelKind, MainController::kResultKind);
    int serial = Pc().roundSerial;
    sounds.calls.clear();
    Pc().OnResultButton("Restart");
    // The level drops to the cap of 100 while the reached level stays 150. The one attempt comes
    // from the first start, where level and reached level were both 150; the restart at 100 is
    // below the frontier and adds none.
    EXPECT_EQ(Record(0), (LevelRecord{100, 150, 1}));
    EXPECT_EQ(PlayerController::level, 100);
    EXPECT_EQ(PlayerController::targetScore, 30);
    EXPECT_EQ(Remaining(), "30");
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
    EXPECT_EQ(Pc().roundSerial, serial + 1);
    EXPECT_EQ(Mode().restarts, 2);
    EXPECT_FALSE(PanelOn(MainController::kResultPanel));
}

TEST_F(RoundStart, ARestartClosesAHelpStillOnScreen) {
    Boot();
    Pc().StartRound();
    // The help is opened while the round waits, so the restart itself has to close it.
    Pc().ShowHelpStep(0);
    Mode().modeName = "Test";
    Mode().helpVersion = 1.0f;
    Pc().OnResultButton("Restart");
    EXPECT_FALSE(Pc().helpShown);
    // The key ends in the mode's name and the value is its help version. The default of -1 makes a
    // missing entry fail the check.
    EXPECT_EQ(Settings::GetFloat("GamePackerHelpVersion_Test", -1.0f), 1.0f);
}

TEST_F(RoundStart, StartMusicByMusicMode) {
    struct Case {
        int soundState, musicMode;
        bool playing;
        std::vector<std::string> calls;
    };
    // Music starts only with soundState 0. Mode 1 leaves music that is already playing alone, mode
    // 2 replaces it even then, and mode 0 makes no calls.
    const Case cases[] = {
        {0, 1, false, {"stop", "play menu loop"}}, {0, 1, true, {}},  // the menu music plays on
        {0, 2, true, {"stop", "play level loop"}}, {0, 0, false, {}}, {-1, 2, false, {}}, {1, 2, false, {}},
    };
    Boot();
    for (const Case& c : cases) {
        sounds.soundState = c.soundState;
        sounds.musicMode = c.musicMode;
        sounds.playing = c.playing;
        sounds.calls.clear();
        Pc().PlayStartMusic();
        EXPECT_EQ(sounds.calls, c.calls) << c.soundState << " " << c.musicMode << " " << c.playing;
    }
}

TEST_F(RoundStart, FrontierAttemptsAreCountedAtTheFrontierOfALevelWithATarget) {
    struct Case {
        int level, reached, before, after;
    };
    // An attempt counts only if the level equals the reached one and has a target. Level 3 of 3
    // goes from 2 to 3, level 2 of 3 stays at 2, and level 209 stays at 4 because its target is 0.
    for (auto c : {Case{3, 3, 2, 3}, {2, 3, 2, 2}, {209, 209, 4, 4}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        SetRecord(0, c.level, c.reached, c.before);
        Boot();
        Pc().StartRound();
        EXPECT_EQ(PlayerController::frontierAttempts, c.after);
        Restart();  // what the disk holds
        EXPECT_EQ(Record(0), (LevelRecord{c.level, c.reached, c.after}));
        ResetClassWideState();
    }
}

TEST_F(RoundStart, WithoutWorldOrModeNoRoundStarts) {
    struct Case {
        const char* name;
        std::vector<Qarv::GamePackerWorld> worlds;
        const char* log;
    };
    const Case cases[] = {
        {"empty world list", {}, "missing world 0"},
        {"no game mode", {TestWorld(false, 0, kTestLevelWithoutMode)}, "missing world 0: no game mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        worlds = c.worlds;
        // Opened before Boot, so the message is caught whether booting or the start attempt logs
        // it.
        engine::log::ScopedLogCapture log;
        Boot();
        Pc().StartRound();
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::BeforeFirstRound);
        EXPECT_TRUE(PanelOn(MainController::kHomePanel));
        Restart();
        ResetClassWideState();
    }
}

TEST_F(RoundStart, ADueGiftIsShownFirstExceptInTwoPlayerPlay) {
    Settings::SetInt("playTimes", 9);
    Boot();
    Pc().giftCheckPlays = 5;
    int asked = 0;
    // Answers true on the first question only. The two-player start must not ask at all, which
    // leaves that single true for the later start.
    Qarv::RoundServices::giftDue = [&] { return ++asked == 1; };
    Pc().versusMode = 1;
    Pc().StartRound();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Mode().restarts, 1);
    // The two-player round is under way, so state and flag are put back by hand; otherwise the
    // next start would be refused for that reason instead of the gift.
    Mc().gameState = Qarv::RoundPhase::Ended;
    Mc().startReady = 1;
    Pc().versusMode = 0;
    Pc().StartRound();  // the gift answers once: this start gives way to it
    EXPECT_EQ(Mode().restarts, 1);
    // Nothing is re-armed here: a start that gave way to the gift must leave state and flag fit
    // for another try.
    Pc().StartRound();
    EXPECT_EQ(Mode().restarts, 2);
}

TEST_F(RoundStart, TheModeMayHoldRoundsBack) {
    Boot();
    // State and flag would allow this start, so the mode's own refusal is what keeps the count at
    // 0.
    Mode().holdRounds = true;
    Pc().StartRound();
    EXPECT_EQ(Mode().restarts, 0);
}

TEST_F(RoundStart, AModeThatClearsItsRootStartsWithAnEmptyContainer) {
    Boot();
    engine::CreateObject("Old", Pc().playerContainer.Get());
    engine::CreateObject("OldBlock", Pc().blockContainer.Get());
    Pc().StartRound();
    // Gives the removal of the old children a frame to take effect before they are counted.
    Frames(1);
    EXPECT_EQ(Pc().playerContainer->ChildCount(), 0);
    EXPECT_EQ(Pc().blockContainer->ChildCount(), 0);
}

TEST_F(RoundStart, AnArcadeRoundHasADifferentSeedEveryTime) {
    Settings::SetInt("World", 2);
    Boot();
    Pc().StartRound();
    // Taken as a copy, because the restart replaces the controller's text.
    std::string first = Pc().levelSeedText;
    EXPECT_EQ(first.size(), 12u);  // one digit, the point and ten decimals
    LoseRound();
    Seconds(2);
    Pc().OnResultButton("Restart");
    EXPECT_NE(Pc().levelSeedText, first);
}

TEST_F(RoundStart, ALevelSeedNamesWorldLevelAndPack) {
    Settings::SetInt("World", 1);
    SetRecord(1, 4, 6, 0);
    Boot();
    // The seed text is there after Boot, before any round starts. It uses the current level 4, not
    // the reached level 6.
    EXPECT_EQ(Pc().levelSeedText, "world: 1, level 4, packId " + GlobalGameHelper::digestSalt + " ");
    EXPECT_EQ(Pc().roundFilePath, (dir / "LevelWorld_1.txt").string());
}

}  // namespace

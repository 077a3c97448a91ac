/*
 * Checks how a round's score, the stored high score and the list of best scores per world move
 * together. The fixture starts a ScoreManager and installs recording handlers on its events, so
 * tests can compare whole sequences of notifications. Thresholds are fixed when a round begins, at
 * the start or by Reset, and later points are measured against them even after the stored values
 * have moved on. The world and the high scores live in Settings, which outlast the component, so
 * tests that loop over cases reset the engine and the game state first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateFixture.h"

using engine::Settings;

namespace {

class ScoreKeeping : public StateTest {
protected:
    // A started ScoreManager, configured before its start as a scene would.
    ScoreManager& StartScores(bool perWorldHighScore = false, bool perWorldBest = true) {
        auto& scores = engine::CreateObject("ScoreManager").AddComponent<ScoreManager>();
        // The switches must be set before the first frame runs, since the start reads them when it
        // picks its keys and shows its labels.
        scores.perWorldHighScore = perWorldHighScore;
        scores.perWorldBest = perWorldBest;
        // The handlers belong to a component on an object of its own, so a test can destroy the
        // listener and leave the manager running.
        listener = &engine::CreateObject("Listener").AddComponent<engine::Component>();
        ScoreManager::ScoreChanged.Install(*listener, [this](int s) { scoreCalls.push_back(s); });
        ScoreManager::HighScoreChanged.Install(*listener, [this](int s) { highCalls.push_back(s); });
        ScoreManager::ResetLabels.Install(*listener, [this](const std::string& high, const std::string& best) {
            labels.push_back(high + "/" + best);
        });
        // The start happens in this frame. The handlers are already in place, so the first score
        // of 0 and the first labels are recorded too.
        Frames(1);
        return scores;
    }
    void SetWorld(int world) { Settings::SetInt("World", world); }

    engine::Component* listener = nullptr;
    std::vector<int> scoreCalls, highCalls;
    std::vector<std::string> labels;
};

TEST_F(ScoreKeeping, AFirstStartShowsZeroesAndNotifiesZero) {
    auto& scores = StartScores();
    EXPECT_EQ(labels, (std::vector<std::string>{"000/000"}));
    EXPECT_EQ(scoreCalls, (std::vector<int>{0}));
    EXPECT_EQ(scores.GetHighScore(), 0);
    EXPECT_EQ(scores.GetLevelBest(), 0);
}

TEST_F(ScoreKeeping, ScoresFormatWithThreeDigitsAtLeast) {
    // The padding counts digits and not the sign, so -7 becomes "-007", while 1234 is already long
    // enough and stays as it is.
    for (auto [v, text] : {std::pair{7, "007"}, {0, "000"}, {1234, "1234"}, {-7, "-007"}})
        EXPECT_EQ(ScoreManager::FormatScore(v), text);
}

TEST_F(ScoreKeeping, ARoundBelowTheHighScoreWritesNothing) {
    Settings::SetInt("HIGHSCORE", 10);
    Settings::Save();
    auto& scores = StartScores();
    scores.AddScore(4);
    // 4 + 6 reaches exactly the stored 10, and equalling the high score does not count as passing
    // it.
    scores.AddScore(6);
    EXPECT_EQ(scoreCalls, (std::vector<int>{0, 4, 10}));
    EXPECT_TRUE(highCalls.empty());
    Settings::SetInt("HIGHSCORE", 99);  // an unsaved marker: a save by the score keeping would make it durable
    EXPECT_EQ(StoredInt("HIGHSCORE"), 10);
}

TEST_F(ScoreKeeping, PassingTheHighScoreStoresEveryNewMaximumAtOnce) {
    Settings::SetInt("HIGHSCORE", 3);
    auto& scores = StartScores();
    scores.AddScore(2);
    // The totals run 2, 4, 5 against a round-start value of 3. The first stays below it and
    // notifies nothing; 4 and 5 each pass it and are each reported.
    scores.AddScore(2);
    EXPECT_EQ(highCalls, (std::vector<int>{4}));
    scores.AddScore(1);
    EXPECT_EQ(highCalls, (std::vector<int>{4, 5}));
    EXPECT_EQ(StoredInt("HIGHSCORE"), 5);
    EXPECT_EQ(scores.GetHighScore(), 3) << "the round-start value stays for the whole round";
}

TEST_F(ScoreKeeping, HighScoreKeysFollowThePerWorldSwitch) {
    struct Case {
        bool perWorld;
        std::vector<int> worlds;
        std::vector<std::string> written, untouched;
    };
    for (const auto& c : {Case{false, {2, 5}, {"HIGHSCORE"}, {"HIGHSCORE_2", "HIGHSCORE_5"}},
                          Case{true, {2, 5}, {"HIGHSCORE_2", "HIGHSCORE_5"}, {"HIGHSCORE"}}}) {
        engine::Engine::Reset();
        ResetGameState();
        Settings::DeleteAll();
        // All three keys start at 1, so a key that was written ends above 1 and one that was left
        // alone still reads exactly 1.
        Settings::SetInt("HIGHSCORE", 1);
        Settings::SetInt("HIGHSCORE_2", 1);
        Settings::SetInt("HIGHSCORE_5", 1);
        auto& scores = StartScores(c.perWorld);
        int points = 10;
        for (int world : c.worlds) {
            SetWorld(world);
            // The new world takes effect for the high score key with the next round, so Reset
            // follows SetWorld before the key is checked.
            scores.Reset();
            EXPECT_EQ(scores.highScoreKey, c.perWorld ? "HIGHSCORE_" + std::to_string(world) : "HIGHSCORE");
            // Points grow from 10 to 11, so with the shared key the second world still beats the
            // record the first one has just set.
            scores.AddScore(points++);
        }
        for (const auto& key : c.written) EXPECT_GT(Settings::GetInt(key), 1) << key;
        for (const auto& key : c.untouched) EXPECT_EQ(Settings::GetInt(key), 1) << key;
    }
}

// The size is the smaller of the stored and the game's highest index, plus one, but at least 20.
// So 25 and 30 give 26, 25 and 2 give 20, and 2000000000 and 40 give 41. Taking the smaller first
// keeps a huge stored value from asking for a huge list, or INT_MAX + 1 from overflowing.
TEST_F(ScoreKeeping, TheBestListGrowsToTheWorldsTheGameHas) {
    struct Case {
        int worldMax, gameWorlds;  // stored "WorldMax", the game's highest world index
        std::size_t expected;
    };
    for (auto c :
         {Case{25, 30, 26}, Case{10, 30, 20}, Case{25, 2, 20}, Case{2000000000, 40, 41}, Case{INT_MAX, 0, 20}}) {
        engine::Engine::Reset();
        ResetGameState();
        Settings::SetInt("WorldMax", c.worldMax);
        GlobalGameHelper::highestWorldIndex = c.gameWorlds;
        auto& scores = StartScores();
        EXPECT_EQ(scores.bests.size(), c.expected) << c.worldMax << " " << c.gameWorlds;
    }
}

TEST_F(ScoreKeeping, TheWorldBestMovesOnlyPastItsRoundStartValue) {
    SetWorld(3);
    auto& scores = StartScores();
    scores.AddScore(5);
    EXPECT_EQ(scores.bests[3], 5);
    scores.Reset();
    EXPECT_EQ(scores.GetLevelBest(), 5);
    // The second round starts with a threshold of 5, so a total of 5 changes nothing and the next
    // point, making 6, moves the entry.
    scores.AddScore(5);
    EXPECT_EQ(scores.bests[3], 5);
    scores.AddScore(1);
    EXPECT_EQ(scores.bests[3], 6);
    EXPECT_EQ(scores.GetLevelBest(), 5) << "the round-start value stays for the whole round";
    scores.perWorldBest = false;
    scores.Reset();
    // The points so far went to entry 3, so entry 0 still holds 0.
    EXPECT_EQ(scores.GetLevelBest(), 0) << "one shared entry, index 0";
}

// The entry a raise writes is the one of the world current when the points come, not the one the round started
// in; the threshold stays the round-start world's.
TEST_F(ScoreKeeping, AScoreIsWrittenToTheWorldCurrentWhenItCounts) {
    struct Case {
        int startWorld, laterWorld;
        std::size_t written;
    };
    // The world is wrapped into the 20 entries: 23 lands on 3 and -1 on 19.
    for (auto c : {Case{3, 3, 3}, {3, 5, 5}, {3, 23, 3}, {0, 19, 19}, {4, -1, 19}}) {
        engine::Engine::Reset();
        ResetGameState();
        SetWorld(c.startWorld);
        auto& scores = StartScores();
        // Only the round-start threshold (0) counts: even a higher entry is overwritten.
        scores.bests[static_cast<std::size_t>(c.laterWorld < 0 ? 19 : c.laterWorld % 20)] = 100;
        // No Reset follows, so the round goes on with the threshold it took from the starting
        // world.
        SetWorld(c.laterWorld);
        scores.AddScore(7);
        for (std::size_t i = 0; i < scores.bests.size(); ++i)
            EXPECT_EQ(scores.bests[i], i == c.written ? 7 : 0)
                << c.startWorld << " then " << c.laterWorld << ", entry " << i;
    }
}

TEST_F(ScoreKeeping, NegativeWorldsIndexInsideTheList) {
    SetWorld(-3);
    auto& scores = StartScores();
    scores.AddScore(8);
    // A plain remainder of -3 by 20 would be -3, outside the list; it is wrapped to 17 instead.
    EXPECT_EQ(scores.bests[17], 8);
    EXPECT_EQ(ScoreManager::Instance->bests.size(), 20u);
}

TEST_F(ScoreKeeping, AHandlerNeverOutlivesItsInstaller) {
    auto& scores = StartScores();
    scores.AddScore(1);
    engine::Destroy(&listener->gameObject());
    // Destroying the object takes effect by the end of a frame, so one has to pass before the
    // handler is expected to be gone.
    Frames(1);
    EXPECT_FALSE(ScoreManager::ScoreChanged.IsSet());
    scores.AddScore(1);
    scores.Reset();
    // The later AddScore and Reset add nothing to either list: the handler is skipped once its
    // owner is gone.
    EXPECT_EQ(scoreCalls, (std::vector<int>{0, 1}));
    EXPECT_EQ(highCalls, (std::vector<int>{1}));
}

TEST_F(ScoreKeeping, InstallingReplacesTheHandler) {
    auto& scores = StartScores();
    auto& mode = engine::CreateObject("Mode").AddComponent<engine::Component>();
    std::vector<int> modeCalls;
    ScoreManager::ScoreChanged.Install(mode, [&](int s) { modeCalls.push_back(s); });
    scores.AddScore(3);
    // The first handler keeps only the 0 from the start. There is one place per event, so the
    // points reach the new handler alone.
    EXPECT_EQ(scoreCalls, (std::vector<int>{0}));
    EXPECT_EQ(modeCalls, (std::vector<int>{3}));
}

TEST_F(ScoreKeeping, TheScoreSaturatesInsteadOfWrapping) {
    auto& scores = StartScores();
    scores.AddScore(INT_MAX);
    // Signed overflow is undefined in C++, so the sum has to be limited before it is formed and
    // not corrected afterwards.
    scores.AddScore(5);
    EXPECT_EQ(scores.GetScore(), INT_MAX);
}

}  // namespace

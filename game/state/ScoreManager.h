#pragma once
// The score of the round in progress, the stored high score, and a best score per world for this run of the
// game. The round controller resets it when a round starts; the game modes add points; the round end and the
// result panel read the score, the high score and the world's best as they stood at the round's start.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Callback.h"
#include "game/state/HandlerSlot.h"

class ScoreManager;

struct ScoreManagerStatics {
    engine::Ref<ScoreManager> Instance;
    // Called with the new score after every change, and with 0 by Reset.
    HandlerSlot<int> ScoreChanged;
    // Called with the new high score when the score passes it.
    HandlerSlot<int> HighScoreChanged;
    // Called by Reset with the round-start high score and world best, formatted for the in-level labels.
    HandlerSlot<const std::string&, const std::string&> ResetLabels;
    // The round controller's current world and highest world index; until it installs its own, both are read from
    // the stored "World" and "WorldMax".
    Callback<int()> currentWorldSource;
    Callback<int()> highestWorldSource;

    bool operator==(const ScoreManagerStatics&) const = default;
};

class ScoreManager : public engine::Component {
    static inline ScoreManagerStatics statics_;

public:
    static constexpr const char* kHighScoreKey = "HIGHSCORE";
    static constexpr const char* kWorldHighScorePrefix = "HIGHSCORE_";
    static constexpr int kInitialBests = 20;

    static inline engine::Ref<ScoreManager>& Instance = statics_.Instance;
    static inline HandlerSlot<int>& ScoreChanged = statics_.ScoreChanged;
    static inline HandlerSlot<int>& HighScoreChanged = statics_.HighScoreChanged;
    static inline HandlerSlot<const std::string&, const std::string&>& ResetLabels = statics_.ResetLabels;
    static inline std::function<int()>& currentWorldSource = statics_.currentWorldSource;
    static inline std::function<int()>& highestWorldSource = statics_.highestWorldSource;

    static void ResetStatics() { statics_ = ScoreManagerStatics{}; }
    // The class-wide state as one value, to compare with a fresh ScoreManagerStatics.
    static const ScoreManagerStatics& Statics() { return statics_; }

    // Set in the scene: true keeps the high score per world under "HIGHSCORE_" and the world number.
    bool perWorldHighScore = false;
    // True keeps the run's best scores one per world; false, one shared entry.
    bool perWorldBest = true;
    int score = 0;
    int highScore = 0;
    int startHighScore = 0;
    int bestThreshold = 0;
    std::vector<int> bests = std::vector<int>(kInitialBests, 0);  // never stored
    int startBest = 0;
    std::string highScoreKey = kHighScoreKey;

    void Awake() override;
    void Start() override;
    void Update() override;

    void AddScore(int points);
    int GetScore() const { return score; }
    // The high score as it stood at the last Reset.
    int GetHighScore() const { return startHighScore; }
    // The current world's best of this run as it stood at the last Reset.
    int GetLevelBest() const { return startBest; }
    // Starts a new round's score.
    void Reset();

    // "{0:D3}": at least three digits, zero-padded.
    static std::string FormatScore(int value);

private:
    static int CurrentWorld();
    static int HighestWorldIndex();
    std::size_t BestIndex() const;
};

/*
 * Keeps the round's score and raises the high score and the per-world bests as points come in.
 * Reset opens a round: it picks the settings key, sizes the bests and takes the snapshots that
 * GetHighScore and GetLevelBest return, which AddScore leaves alone. High scores go to the
 * settings, while bests live only in the object.
 */
#include "game/state/ScoreManager.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "engine/store/Settings.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/KeepFirstInstance.h"

using engine::Settings;

int ScoreManager::CurrentWorld() { return currentWorldSource ? currentWorldSource() : Settings::GetInt("World", 0); }

int ScoreManager::HighestWorldIndex() {
    return highestWorldSource ? highestWorldSource() : Settings::GetInt("WorldMax", 0);
}

std::string ScoreManager::FormatScore(int value) {
    // Negative values keep their sign in front of the padded digits, as "{0:D3}" prints them.
    if (value < 0) return fmt::format("-{:03d}", -static_cast<long long>(value));
    return fmt::format("{:03d}", value);
}

void ScoreManager::Awake() { ClaimFirstInstance(Instance, *this); }

void ScoreManager::Start() {
    bestThreshold = 0;
    Reset();
}

void ScoreManager::Update() { ReclaimEmptyInstance(Instance, *this); }

std::size_t ScoreManager::BestIndex() const {
    if (!perWorldBest) return 0;
    // The size is made signed so that a negative world keeps a negative remainder: world -1 with
    // 20 entries gives -1, then 19.
    auto n = static_cast<long long>(bests.size());
    long long index = CurrentWorld() % n;
    // A negative world still lands inside the list.
    if (index < 0) index += n;
    return static_cast<std::size_t>(index);
}

void ScoreManager::Reset() {
    score = 0;
    if (perWorldHighScore) highScoreKey = kWorldHighScorePrefix + std::to_string(CurrentWorld());
    if (perWorldHighScore || perWorldBest) {
        // One entry per world the game has, at most: the stored "WorldMax" alone could ask for any size.
        long long wanted = static_cast<long long>(HighestWorldIndex()) + 1;
        // With a highest world of 50 and a highestWorldIndex of 29, wanted drops from 51 to 30.
        long long worlds = static_cast<long long>(std::max(GlobalGameHelper::highestWorldIndex, 0)) + 1;
        wanted = std::min(wanted, worlds);
        // The list only grows here, so bests from earlier rounds survive.
        if (wanted > static_cast<long long>(bests.size())) bests.resize(static_cast<std::size_t>(wanted), 0);
    }
    highScore = Settings::GetInt(highScoreKey, 0);
    startHighScore = highScore;
    bestThreshold = startBest = bests[BestIndex()];
    ResetLabels(FormatScore(startHighScore), FormatScore(startBest));
    ScoreChanged(0);
}

void ScoreManager::AddScore(int points) {
    // The sum is taken in 64 bits so that it stops at the int limits instead of overflowing.
    long long sum = static_cast<long long>(score) + points;
    score = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    ScoreChanged(score);
    if (score > highScore) {
        highScore = score;
        Settings::SetInt(highScoreKey, highScore);
        Settings::Save();
        HighScoreChanged(highScore);
    }
    if (score > bestThreshold) bests[BestIndex()] = score;
}

#pragma once
// The world and level choice. For now the class-wide selection that the buttons of "LevelScene" write and the
// round reads, and the world-unlock credits that every finished round adds (kept by WorldUnlockCredits, which
// the round reaches itself). Class-wide state sits in LevelSceneControllerStatics; ResetStatics puts it back to
// its initial values.
#include "game/state/WorldUnlockCredits.h"

struct LevelSceneControllerStatics {
    int selectedWorld = 0;     // the world whose levels are listed and in which play starts
    int selectedLevel = 0;     // the selected world's record: current level,
    int maxLevelReached = 0;   // highest level reached
    int levelRecordCount = 0;  // and its third value

    bool operator==(const LevelSceneControllerStatics&) const = default;
};

class LevelSceneController {
    static inline LevelSceneControllerStatics statics_;

public:
    static constexpr const char* creditsKey = WorldUnlockCredits::kKey;

    static inline int& selectedWorld = statics_.selectedWorld;
    static inline int& selectedLevel = statics_.selectedLevel;
    static inline int& maxLevelReached = statics_.maxLevelReached;
    static inline int& levelRecordCount = statics_.levelRecordCount;
    static void ResetStatics() { statics_ = LevelSceneControllerStatics{}; }
    // The class-wide state as one value, to compare with a fresh LevelSceneControllerStatics.
    static const LevelSceneControllerStatics& Statics() { return statics_; }

    // Adds `amount` to the stored credit total and saves at once. Returns false (nothing waits on it).
    static bool AddWorldUnlockCredits(float amount) { return WorldUnlockCredits::Add(amount); }
};

#pragma once
// The world and level choice. For now only the world-unlock credits that every finished round adds.
class LevelSceneController {
public:
    static constexpr const char* creditsKey = "WorldUnlockCredits";

    // Adds `amount` to the stored credit total and saves at once. Returns false (nothing waits on it).
    static bool AddWorldUnlockCredits(float amount);
};

#pragma once
// Game-wide constants, prices and screen metrics, and the camera fitting. Class-wide values sit in
// GlobalGameHelperStatics; ResetStatics puts them back to their initial values.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Callback.h"
#include "game/state/CameraLens.h"

class GlobalGameHelper;

struct GlobalGameHelperStatics {
    engine::Ref<GlobalGameHelper> Instance;
    std::string productCode = "r58.";  // stem of the games-service identifiers
    int levelCap = 100;                // level count of a world whose own count is 0; the highest level offered
    int highestWorldIndex = 2;         // set by the round controller from the world list
    int stickCount = 30;               // number of playable characters
    // Salts the progress digest and identifies the level pack in every level seed. Fixed from class set-up, so
    // the start-up check can never run with another (or an empty) salt; changing it would make every player's
    // progress fail its check and change every level.
    std::string digestSalt = "tvk-pack-5e81c2d7";
    float screenHeight = 0, screenWidth = 0;
    float halfScreenHeight = 0, halfScreenWidth = 0;
    float referenceWidth = 1024, halfReferenceWidth = 512;
    float referenceHeight = 0, halfReferenceHeight = 0;
    float pixelToReference = 1;
    int themeIndex = 0;  // current index into themeColors
    int busyFrames = 0;  // frame countdown that holds off input after buttons and round starts
    int roundEndLevelFloor = 0;
    // Finds the main camera; empty (or answering nullptr) while no camera is there.
    Callback<CameraLens*()> mainCameraLens;
    // The level count of a world, from the scene's world list; empty while no list is there (levelCap then).
    Callback<int(int world)> worldLevelCount;

    bool operator==(const GlobalGameHelperStatics&) const = default;
};

class GlobalGameHelper : public engine::Component {
    static inline GlobalGameHelperStatics statics_;

public:
    static inline engine::Ref<GlobalGameHelper>& Instance = statics_.Instance;
    static inline std::string& productCode = statics_.productCode;
    static inline int& levelCap = statics_.levelCap;
    static inline int& highestWorldIndex = statics_.highestWorldIndex;
    static inline int& stickCount = statics_.stickCount;
    static inline std::string& digestSalt = statics_.digestSalt;
    static inline float& screenHeight = statics_.screenHeight;
    static inline float& screenWidth = statics_.screenWidth;
    static inline float& halfScreenHeight = statics_.halfScreenHeight;
    static inline float& halfScreenWidth = statics_.halfScreenWidth;
    static inline float& referenceWidth = statics_.referenceWidth;
    static inline float& halfReferenceWidth = statics_.halfReferenceWidth;
    static inline float& referenceHeight = statics_.referenceHeight;
    static inline float& halfReferenceHeight = statics_.halfReferenceHeight;
    static inline float& pixelToReference = statics_.pixelToReference;
    static inline int& themeIndex = statics_.themeIndex;
    static inline int& busyFrames = statics_.busyFrames;
    static inline int& roundEndLevelFloor = statics_.roundEndLevelFloor;
    static inline std::function<CameraLens*()>& mainCameraLens = statics_.mainCameraLens;
    static inline std::function<int(int)>& worldLevelCount = statics_.worldLevelCount;

    static void ResetStatics() { statics_ = GlobalGameHelperStatics{}; }
    // The class-wide state as one value, to compare with a fresh GlobalGameHelperStatics.
    static const GlobalGameHelperStatics& Statics() { return statics_; }

    // Theme colours of the in-level screen (RGBA), set in the scene.
    std::vector<glm::vec4> themeColors;

    void Awake() override;
    // Takes the screen metrics from the main camera (the screen size while there is none).
    void Start() override;
    void Update() override;

    // min(100, floor(n x 10 x (2K - n) / K + 20)) with K = stickCount, in single precision: 20 for n = 0.
    static int StickPrice(int n);
    // 10 for n = 0, else 100.
    static int HelpPrice(int n) { return n == 0 ? 10 : 100; }

    // --- the cloud copy of the progress (through GlobalMarketHelper's store) ---
    static constexpr const char* kCloudSticksKey = "StickUnlocked";
    static constexpr const char* kCloudWorldMaxKey = "WorldMax";
    static constexpr const char* kCloudLevelsKey = "WorldLevelData";
    static constexpr const char* kTotalLevelKey = "TotalLevel";
    // Takes the cloud's sticks, highest world and highest levels into the local progress (a record is only ever
    // raised) and counts "TotalLevel" again over the worlds the world list shows. Cloud values are outside
    // input: a value that is not a whole number, a stick the game does not have, a world or level beyond the
    // game's is skipped with a log line.
    static void MergeCloudProgress();
    // Sends one piece to the cloud: 0 the unlocked sticks, 1 the highest world, 2 the levels (after a merge).
    static void PushCloudProgress(int kind);
    // The worlds the world list can show: 0 to min("WorldMax" + 1, highestWorldIndex).
    static int LastShownWorld();
    // The level count of `world` (levelCap without a world list).
    static int WorldLevelCount(int world);
    // Widens the camera on screens narrower than 3:4, up to `tallSize` (or size x 1.624 when tallSize is -1) at
    // the aspect of the tallest phones. Mode 1 works on the field of view, others on the orthographic size; a
    // size below 0.001 means the camera's own. Returns the size; on a screen of 3:4 or narrower it is also set on
    // the camera, every call, whether or not it differs from the camera's; wider screens leave the camera alone.
    static float FitCameraToAspect(float size, float tallSize, int mode);
    // Mode 1 places the main camera at (0, 12, 12) turned to (30, 180, 0) degrees; other modes do nothing.
    static void SetupMainCamera(int mode);
    // The store page link: entry 1 of the configured links on the Android side, entry 0 elsewhere; the empty
    // text when the entry is not configured.
    static std::string GetStoreUrl(int ignored = 0);
    // The game's name in the current game language, else the default name.
    static std::string GetLocalizedGameName();
    static int GetVideoRewardCoins();

private:
    static CameraLens* MainCamera();
};

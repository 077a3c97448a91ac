#pragma once
// The games service as the rest of the game sees it: sign-in when the component starts, leaderboard scores,
// achievement progress, the leaderboard screen, and the small cloud store the progress merge reads and writes.
// The mode is chosen once, at the first start, by the platform: 0 no games service (the development tools and
// any other platform, the desktop among them), 1 the Android side (PlayServicesSocial), 2 the Apple side
// (DefaultSocial). Reports go through the wrapper of the mode, which drops them while nobody is signed in.
//
// Identifiers: leaderboard (achievement) `index` is entry `index` of leaderboardIds (achievementIds) when there is
// one, else the product code, "l." ("a.") and the index; the Apple side always uses the generated form.
//
// Class-wide state sits in GlobalMarketHelperStatics; ResetStatics puts it back to its initial values.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GlobalMarketHelper;

struct GlobalMarketHelperStatics {
    int mode = 0;
    bool modeChosen = false;
    engine::Ref<GlobalMarketHelper> Instance;  // the one that woke last; empty once it is gone

    bool operator==(const GlobalMarketHelperStatics&) const = default;
};

// One achievement as a load of them reports it.
struct GamesAchievement {
    std::string id;
    double percentCompleted = 0;
    bool completed = false;
    std::string lastReportedDate;
};

class GlobalMarketHelper : public engine::Component {
    static inline GlobalMarketHelperStatics statics_;

public:
    static constexpr int kNoService = 0, kAndroidSide = 1, kAppleSide = 2;
    static constexpr const char* kNoServiceMessage = "^no_games_service";
    static constexpr const char* kLeaderboardTitle = "^leaderboard";

    static inline int& mode = statics_.mode;
    static inline engine::Ref<GlobalMarketHelper>& Instance = statics_.Instance;
    static void ResetStatics() { statics_ = GlobalMarketHelperStatics{}; }
    // The class-wide state as one value, to compare with a fresh GlobalMarketHelperStatics.
    static const GlobalMarketHelperStatics& Statics() { return statics_; }

    // --- set in the scene ---
    std::vector<std::string> leaderboardIds;
    std::vector<std::string> achievementIds;

    void Awake() override;
    // The first start of any instance chooses the mode and signs in.
    void Start() override;

    static std::string LeaderboardId(int index);
    static std::string AchievementId(int index);
    // The generated form: the product code, `kind` ("l." or "a.") and the index.
    static std::string GeneratedId(const char* kind, int index);

    static void ReportScore(int index, int score);
    // The games service's leaderboard screen. Without a games service the message window says that leaderboards
    // need one, so the button is never silent.
    static void ShowLeaderboards();
    static bool IsSignedIn();
    static void ReportProgress(int index, float percent);
    static void UnlockAchievement(int index) { ReportProgress(index, 100.0f); }
    // Only the Apple side has a store; everywhere else it answers empty and keeps nothing.
    static std::string CloudGet(const std::string& key);
    static void CloudSet(const std::string& key, const std::string& value);
    static void LogAchievements(const std::vector<GamesAchievement>& achievements);
};

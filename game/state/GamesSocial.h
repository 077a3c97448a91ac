#pragma once
// The two thin wrappers over the platform's games service that GlobalMarketHelper picks by platform. Each keeps
// its own signed-in flag, which goes true once, on a sign-in that succeeds, and sends nothing while it is false.
// PlayServicesSocial (the Android side) first checks that the vendor's services are on the device and names its
// leaderboards by the façade's tables; DefaultSocial (the Apple side) uses the platform's own service, always
// the generated identifiers, and the platform's cloud store.
#include <string>
#include <vector>

struct GamesAchievement;

struct PlayServicesSocialStatics {
    bool signedIn = false;

    bool operator==(const PlayServicesSocialStatics&) const = default;
};

struct DefaultSocialStatics {
    bool signedIn = false;

    bool operator==(const DefaultSocialStatics&) const = default;
};

class PlayServicesSocial {
    static inline PlayServicesSocialStatics statics_;

public:
    static inline bool& signedIn = statics_.signedIn;
    static void ResetStatics() { statics_ = PlayServicesSocialStatics{}; }
    static const PlayServicesSocialStatics& Statics() { return statics_; }

    // Without the vendor's services nothing happens: nobody is ever signed in and every report is dropped.
    static void SignIn();
    static void ReportScore(int index, int score);
    static void ReportProgress(int index, float percent);
    static void LogAchievements(const std::vector<GamesAchievement>& achievements);
};

class DefaultSocial {
    static inline DefaultSocialStatics statics_;

public:
    static inline bool& signedIn = statics_.signedIn;
    static void ResetStatics() { statics_ = DefaultSocialStatics{}; }
    static const DefaultSocialStatics& Statics() { return statics_; }

    static void SignIn();
    static void ReportScore(int index, int score);
    static void ReportProgress(int index, float percent);
    static void LogAchievements(const std::vector<GamesAchievement>& achievements);
    static std::string CloudGet(const std::string& key);
    static void CloudSet(const std::string& key, const std::string& value);
};

/*
 * Signs the player in to the platform's games service and passes scores, achievement progress and
 * cloud values on to it. One routine signs in for both wrappers and sets the flag it is handed.
 * Score and progress reports read that flag, so a report made before the sign-in has finished is
 * dropped, not queued. The cloud calls and the achievement log do not look at the flag.
 */
#include "game/state/GamesSocial.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/GamesService.h"
#include "game/state/GlobalMarketHelper.h"

namespace {

// Signed in at once when the local user already is; otherwise when the authentication succeeds. A failure
// leaves the flag false and is not retried.
void SignInto(bool& signedIn) {
    auto& games = engine::platform::Games();
    if (games.IsAuthenticated()) {
        signedIn = true;
        return;
    }
    // The callback holds a reference to the flag and may run after this function has returned.
    // Both callers pass a class-wide flag, which is still there then; a local variable would not
    // be.
    games.Authenticate([&signedIn](bool success) {
        if (success) signedIn = true;
        engine::log::Info("games service sign-in {}", success ? "succeeded" : "failed");
    });
}

}  // namespace

void PlayServicesSocial::SignIn() {
    if (!engine::platform::Games().IsAvailable()) {
        engine::log::Info("games service: the vendor's services are not on this device; scores stay here");
        return;
    }
    SignInto(signedIn);
}

void PlayServicesSocial::ReportScore(int index, int score) {
    if (signedIn) engine::platform::Games().ReportScore(GlobalMarketHelper::LeaderboardId(index), std::int64_t{score});
}

void PlayServicesSocial::ReportProgress(int index, float percent) {
    if (signedIn) engine::platform::Games().ReportProgress(GlobalMarketHelper::AchievementId(index), percent);
}

void PlayServicesSocial::LogAchievements(const std::vector<GamesAchievement>& achievements) {
    GlobalMarketHelper::LogAchievements(achievements);
}

void DefaultSocial::SignIn() { SignInto(signedIn); }

void DefaultSocial::ReportScore(int index, int score) {
    // The prefixes "l." here and "a." in ReportProgress keep a leaderboard and an achievement with
    // the same index apart.
    if (signedIn)
        engine::platform::Games().ReportScore(GlobalMarketHelper::GeneratedId("l.", index), std::int64_t{score});
}

void DefaultSocial::ReportProgress(int index, float percent) {
    if (signedIn) engine::platform::Games().ReportProgress(GlobalMarketHelper::GeneratedId("a.", index), percent);
}

void DefaultSocial::LogAchievements(const std::vector<GamesAchievement>& achievements) {
    GlobalMarketHelper::LogAchievements(achievements);
}

std::string DefaultSocial::CloudGet(const std::string& key) { return engine::platform::Games().CloudGet(key); }

void DefaultSocial::CloudSet(const std::string& key, const std::string& value) {
    engine::platform::Games().CloudSet(key, value);
}

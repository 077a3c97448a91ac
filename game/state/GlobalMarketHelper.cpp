/*
 * Passes scores, achievement progress and cloud values to one of two platform wrappers, according
 * to a class-wide mode. Start chooses that mode once and signs in; until then it is 0, so reports
 * are dropped and cloud reads come back empty. The static calls work without a living component,
 * which supplies only the identifier tables. The leaderboard screen bypasses the mode and asks the
 * engine's games service directly.
 */
#include "game/state/GlobalMarketHelper.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/PlatformProfile.h"
#include "game/state/GamesSocial.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"

namespace {

// An index outside the table, negative ones included, falls back to the generated form. With two
// leaderboard entries, index 1 gives the second and index 2 gives the product code followed by
// "l.2".
std::string IdFrom(const std::vector<std::string>& table, const char* kind, int index) {
    if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<std::size_t>(index)];
    return GlobalMarketHelper::GeneratedId(kind, index);
}

}  // namespace

// A later component simply takes over and its tables are used from then on; the mode stays as
// chosen.
void GlobalMarketHelper::Awake() { Instance = this; }

void GlobalMarketHelper::Start() {
    // Components arriving with later scenes stop here, so sign-in is not repeated. ResetStatics
    // clears the flag, and the next Start chooses again.
    if (statics_.modeChosen) return;
    statics_.modeChosen = true;
    using engine::platform::Platform;
    const Platform platform = engine::platform::PlatformProfile::Current();
    if (platform == Platform::Editor) {
        mode = kNoService;
    } else if (platform == Platform::PhoneA) {
        PlayServicesSocial::SignIn();
        mode = kAndroidSide;
    } else if (GlobalHelper::IsApplePlatform()) {
        DefaultSocial::SignIn();
        mode = kAppleSide;
    } else {
        mode = kNoService;
    }
    engine::log::Info("games service mode {}", mode);
}

std::string GlobalMarketHelper::GeneratedId(const char* kind, int index) {
    return GlobalGameHelper::productCode + kind + std::to_string(index);
}

// With no component alive there is no table to consult, so the generated form is the answer.
std::string GlobalMarketHelper::LeaderboardId(int index) {
    GlobalMarketHelper* helper = Instance.Get();
    return helper ? IdFrom(helper->leaderboardIds, "l.", index) : GeneratedId("l.", index);
}

std::string GlobalMarketHelper::AchievementId(int index) {
    GlobalMarketHelper* helper = Instance.Get();
    return helper ? IdFrom(helper->achievementIds, "a.", index) : GeneratedId("a.", index);
}

// Without a games service neither branch runs and the score is dropped silently.
void GlobalMarketHelper::ReportScore(int index, int score) {
    if (mode == kAndroidSide)
        PlayServicesSocial::ReportScore(index, score);
    else if (mode == kAppleSide)
        DefaultSocial::ReportScore(index, score);
}

void GlobalMarketHelper::ShowLeaderboards() {
    auto& games = engine::platform::Games();
    if (!games.IsAvailable()) {
        engine::log::Info("leaderboards need a games service; this platform has none");
        GlobalHelper::ShowMessageWindow(kNoServiceMessage, std::string(kLeaderboardTitle), std::nullopt, 0);
        return;
    }
    engine::log::Info("leaderboards asked for");
    games.ShowLeaderboards();
}

// With no wrapper chosen the engine's service answers, so true here does not mean that a report
// will be sent.
bool GlobalMarketHelper::IsSignedIn() {
    if (mode == kAndroidSide) return PlayServicesSocial::signedIn;
    if (mode == kAppleSide) return DefaultSocial::signedIn;
    return engine::platform::Games().IsAuthenticated();
}

// Sign-in is checked here before the wrapper is called, whereas ReportScore leaves that to the
// wrapper.
void GlobalMarketHelper::ReportProgress(int index, float percent) {
    if (!IsSignedIn()) return;
    if (mode == kAndroidSide)
        PlayServicesSocial::ReportProgress(index, percent);
    else if (mode == kAppleSide)
        DefaultSocial::ReportProgress(index, percent);
}

// An empty answer may simply mean that this platform has no store.
std::string GlobalMarketHelper::CloudGet(const std::string& key) {
    return mode == kAppleSide ? DefaultSocial::CloudGet(key) : std::string();
}

void GlobalMarketHelper::CloudSet(const std::string& key, const std::string& value) {
    if (mode == kAppleSide) DefaultSocial::CloudSet(key, value);
}

// The whole list goes out as one log entry, one tabbed line per achievement.
void GlobalMarketHelper::LogAchievements(const std::vector<GamesAchievement>& achievements) {
    if (achievements.empty()) {
        engine::log::Info("No achievements returned");
        return;
    }
    engine::log::Info("Got {} achievement instances", achievements.size());
    std::string list = "My achievements:\n";
    for (const auto& a : achievements)
        list += fmt::format("\t{} {} {} {}\n", a.id, a.percentCompleted, a.completed, a.lastReportedDate);
    engine::log::Info("{}", list);
}

// The games service façade: the mode each platform gets and its sign-in, the identifier rule, the signed-in gate
// on reports, the leaderboard screen, the cloud store by mode and the achievement log.
#include "StateFixture.h"
#include "engine/core/Log.h"
#include "game/state/GamesSocial.h"
#include "game/state/GlobalMarketHelper.h"
#include "game/state/RecordingGames.h"

namespace {

using engine::platform::Platform;
using engine::platform::PlatformProfile;

// Registers a recording service that counts sign-ins and keeps what is sent. The mode, the
// signed-in flags and the instance are class-wide, so tests that go through several platforms
// reset them between rounds.
class GamesServiceTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::platform::SetGames(&games);
    }
    // Adds a further helper on every call without removing earlier ones. The tables must be filled
    // before the frame runs, and the platform must be set before the call, because the mode is
    // chosen as the helper comes up.
    GlobalMarketHelper& Helper(std::vector<std::string> boards = {}) {
        auto& helper = engine::CreateObject("GlobalMarketHelper").AddComponent<GlobalMarketHelper>();
        helper.leaderboardIds = std::move(boards);
        Frames(1);
        return helper;
    }
    RecordingGames games;
};

// Modes 0, 1 and 2 differ in how they sign in. Mode 0 takes over the service's state without
// asking. Mode 1 asks once if the service is available and nobody is signed in. Mode 2 asks even
// when the service reports itself unavailable, as the first PhoneB row shows.
TEST_F(GamesServiceTest, EachPlatformGetsItsModeAndSignsInOnce) {
    struct Case {
        Platform platform;
        bool available, authenticated, succeeds;
        int mode;
        bool signedIn;
        int authentications;
    };
    for (const Case& c :
         {Case{Platform::Desktop, true, true, true, 0, true, 0}, Case{Platform::Editor, true, false, true, 0, false, 0},
          Case{Platform::PhoneA, true, true, true, 1, true, 0}, Case{Platform::PhoneA, true, false, true, 1, true, 1},
          Case{Platform::PhoneA, true, false, false, 1, false, 1},
          Case{Platform::PhoneA, false, false, true, 1, false, 0},  // no vendor services
          Case{Platform::PhoneB, false, false, true, 2, true, 1},
          Case{Platform::DesktopB, true, true, true, 2, true, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // A mode once chosen sticks, so without this reset every row after the first would keep
        // the mode of the Desktop row.
        ResetClassWideState();
        PlatformProfile::Set(c.platform);
        // Assigned in place: the service registered in SetUp is this very object, so its address
        // must not change.
        games = RecordingGames{};
        games.available = c.available;
        games.authenticated = c.authenticated;
        games.authenticationSucceeds = c.succeeds;
        Helper();
        EXPECT_EQ(GlobalMarketHelper::mode, c.mode);
        EXPECT_EQ(GlobalMarketHelper::IsSignedIn(), c.signedIn);
        EXPECT_EQ(games.authentications, c.authentications);
        // Desktop would give mode 0, so a second choice would show up in the rows that expect 1 or
        // 2.
        PlatformProfile::Set(Platform::Desktop);
        Helper();  // a later copy chooses nothing again
        EXPECT_EQ(GlobalMarketHelper::mode, c.mode);
        EXPECT_EQ(games.authentications, c.authentications);
    }
}

TEST_F(GamesServiceTest, IdentifiersComeFromTheTablesOnTheAndroidSideOnly) {
    PlatformProfile::Set(Platform::PhoneA);
    Helper({"board.a", "board.b", "board.c"});
    // Index 2 is the last of the three table entries; index 5 lies past the end and falls back to
    // an identifier built from the number.
    for (int index : {2, 5}) GlobalMarketHelper::ReportScore(index, 7);
    GlobalMarketHelper::ReportProgress(1, 50.0f);
    // Unlocking is sent as progress of 100 percent.
    GlobalMarketHelper::UnlockAchievement(4);
    EXPECT_EQ(games.scores, (std::vector<std::pair<std::string, std::int64_t>>{{"board.c", 7}, {"r58.l.5", 7}}));
    EXPECT_EQ(games.progress, (std::vector<std::pair<std::string, double>>{{"r58.a.1", 50.0}, {"r58.a.4", 100.0}}));
    EXPECT_EQ(GlobalMarketHelper::LeaderboardId(-1), "r58.l.-1") << "no table entry below 0";

    ResetClassWideState();
    games = RecordingGames{};
    PlatformProfile::Set(Platform::PhoneB);
    // The same table is passed again, yet index 2 must now give the built identifier and not
    // "board.c".
    Helper({"board.a", "board.b", "board.c"});
    GlobalMarketHelper::ReportScore(2, -3);
    GlobalMarketHelper::ReportScore(5, 2147483647);
    EXPECT_EQ(games.scores,
              (std::vector<std::pair<std::string, std::int64_t>>{{"r58.l.2", -3}, {"r58.l.5", 2147483647}}));
}

TEST_F(GamesServiceTest, NothingIsSentWhileSignedOutOrWithoutAService) {
    struct Case {
        Platform platform;
        bool signedIn;
        std::size_t sent;
    };
    for (const Case& c :
         {Case{Platform::PhoneA, false, 0}, Case{Platform::PhoneA, true, 1}, Case{Platform::PhoneB, false, 0},
          Case{Platform::PhoneB, true, 1}, Case{Platform::Desktop, true, 0}, Case{Platform::Editor, true, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        ResetClassWideState();
        PlatformProfile::Set(c.platform);
        games = RecordingGames{};
        // Neither an existing session nor a successful sign-in may set the flags while the helper
        // starts; the row sets them by hand afterwards.
        games.authenticated = false;
        games.authenticationSucceeds = false;
        Helper();
        // Both flags are set because the mode decides which one counts. The Desktop and Editor
        // rows show that being signed in is not enough: with mode 0 nothing is sent.
        PlayServicesSocial::signedIn = DefaultSocial::signedIn = c.signedIn;
        games.authenticated = c.signedIn;
        // Capture begins after the helper has started, so that its start-up messages cannot break
        // the check for silence.
        engine::log::ScopedLogCapture log;
        GlobalMarketHelper::ReportScore(1, 10);
        GlobalMarketHelper::ReportProgress(1, 10.0f);
        EXPECT_EQ(games.scores.size(), c.sent);
        EXPECT_EQ(games.progress.size(), c.sent);
        EXPECT_TRUE(log.Lines().empty()) << "dropped silently";
    }
}

TEST_F(GamesServiceTest, TheLeaderboardScreenOrAMessageThatThereIsNone) {
    Helper();
    ASSERT_EQ(GlobalMarketHelper::mode, 0);
    GlobalMarketHelper::ShowLeaderboards();
    EXPECT_EQ(games.leaderboards, 1) << "without a mode the service is still asked";
    games.available = false;
    engine::log::ScopedLogCapture log;
    // Availability decides here, not the mode: the count stays at 1 because the second request
    // never reaches the service.
    GlobalMarketHelper::ShowLeaderboards();
    EXPECT_EQ(games.leaderboards, 1);
    EXPECT_TRUE(log.Contains("^no_games_service")) << "the message window says why";
}

TEST_F(GamesServiceTest, OnlyTheAppleSideHasACloudStore) {
    games.cloud["WorldMax"] = "3";
    for (Platform p : {Platform::Desktop, Platform::Editor, Platform::PhoneA, Platform::PhoneB}) {
        ResetClassWideState();
        PlatformProfile::Set(p);
        games.cloudSets.clear();
        Helper();
        bool apple = p == Platform::PhoneB;
        // The store holds "3" on every platform, so an empty answer proves that the mode blocked
        // the read and not that the entry was absent.
        EXPECT_EQ(GlobalMarketHelper::CloudGet("WorldMax"), apple ? "3" : "");
        GlobalMarketHelper::CloudSet("WorldMax", "4");
        EXPECT_EQ(games.cloudSets.size(), apple ? 1u : 0u);
    }
}

TEST_F(GamesServiceTest, AchievementsAreLoggedAsLoaded) {
    engine::log::ScopedLogCapture log;
    GlobalMarketHelper::LogAchievements({});
    EXPECT_TRUE(log.Contains("No achievements returned"));
    GlobalMarketHelper::LogAchievements({{"r58.a.1", 50, false, "2026-12-30"}, {"r58.a.2", 100, true, "2026-12-29"}});
    EXPECT_TRUE(log.Contains("Got 2 achievement instances"));
    EXPECT_TRUE(log.Contains("My achievements:\n\tr58.a.1 50 false 2026-12-30\n\tr58.a.2 100 true 2026-12-29\n"));
}

// Destroying the newest helper clears the instance; it does not hand it back to the first one,
// which is still in the scene. The identifier lookup must work without an instance and then
// returns the built form.
TEST_F(GamesServiceTest, TheInstanceIsTheLastOneAwakeAndGoesWithIt) {
    GlobalMarketHelper& first = Helper();
    GlobalMarketHelper& second = Helper({"own"});
    EXPECT_EQ(GlobalMarketHelper::Instance.Get(), &second);
    EXPECT_EQ(GlobalMarketHelper::LeaderboardId(0), "own");
    engine::Destroy(&second.gameObject());
    Frames(1);
    EXPECT_EQ(GlobalMarketHelper::Instance.Get(), nullptr);
    EXPECT_EQ(GlobalMarketHelper::LeaderboardId(0), "r58.l.0");
    (void)first;
}

}  // namespace

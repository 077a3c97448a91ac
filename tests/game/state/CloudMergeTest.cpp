// The merge of the cloud copy of the progress into the local one, and the three pushes, against the recording
// games service's store in memory (the Apple side, the one mode with a store).
#include "StateFixture.h"
#include "engine/core/Log.h"
#include "game/state/GamesSocial.h"
#include "game/state/GlobalMarketHelper.h"
#include "game/state/RecordingGames.h"

namespace {

using engine::Settings;

// Holds one games service in memory for the whole test, five worlds (0 to 4) and a signed-in
// player. Tests fill the cloud map and the local settings, run a merge or push, then read back
// both sides.
class CloudMergeTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::platform::SetGames(&games);
        GlobalMarketHelper::mode = GlobalMarketHelper::kAppleSide;
        DefaultSocial::signedIn = true;
        GlobalGameHelper::highestWorldIndex = 4;
        GlobalGameHelper::levelCap = 10;  // every world has 10 levels: a cloud level may be 1 to 11
    }
    void Local(const std::string& sticks, int worldMax, const std::vector<int>& highest) {
        Settings::SetString("StickUnlocked", sticks);
        Settings::SetInt("WorldMax", worldMax);
        // The third argument is the highest level, read back as element 1 of the record; the 1
        // before it is element 0, which a merge with an empty cloud must leave alone.
        for (std::size_t w = 0; w < highest.size(); ++w)
            ASSERT_TRUE(GlobalHelper::SaveLevelRecord(static_cast<int>(w), 1, highest[w], 2, 1));
        Settings::Save();
    }
    std::vector<int> Highest(int worlds) {
        std::vector<int> out;
        for (int w = 0; w < worlds; ++w) out.push_back(GlobalHelper::LoadLevelRecord(w)[1]);
        return out;
    }
    RecordingGames games;
};

TEST_F(CloudMergeTest, TheCloudRaisesWhatItIsAheadOnAndTheTotalCountsEveryShownWorld) {
    struct Case {
        const char* what;
        std::string sticks;
        int worldMax;
        std::vector<int> highest;  // worlds 0 to 4
        // Cloud levels are matched to worlds by position, so "4,,3," offers 4 to world 0, nothing
        // to world 1 and 3 to world 2.
        std::string cloudSticks, cloudWorldMax, cloudLevels;
        std::string sticksAfter;
        int worldMaxAfter;
        std::vector<int> highestAfter;
        // Sum of highest level minus one over worlds 0 to WorldMax + 1, ending at world 4. With
        // WorldMax 1 and levels 4, 6, 1 that is 3 + 5 + 0. The third case raises WorldMax to 2
        // first, so world 3 counts, while the cloud's 9 for world 4 is not taken over.
        int total;
    };
    const Case cases[] = {
        {"sticks appended, levels raised or kept",
         ",0,3,",
         1,
         {2, 6, 1, 1, 1},
         "0,5,",
         "",
         "4,1,",
         ",0,3,5,",
         1,
         {4, 6, 1, 1, 1},
         3 + 5 + 0},
        {"an empty part keeps its world and still counts",
         ",0,",
         2,
         {1, 2, 1, 3, 1},
         "",
         "",
         "4,,3,",
         ",0,",
         2,
         {4, 2, 3, 3, 1},
         3 + 1 + 2 + 2},
        {"a higher cloud world shows the next one too",
         ",0,",
         0,
         {1, 1, 1, 1, 1},
         "",
         "2",
         "2,2,2,5,9,",
         ",0,",
         2,
         {2, 2, 2, 5, 1},
         1 + 1 + 1 + 4},
        {"a first win in the next world is counted",
         ",0,",
         1,
         {3, 2, 2, 1, 1},
         "",
         "",
         "",
         ",0,",
         1,
         {3, 2, 2, 1, 1},
         2 + 1 + 1},
        {"hostile values are skipped",
         ",0,",
         1,
         {2, 2, 2, 1, 1},
         "7,x,-1,99,+2, 4,,",
         "999",
         " 5,1e3,12,0,3x,",
         ",0,7,2,",
         4,
         {2, 2, 2, 1, 1},
         1 + 1 + 1 + 0 + 0},
        {"a cloud world below zero is no world",
         ",0,",
         1,
         {1, 1, 1, 1, 1},
         "",
         "-3",
         "11,",
         ",0,",
         1,
         {11, 1, 1, 1, 1},
         10},
        {"a text where the highest world goes", ",0,", 1, {1, 1, 1, 1, 1}, "", "two", "", ",0,", 1, {1, 1, 1, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Records and the total from the previous case would otherwise survive, and since a merge
        // raises levels but keeps higher ones, they could hide a failure.
        Settings::DeleteAll();
        games.cloud = {
            {"StickUnlocked", c.cloudSticks}, {"WorldMax", c.cloudWorldMax}, {"WorldLevelData", c.cloudLevels}};
        Local(c.sticks, c.worldMax, c.highest);
        GlobalGameHelper::MergeCloudProgress();
        EXPECT_EQ(Settings::GetString("StickUnlocked"), c.sticksAfter);
        EXPECT_EQ(Settings::GetInt("WorldMax", 0), c.worldMaxAfter);
        EXPECT_EQ(Highest(5), c.highestAfter);
        // The default of -1 tells a total that was never written from a real total of 0, which the
        // last case expects.
        EXPECT_EQ(Settings::GetInt("TotalLevel", -1), c.total);
        EXPECT_TRUE(GlobalHelper::VerifyLevelData(0)) << "the batch leaves a digest that matches";
        EXPECT_TRUE(games.cloudSets.empty()) << "a merge writes nothing to the cloud";
    }
}

// One bad value per key. The unknown stick and level 0 are dropped, but a highest world above the
// limit is lowered to 4 and used, not ignored.
TEST_F(CloudMergeTest, HostileValuesAreSkippedWithALogLine) {
    games.cloud = {{"StickUnlocked", "x,"}, {"WorldMax", "9"}, {"WorldLevelData", "0,"}};
    Local(",0,", 0, {1});
    engine::log::ScopedLogCapture log;
    GlobalGameHelper::MergeCloudProgress();
    EXPECT_TRUE(log.Contains("'x' is no stick of the game"));
    EXPECT_TRUE(log.Contains("highest world 9 taken as 4"));
    EXPECT_TRUE(log.Contains("level '0' of world 0 is not one the world has"));
}

TEST_F(CloudMergeTest, AWorldsOwnLevelCountBoundsItsCloudLevel) {
    // The count of the world itself replaces the general cap of 10. World 0 has 3 levels, so its
    // cloud level may reach 4 and the 5 is refused; world 1 accepts 500, far above the usual 11.
    GlobalGameHelper::worldLevelCount = [](int world) { return world == 0 ? 3 : 987654321; };
    games.cloud = {{"WorldLevelData", "5,500,"}};
    Local(",0,", 1, {1, 1});
    GlobalGameHelper::MergeCloudProgress();
    EXPECT_EQ(Highest(2), (std::vector<int>{1, 500}));
}

TEST_F(CloudMergeTest, AnEmptyCloudChangesOnlyTheTotal) {
    GlobalMarketHelper::mode = GlobalMarketHelper::kNoService;  // the desktop: nothing in the cloud
    Local(",0,4,", 2, {3, 5, 2, 7, 9});
    // A stale total, to show that it is recomputed even when the cloud offers nothing: WorldMax 2
    // counts worlds 0 to 3, giving 13, and world 4's level 9 stays out.
    Settings::SetInt("TotalLevel", 42);
    GlobalGameHelper::MergeCloudProgress();
    EXPECT_EQ(Settings::GetString("StickUnlocked"), ",0,4,");
    EXPECT_EQ(Settings::GetInt("WorldMax", 0), 2);
    EXPECT_EQ(Highest(5), (std::vector<int>{3, 5, 2, 7, 9}));
    EXPECT_EQ(Settings::GetInt("TotalLevel", 0), 2 + 4 + 1 + 6) << "worlds 0 to WorldMax + 1";
    for (int w = 0; w < 5; ++w) EXPECT_EQ(GlobalHelper::LoadLevelRecord(w)[0], 1);
}

// Kind 0 sends the union of local and cloud sticks, kind 1 the highest world unless the cloud is
// already ahead, and kind 2 the levels of worlds 0 to WorldMax + 1. An unreadable cloud world does
// not block the push, and an unknown kind sends nothing.
TEST_F(CloudMergeTest, EachPushSendsItsPieceAsText) {
    Local(",0,3,", 2, {4, 2, 6, 1, 1});
    struct Case {
        int kind;
        std::map<std::string, std::string> cloud;
        std::vector<std::pair<std::string, std::string>> sent;
    };
    const Case cases[] = {
        {0, {{"StickUnlocked", "0,5,"}}, {{"StickUnlocked", ",0,3,5,"}}},
        {0, {}, {{"StickUnlocked", ",0,3,"}}},
        {1, {{"WorldMax", "1"}}, {{"WorldMax", "2"}}},
        {1, {}, {{"WorldMax", "2"}}},
        {1, {{"WorldMax", "3"}}, {}},
        {1, {{"WorldMax", "junk"}}, {{"WorldMax", "2"}}},
        {2, {{"WorldLevelData", "5,"}}, {{"WorldLevelData", "5,2,6,1,"}}},
        {7, {}, {}},
    };
    // The local progress is set once and shared by the rows. That is why the second row can show
    // that the cloud's stick 5, sent by the first, was not stored locally.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        games.cloud = c.cloud;
        games.cloudSets.clear();
        GlobalGameHelper::PushCloudProgress(c.kind);
        EXPECT_EQ(games.cloudSets, c.sent);
    }
    EXPECT_EQ(Settings::GetString("StickUnlocked"), ",0,3,") << "a push changes no local sticks";
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(0)[1], 5) << "the level push merges first";
}

}  // namespace

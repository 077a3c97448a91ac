/*
 * Checks how worlds are read, first on bare objects and then in a booted main scene. The booted
 * tests fill the fixture's worlds and loopWorlds and the stored settings first, since Boot is what
 * reads them. What comes out is compared in the controllers, the settings and the class-wide
 * values.
 */
#include "game/play/RoundFixture.h"

using engine::Settings;

namespace {

TEST(Worlds, MaximumLevelByTheWorldsCount) {
    struct Case {
        int maxLevel, expected;
    };
    // A positive maximum stands as it is, 0 counts as 100, and a negative one gives 987654321
    // however far below zero it lies.
    for (auto c : {Case{12, 12}, {0, 100}, {-1, 987654321}, {-50, 987654321}}) {
        Qarv::GamePackerWorld w;
        w.maxLevel = c.maxLevel;
        EXPECT_EQ(w.GetMaxLevel(), c.expected) << c.maxLevel;
    }
}

TEST(Worlds, ANameWithoutKeyShowsItsSuffixAlone) {
    Qarv::GamePackerWorld w;
    w.nameExt = " 7";
    EXPECT_EQ(w.GetDisplayName("^worldname_"), " 7");
}

class WorldList : public RoundTest {};

TEST_F(WorldList, NumbersBeyondTheListWrapOrFallBackToTheFirstWorld) {
    auto& config = engine::CreateObject("WorldList").AddComponent<Qarv::GamePackerWorldConfig>();
    for (int i = 0; i < 3; ++i) config.worlds.push_back(TestWorld(false, 10 + i));
    struct Case {
        int loop, index, maxLevel;
    };
    // The worlds carry maximum levels 10, 11 and 12. Index 4 wraps to 4 % 3 = 1 when looping, so
    // 11, and otherwise falls back to the first, 10.
    for (auto c : {Case{1, 4, 11}, {0, 4, 10}, {0, 2, 12}, {1, 2, 12}}) {
        config.loopWorlds = c.loop;
        ASSERT_NE(config.GetWorld(c.index), nullptr);
        EXPECT_EQ(config.GetWorld(c.index)->maxLevel, c.maxLevel) << c.loop << " " << c.index;
    }
    engine::log::ScopedLogCapture log;
    // loopWorlds is still 1 here, yet a negative index is not wrapped. It gives null and one log
    // entry, as the empty list does below.
    EXPECT_EQ(config.GetWorld(-1), nullptr);
    config.worlds.clear();
    EXPECT_EQ(config.GetWorld(0), nullptr);
    EXPECT_EQ(log.Count("missing world"), 2);
}

TEST_F(WorldList, TheListSetsTheHighestWorldIndex) {
    struct Case {
        int loop;
        int worldMax, highestWorldIndex;
    };
    // loopWorlds 0: as many worlds as the list holds; above 1: that many; 1: nothing changes. The list holds
    // five worlds, the store says 7 and the index starts at 9, so each value shows where it came from.
    worlds.assign(5, TestWorld());
    for (auto c : {Case{0, 4, 4}, {6, 7, 6}, {1, 7, 9}}) {
        SCOPED_TRACE("loopWorlds " + std::to_string(c.loop));
        loopWorlds = c.loop;
        Settings::SetInt("WorldMax", 7);
        GlobalGameHelper::highestWorldIndex = 9;
        Boot();
        EXPECT_EQ(PlayerController::worldMax, c.worldMax);
        EXPECT_EQ(Settings::GetInt("WorldMax", -1), c.worldMax);
        EXPECT_EQ(GlobalGameHelper::highestWorldIndex, c.highestWorldIndex);
        // Class-wide values outlive the scene and would reach the next case.
        Restart();
        ResetClassWideState();
    }
}

TEST_F(WorldList, TheWorldsContentIsPlacedUnderTheLevelParent) {
    Settings::SetInt("World", 1);
    Boot();
    ASSERT_TRUE(Pc().currentWorld.has_value());
    ASSERT_EQ(Pc().levelParent->ChildCount(), 1);
    EXPECT_EQ(Pc().levelParent->Child(0)->Name(), "Level");
    EXPECT_NE(Qarv::GamePacker::currentMode.Get(), nullptr);
}

TEST_F(WorldList, AWorldNumberBeyondTheListPlaysTheFirstWorld) {
    Settings::SetInt("World", 9);
    worlds = {TestWorld(true), TestWorld()};
    Boot();
    ASSERT_TRUE(Pc().currentWorld.has_value());
    EXPECT_TRUE(Pc().currentWorld->isArcadeMode);
}

}  // namespace

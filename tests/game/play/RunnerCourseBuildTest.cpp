// The runner mode's course: built from the round's seed text, the same for a level every time, different for
// every arcade round, and checked when the mode starts.
#include <sstream>

#include "RunnerFixture.h"
#include "game/state/GlobalHelper.h"
#include "game/state/XxHash32.h"

namespace {

// Adds a text form of the built course to the runner fixture, so that two builds can be compared
// whole with one string comparison and a failed one prints both courses.
class RunnerCourse : public RunnerTest {
protected:
    // Everything the seed decides about the live segments, as one text.
    std::string Describe() {
        std::ostringstream out;
        for (auto& ref : Runner().segments) {
            MapManager& s = *ref;
            engine::SceneObject& ring = *s.segment;
            auto* filter = ring.Child(0)->GetComponent<engine::MeshFilter>();
            auto* renderer = ring.Child(0)->GetComponent<engine::MeshRenderer>();
            BlockManager* item = ItemOf(s);
            engine::SceneObject& deadly = *s.Point(1);
            // "-" stands for a ring without a material, as the template makes it, and -9 for a
            // segment without an item, since 0 is already the coin. The deadly object is written
            // even while it is switched off, so its place and colour count in a comparison too.
            out << s.Point(0)->transform().LocalPosition().x << "," << s.Point(0)->transform().LocalPosition().z << " "
                << filter->sharedMesh->name << " " << (renderer->sharedMaterial ? renderer->sharedMaterial->name : "-")
                << " " << ring.transform().LocalScale().x << " "
                << ring.GetComponent<Qarv::RotateHomeObj>()->spinSpeed.y << " " << RingBlock(s).subType << " item "
                << (item ? item->subType : -9) << " deadly " << deadly.ActiveSelf() << " "
                << deadly.transform().LocalPosition().x << " "
                << deadly.Child(0)->GetComponent<engine::MeshRenderer>()->sharedMaterial->name << "\n";
        }
        return out.str();
    }
};

TEST_F(RunnerCourse, OneLevelSeedBuildsTheSameCourseEveryTime) {
    BootRunner(0, 3);
    // Set between boot and start, because StartRound builds with it. Segments stand in steps of
    // 5.5 from z 3, so the fourteenth is at 74.5 and the next would be at 80, where the building
    // stops.
    Runner().spawnAhead = 80.0f;  // fourteen segments: coins, props, deadly objects and every draw among them
    Pc().StartRound();
    std::string first = Describe();
    ASSERT_EQ(Runner().segments.size(), 14u);
    // The course of world 0, level 3, pinned: a change of a key text, of a draw's range or of the order of the
    // draws changes every level a player has played, and is made on purpose, with this value.
    EXPECT_EQ(XxHash32(0).HashText(first), 0x789C8FA2u) << first;
    // Puts the controller by hand into the state after a finished round, so that the next
    // StartRound builds the course again in the same scene, without a new boot.
    Mc().gameState = Qarv::RoundPhase::Ended;
    Mc().startReady = 1;
    Pc().StartRound();
    EXPECT_EQ(Describe(), first);
    // The keys are the seed text, " ID " and the segment's z.
    EXPECT_EQ(Qarv::GameSmashCoin::SegmentKey("seed ", 3.0f), "seed  ID 3");
    // A whole z is written without decimals and a fraction as short as it is. Another number
    // format would give other keys, and with them other draws.
    EXPECT_EQ(Qarv::GameSmashCoin::SegmentKey("s", 8.5f), "s ID 8.5");
    EXPECT_EQ(Qarv::GameSmashCoin::SegmentKey("s", 14.0f), "s ID 14");
}

TEST_F(RunnerCourse, AnArcadeRoundDiffersFromTheLast) {
    StartRunnerRound(1);
    std::string first = Describe();
    Mc().gameState = Qarv::RoundPhase::Ended;
    Mc().startReady = 1;
    Pc().StartRound();
    EXPECT_NE(Describe(), first);
}

TEST_F(RunnerCourse, TwoPlayersRaceOneCourseWithoutATarget) {
    BootRunner(1);
    Pc().versusMode = 1;
    // World 1 is the arcade world, whose courses otherwise change from round to round. With this
    // fixed text and versusMode set, both rounds have to give the same course.
    Pc().levelSeedText = "race 42 ";
    race.raceState = 1.0f;
    Pc().StartRound();
    EXPECT_EQ(PlayerController::targetScore, 0);
    std::string first = Describe();
    Mc().gameState = Qarv::RoundPhase::Ended;
    Mc().startReady = 1;
    Pc().StartRound();
    EXPECT_EQ(Describe(), first) << "no random part in the keys of a race";
    // A level world in a race has no target either.
    Pc().versusMode = 1;
    Mc().gameState = Qarv::RoundPhase::Ended;
    Mc().startReady = 1;
    // As a level world at level 1 this one would ask for 550 points, so the 0 below can only come
    // from the race. The flag is cleared before currentWorld is assigned, so that the round starts
    // with the changed entry.
    Pc().worldConfig->worlds[1].isArcadeMode = false;
    Pc().currentWorld = Pc().worldConfig->worlds[1];
    Pc().StartRound();
    EXPECT_EQ(PlayerController::targetScore, 0);
}

TEST_F(RunnerCourse, TheFirstRingIsCentredAndNoDeadlyObjectComesInTheFirstThreeSegments) {
    int deadlyLater = 0;
    for (int level : {1, 2, 3, 7, 12}) {
        StartRunnerRound(0, level);
        auto& segments = Runner().segments;
        ASSERT_GE(segments.size(), 4u);
        EXPECT_EQ(segments[0]->Point(0)->transform().LocalPosition().x, 0.0f) << "level " << level;
        EXPECT_EQ(segments[0]->Point(0)->transform().LocalPosition().z, 3.0f);
        EXPECT_EQ(segments[1]->Point(0)->transform().LocalPosition().z, 8.5f);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(segments[i]->Point(1)->ActiveSelf()) << "level " << level;
        // Later ones may carry one, beside the ring.
        Runner().nextSegmentZ = 3.0f + 5.5f * 12;
        // The next segment was just put at 3 + 12 * 5.5 = 69, still on the course's grid. The long
        // reach then builds many later segments, enough for deadly objects to turn up.
        Runner().spawnAhead = 1000.0f;
        for (int i = 0; i < 12; ++i) Runner().SpawnSegments();
        Runner().spawnAhead = 25.0f;
        for (auto& s : segments) {
            engine::SceneObject* deadly = s->Point(1);
            if (!deadly->ActiveSelf()) continue;
            ++deadlyLater;
            float ringX = s->Point(0)->transform().LocalPosition().x;
            // The ring's x scale is taken as its width. For a ring at x 0 with scale 4, half is 2,
            // and the deadly object must stand at -3 or less or at 3 or more; the 1e-4 only allows
            // for float rounding.
            float half = s->segment->transform().LocalScale().x * 0.5f;
            float x = deadly->transform().LocalPosition().x;
            EXPECT_TRUE(x <= ringX - half - 1.0f + 1e-4f || x >= ringX + half + 1.0f - 1e-4f) << x << " ring " << ringX;
        }
        // Gives the next level a fresh fixture. The two calls stay in this order, because the test
        // framework runs one more TearDown after the body and needs a set-up fixture for it.
        TearDown();
        SetUp();
    }
    // Without this the check beside the ring could pass with no deadly object ever looked at.
    EXPECT_GT(deadlyLater, 0);
}

TEST_F(RunnerCourse, TheTargetIsFiftyPointsALevelAboveFiveHundred) {
    struct Case {
        int level, target;
    };
    for (auto [level, target] : {Case{1, 550}, {4, 700}, {20, 1500}}) {
        StartRunnerRound(0, level);
        EXPECT_EQ(PlayerController::targetScore, target) << "level " << level;
        EXPECT_EQ(Remaining(), std::to_string(target));
        TearDown();
        SetUp();
    }
    // 500 + 50 * 50,000,000 is 2,500,000,500, more than an int holds, so the target stops at
    // INT_MAX instead of wrapping to a negative number.
    EXPECT_EQ(Qarv::GameSmashCoin::TargetFor(50'000'000), INT_MAX);
}

TEST_F(RunnerCourse, WorldZeroMixesTheRingSetsAndALevelWorldUsesOne) {
    StartRunnerRound(0);
    EXPECT_TRUE(Runner().mixWorldMeshes);
    EXPECT_EQ(Runner().meshSets.size(), 6u);
    TearDown();
    SetUp();
    StartRunnerRound(4);
    EXPECT_FALSE(Runner().mixWorldMeshes);
    ASSERT_EQ(Runner().meshSets.size(), 1u);
    // The only set kept stands at index 0 although its number in the path is 2; the second index
    // is the mesh within the set.
    EXPECT_EQ(Runner().meshSets[0][1]->name, "3rd/Meshs/World_2_1");
    // The first 18 characters of the path end just after the set number, so any mesh of set 2
    // passes, whichever one the segment drew.
    for (auto& s : Runner().segments)
        EXPECT_EQ(s->segment->GetComponent<engine::MeshCollider>()->sharedMesh->name.substr(0, 18),
                  "3rd/Meshs/World_2_");
}

TEST_F(RunnerCourse, ASkullColourDrawOfEightKeepsItsOwnLook) {
    StartRunnerRound(0, 5);
    Runner().spawnAhead = 400.0f;
    Runner().SpawnSegments();
    int kept = 0, painted = 0;
    for (auto& s : Runner().segments) {
        engine::SceneObject* deadly = s->Point(1);
        if (!deadly->ActiveSelf()) continue;
        float z = deadly->transform().LocalPosition().z;
        // Repeats the mode's own draw from the same key and suffix, so the expected look is known
        // for each skull: a draw of 5 must show Color_5, a draw of 8 the template's material. The
        // skull's z has to equal the segment's z for the key to match.
        std::string key = Qarv::GameSmashCoin::SegmentKey(Runner().seedText, z);
        int colour = GlobalHelper::SeededInt(key + " mSkullColorId", 2, 9, Qarv::GameSmashCoin::kSeedSteps);
        const std::string& name = deadly->Child(0)->GetComponent<engine::MeshRenderer>()->sharedMaterial->name;
        if (colour == 8) {
            EXPECT_EQ(name, kSkullMaterial);
            ++kept;
        } else {
            EXPECT_EQ(name, "3rd/Color/Color_" + std::to_string(colour));
            ++painted;
        }
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(painted, 0);
}

TEST_F(RunnerCourse, WithoutPropTemplatesEverySegmentKeepsItsCoin) {
    // Both values are set before the boot, which copies them into the configuration. The high
    // chance shows that it is the empty list, not a lucky draw, that keeps the coins.
    tuning.propTemplates = 0;
    tuning.propChance = 10.0f;
    engine::log::ScopedLogCapture log;
    StartRunnerRound();
    EXPECT_TRUE(log.Contains("no prop templates"));
    for (auto& s : Runner().segments) {
        ASSERT_NE(ItemOf(*s), nullptr);
        EXPECT_EQ(ItemOf(*s)->subType, 0);
        EXPECT_FALSE(RingBlock(*s).partner);
    }
}

TEST_F(RunnerCourse, PropsTakeTheCoinsPlaceAndPartnerTheirRing) {
    tuning.propChance = 10.0f;  // every segment
    StartRunnerRound();
    Frames(1);  // the replaced coins go at the end of the frame
    for (auto& s : Runner().segments) {
        BlockManager* item = ItemOf(*s);
        ASSERT_NE(item, nullptr);
        EXPECT_GE(item->subType, 1);
        EXPECT_EQ(item->partner.Get(), &RingBlock(*s));
        EXPECT_EQ(RingBlock(*s).partner.Get(), item);
        // The ring and the prop. A coin still in place would make three.
        EXPECT_EQ(s->Point(0)->ChildCount(), 2);
    }
}

// With a step of zero or less the next z would never move ahead and the course could never reach
// its spawn distance. The mode logs it and goes back to 5.5, which gives the usual four segments
// at 3, 8.5, 14 and 19.5.
TEST_F(RunnerCourse, ASegmentSpacingThatDoesNotAdvanceIsRefused) {
    for (float spacing : {0.0f, -5.5f}) {
        tuning.segmentSpacing = spacing;
        engine::log::ScopedLogCapture log;
        StartRunnerRound();
        EXPECT_TRUE(log.Contains("segment spacing")) << spacing;
        EXPECT_EQ(Runner().segmentSpacing, 5.5f);
        EXPECT_EQ(Runner().segments.size(), 4u);
        TearDown();
        // SetUp also puts the tuning back to its defaults, so each pass has to set its spacing
        // after this call.
        SetUp();
    }
}

TEST_F(RunnerCourse, OldSegmentsGoOnceFarBehindTheCamera) {
    StartRunnerRound();
    // A handle that does not keep the segment alive: it turns empty once the segment is destroyed,
    // which the frame run below completes.
    engine::Ref<MapManager> first = Runner().segments[0].Get();
    Pc().followCamera->transform().SetPosition({0.0f, 0.0f, 40.0f});
    Runner().SpawnSegments();
    Frames(1);
    EXPECT_FALSE(first);
    for (auto& s : Runner().segments) EXPECT_GE(s->Point(0)->transform().LocalPosition().z, 10.0f);
    // Building stops at the first z that is at least 25 ahead of the camera, so it overshoots by
    // less than one spacing.
    EXPECT_LT(Runner().nextSegmentZ - 40.0f, 25.0f + 5.5f);
}

}  // namespace

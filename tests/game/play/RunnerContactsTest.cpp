// What the runner's contacts do: items by sub-type, obstacles with and without a partner, a big runner, and the
// deadly object that ends the round once.
#include "RunnerFixture.h"
#include "engine/tween/Tweens.h"
#include "game/screens/LevelSceneController.h"

namespace {

// Contacts are reported by direct calls, so each test decides what touches what, in which order
// and how often. Only the coin test near the end lets physics produce the contact.
class RunnerContacts : public RunnerTest {
protected:
    // A round whose runner is off after its first tap; it touches nothing on its own, so every contact is
    // the test's.
    void Running(bool solid = false) {
        StartRunnerRound();
        SegmentAt(0).segment->SetActive(false);
        // With its collider off the runner cannot hit anything by itself; solid keeps it on for
        // the test that needs a real collision.
        if (!solid) RunnerBlock().gameObject().GetComponent<engine::CapsuleCollider>()->SetEnabled(false);
        TapField();
        // Status 1 is the running state the contact tests build on; the deadly object later turns
        // it to -1.
        ASSERT_EQ(Runner().status, 1);
    }
    // The contact as the round controller hands it on.
    void Touch(BlockManager& other, bool trigger = true) {
        Pc().OnBlocksCollide(&RunnerBlock(), &other, trigger, nullptr);
    }
    // Returns the segment rather than the item, since callers also check the ring's spin, scale or
    // height. An item the course already drew is preferred; otherwise the second segment's item is
    // replaced.
    MapManager& WithItem(int subType) {
        for (auto& s : Runner().segments)
            if (BlockManager* item = ItemOf(*s); item && item->subType == subType) return *s;
        // None drawn: put one there, as the course does.
        MapManager& s = SegmentAt(1);
        if (BlockManager* coin = ItemOf(s)) engine::Destroy(&coin->gameObject());
        engine::SceneObject* prop = engine::Templates::Instantiate("Test/Prop_" + std::to_string(subType), s.Point(0));
        BlockManager* block = prop->GetComponent<BlockManager>();
        // Item and ring must point at each other: a ring grows on a hit only while its partner
        // exists.
        block->partner = &RingBlock(s);
        RingBlock(s).partner = block;
        return s;
    }
};

TEST_F(RunnerContacts, ItemsPayAHundredAndActByTheirSubType) {
    struct Case {
        int subType;
        int power;
        float scale, mass;
        bool slow;
    };
    // Sub-type 0 only pays. Sub-type 1 halves the scale and doubles the mass, 2 does the reverse,
    // and 3 leaves the runner alone but slows the rings.
    for (const Case& c : {Case{0, 0, 1.0f, 1.0f, false}, Case{1, 1, 0.5f, 2.0f, false}, Case{2, 2, 2.0f, 0.5f, false},
                          Case{3, 0, 1.0f, 1.0f, true}}) {
        sounds.calls.clear();
        Running();
        MapManager& segment = WithItem(c.subType);
        BlockManager& item = *ItemOf(segment);
        // This reference turns false once the object is destroyed, so it can be tested after the
        // item is gone, when the plain reference must not be used.
        engine::Ref<engine::SceneObject> itemObject(&item.gameObject());
        // Read before the touch, since sub-type 3 cuts the ring's spin to a tenth of this value.
        float spin = segment.segment->GetComponent<Qarv::RotateHomeObj>()->spinSpeed.y;
        int before = Scores().GetScore();
        std::size_t children = Pc().playerContainer->ChildCount();
        Touch(item);
        EXPECT_EQ(Scores().GetScore(), before + 100) << "sub-type " << c.subType;
        EXPECT_EQ(sounds.Count("collect"), 1);
        EXPECT_EQ(Pc().playerContainer->ChildCount(), static_cast<int>(children) + 1) << "the hit burst";
        EXPECT_EQ(RunnerBlock().power, c.power);
        EXPECT_EQ(RunnerBlock().transform().LocalScale(), glm::vec3(c.scale));
        EXPECT_EQ(Body().Mass(), c.mass);
        if (c.power > 0) {
            EXPECT_EQ(RunnerBlock().powerTimer, 15.0f);
        }
        EXPECT_EQ(Runner().slowTimer, c.slow ? 10.0f : 0.0f);
        float expectedSpin = c.slow ? spin * 0.1f : spin;
        EXPECT_FLOAT_EQ(segment.segment->GetComponent<Qarv::RotateHomeObj>()->spinSpeed.y, expectedSpin);
        Frames(1);
        EXPECT_FALSE(itemObject) << "the item is gone";
        if (c.subType == 2) {
            Seconds(0.3f);
            EXPECT_FLOAT_EQ(segment.segment->transform().LocalPosition().y, -3.5f) << "the big runner's ring sinks";
        }
        // Power, scale, mass and timers would carry over to the next row, so the fixture is
        // rebuilt by hand. SetUp follows even the last row because the framework still runs its
        // own TearDown afterwards.
        TearDown();
        SetUp();
    }
}

TEST_F(RunnerContacts, AnItemReportedTwiceInOneStepPaysOnce) {
    Running();
    BlockManager& item = *ItemOf(SegmentAt(0));
    int before = Scores().GetScore();
    Touch(item);
    // No frame runs between the two reports, and the second differs in its trigger flag, so the
    // item must be paid once whichever way it is reported: 100, not 200.
    Touch(item, false);
    EXPECT_EQ(Scores().GetScore(), before + 100);
    EXPECT_EQ(sounds.Count("collect"), 1);
}

TEST_F(RunnerContacts, SlowRingsStaySlowButNewSegmentsSpinAtFullSpeed) {
    Running();
    MapManager& segment = WithItem(3);
    Touch(*ItemOf(segment));
    std::size_t slowed = Runner().segments.size();
    // The next segment is due 10 units ahead of the camera and the spawn range is 30, so the call
    // must add at least one.
    Runner().nextSegmentZ = Pc().followCamera->transform().Position().z + 10.0f;
    Runner().spawnAhead = 30.0f;
    Runner().SpawnSegments();
    ASSERT_GT(Runner().segments.size(), slowed);
    for (std::size_t i = 0; i < Runner().segments.size(); ++i) {
        // The sign is dropped so that rings turning either way are compared by speed alone.
        float spin = std::fabs(SegmentAt(i).segment->GetComponent<Qarv::RotateHomeObj>()->spinSpeed.y);
        if (i < slowed) {
            EXPECT_LT(spin, 14.0f) << i;
        } else {
            EXPECT_GE(spin, 45.0f) << i;
        }
    }
    // Outlasts the 10 second slow timer. Its end does not bring slowed rings back to speed; only
    // segments made after the touch spin fast.
    Seconds(10.1f);
    EXPECT_LE(Runner().slowTimer, 0.0f);
    EXPECT_LT(std::fabs(segment.segment->GetComponent<Qarv::RotateHomeObj>()->spinSpeed.y), 14.0f);
}

TEST_F(RunnerContacts, AnObstacleGrowsOnlyWhileItsPartnerIsThere) {
    Running();
    MapManager& segment = WithItem(1);
    BlockManager& ring = RingBlock(segment);
    ring.subType = 1;
    float width = segment.segment->transform().LocalScale().x;
    Touch(ring, false);
    EXPECT_EQ(sounds.Count("hit"), 1);
    EXPECT_TRUE(ring.particles->IsPlaying());
    Touch(ring, false);  // while it grows, another hit does not add to it
    Seconds(2.1f);
    // Two hits came in, but the ring is wider by 1.0 and not 2.0, because the second fell within
    // the growth of the first.
    EXPECT_FLOAT_EQ(segment.segment->transform().LocalScale().x, width + 1.0f);
    EXPECT_FLOAT_EQ(segment.segment->transform().LocalScale().z, width + 1.0f);
    // Its partner collected, it stays as it is.
    Touch(*ItemOf(segment));
    // Lets the collected item disappear, so the ring has no partner at the next hit.
    Frames(1);
    Touch(ring, false);
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(segment.segment->transform().LocalScale().x, width + 1.0f);
    // Every hit makes its sound, including the one during growth and the one without a partner,
    // neither of which changed the size.
    EXPECT_EQ(sounds.Count("hit"), 3);
}

TEST_F(RunnerContacts, ABigRunnerSinksTheObstacle) {
    Running();
    // Power 2 is what a sub-type 2 item gives; setting it directly keeps the item's own effects
    // out of this check.
    RunnerBlock().power = 2;
    MapManager& segment = SegmentAt(2);
    Touch(RingBlock(segment), false);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(segment.segment->transform().LocalPosition().y, -3.5f);
}

TEST_F(RunnerContacts, TheDeadlyObjectEndsTheRoundOnceAndTapsDoNothingAfter) {
    Running();
    // Lengthens the course so that at least one segment has its deadly object switched on, which
    // the search below relies on.
    Runner().spawnAhead = 200.0f;
    Runner().SpawnSegments();
    MapManager* withDeadly = nullptr;
    for (auto& s : Runner().segments)
        if (s->Point(1)->ActiveSelf()) withDeadly = s.Get();
    ASSERT_NE(withDeadly, nullptr);
    BlockManager& deadly = DeadlyBlock(*withDeadly);
    // The runner is given speed so that the zero velocity after the touch proves it was stopped.
    Body().SetVelocity({0.0f, 0.0f, 6.0f});
    Touch(deadly, false);
    EXPECT_EQ(Runner().status, -1);
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Ended);
    EXPECT_EQ(Body().Velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(RunnerBlock().trail->emitting);
    EXPECT_EQ(sounds.Count("fail always"), 1);
    Touch(deadly, false);  // a second report of the same touch
    TapField();
    TapField();
    EXPECT_EQ(sounds.Count("fail always"), 1);
    EXPECT_EQ(sounds.Count("tap"), 1);  // only the first tap of the round
    EXPECT_EQ(engine::Settings::GetFloat(LevelSceneController::creditsKey, 0), 2.0f);
    // Long enough for both the deadly object to sink to -4 and the result panel to open.
    Seconds(3.5f);
    EXPECT_NEAR(deadly.transform().LocalPosition().y, -4.0f, 1e-3f);
    EXPECT_TRUE(PanelOn(MainController::kResultPanel));
}

TEST_F(RunnerContacts, OnlyTheRunnerInARoundCounts) {
    StartRunnerRound();
    BlockManager& coin = *ItemOf(SegmentAt(0));
    Touch(coin);  // state 2: the round waits for its first tap, but scores count from the start
    int afterWaiting = Scores().GetScore();
    EXPECT_EQ(afterWaiting, 100);
    BlockManager& other = *ItemOf(SegmentAt(1));
    // The first block is a ring, so the item must pay nothing although the round would accept a
    // runner's touch.
    Pc().OnBlocksCollide(&RingBlock(SegmentAt(1)), &other, true, nullptr);  // not the runner
    // A negative power makes even the runner's touch worthless. It is set back to 0 below, so that
    // the last refusal is due to the game state alone.
    RunnerBlock().power = -1;
    Touch(other);
    EXPECT_EQ(Scores().GetScore(), afterWaiting);
    RunnerBlock().power = 0;
    Mc().gameState = Qarv::RoundPhase::BeforeFirstRound;
    Touch(other);
    EXPECT_EQ(Scores().GetScore(), afterWaiting);
}

TEST_F(RunnerContacts, ARunnerThatReachesACoinCollectsItThroughItsCopy) {
    Running(true);
    // With the first ring out of the way the runner is put just before its coin, heading for it.
    MapManager& segment = SegmentAt(0);
    glm::vec3 coin = ItemOf(segment)->transform().Position();
    // At speed 4 the runner covers 2 units in the half second below, enough for the 1.5 to the
    // coin.
    RunnerBlock().transform().SetLocalPosition({coin.x, 0.0f, coin.z - 1.5f});
    Body().SetVelocity({0.0f, 0.0f, 4.0f});
    int before = Scores().GetScore();
    Seconds(0.5f);
    EXPECT_GE(Scores().GetScore(), before + 100);
    EXPECT_EQ(sounds.Count("collect"), 1);
}

TEST_F(RunnerContacts, MarkersShowTheWinAndInArcadeThePassedRecords) {
    Running();
    // Adding the whole target at once makes the round count as won.
    ScoreManager::Instance->AddScore(PlayerController::targetScore);
    std::size_t children = Pc().playerContainer->ChildCount();
    Runner().PlaceRecordMarkers();  // the round is won: the target marker
    EXPECT_EQ(Pc().playerContainer->ChildCount(), static_cast<int>(children) + 1);
    // The new marker is the last child, so the old child count is its index.
    engine::SceneObject* marker = Pc().playerContainer->Child(static_cast<int>(children));
    EXPECT_EQ(marker->Name(), "Marker_0");
    // A marker starts one unit below its place and rises to 0 within the next 0.6 seconds.
    EXPECT_EQ(marker->transform().LocalPosition().y, -1.0f);
    Seconds(0.6f);
    EXPECT_EQ(marker->transform().LocalPosition().y, 0.0f);

    // A marker slot the configuration does not have is refused.
    engine::log::ScopedLogCapture log;
    Runner().SpawnMarker(7, 10.0f);
    EXPECT_TRUE(log.Contains("no marker template 7"));
}

TEST_F(RunnerContacts, AnArcadeRoundMarksTheHighScoreOnce) {
    StartRunnerRound(1);
    TapField();
    Scores().AddScore(5);
    std::size_t children = Pc().playerContainer->ChildCount();
    Runner().PlaceRecordMarkers();  // a fresh game's high score is 0: passed at once
    Runner().PlaceRecordMarkers();
    EXPECT_EQ(Pc().playerContainer->ChildCount(), static_cast<int>(children) + 1);
    EXPECT_EQ(Pc().playerContainer->Child(static_cast<int>(children))->Name(), "Marker_2");
    EXPECT_EQ(Runner().markerShown[2], 1);
    // Slot 1 is flagged as shown too, although only the Marker_2 object was added.
    EXPECT_EQ(Runner().markerShown[1], 1);
    EXPECT_EQ(sounds.Count("record"), 1);
}

TEST_F(RunnerContacts, WithoutEffectTemplatesTheContactsStillAct) {
    tuning.effects = 0;
    Running();
    BlockManager& coin = *ItemOf(SegmentAt(0));
    // An empty template stands for a missing hit burst; the touch must still pay.
    Pc().hitParticleTemplate = engine::Template();
    Touch(coin);
    Runner().spawnAhead = 200.0f;
    Runner().SpawnSegments();
    for (auto& s : Runner().segments)
        if (s->Point(1)->ActiveSelf()) {
            Touch(DeadlyBlock(*s), false);
            // One deadly touch ends the round, so the search stops there.
            break;
        }
    EXPECT_EQ(Runner().status, -1);
    EXPECT_GE(Scores().GetScore(), 100);
}

}  // namespace

// Blocks report their contacts to the round controller; physical copies report theirs as their blocks'; the pose
// copy keeps a visual and its copy together; the rotator spins.
#include "RoundFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/BlockManager.h"
#include "game/play/PhysicalClone.h"
#include "game/play/PhysicalCloneRef.h"
#include "game/play/RotateHomeObj.h"
#include "game/play/TransformLocalClone.h"

namespace {

// What the round controller raised, as "a>b" names, with a trigger mark or the part code.
class BlockReports : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        Boot();
        auto& mode = Mode();
        Pc().blockCollisionEvent.Install(
            mode, [this](BlockManager* a, BlockManager* b, bool trigger, const engine::Collision*) {
                // Names make the reports plain strings, so a test can compare which side reported,
                // in which order and how often.
                reports.push_back(a->gameObject().Name() + ">" + b->gameObject().Name() + (trigger ? " trigger" : ""));
            });
        // The code comes from the copy's exitCode, which Box sets to 7, so partings read "a>b
        // parted 7".
        Pc().blockEvent.Install(mode, [this](BlockManager* a, BlockManager* b, int code) {
            reports.push_back(a->gameObject().Name() + ">" + b->gameObject().Name() + " parted " +
                              std::to_string(code));
        });
        // Sets the phase directly instead of starting a round, because block contacts are reported
        // only while one is being played.
        Mc().gameState = Qarv::RoundPhase::Playing;
    }
    // A falling box onto a resting one, each with a block; with `copies` each is its own physical copy.
    BlockManager& Box(const std::string& name, glm::vec3 at, bool dynamic, bool copies, bool trigger = false) {
        auto& o = engine::CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>().isTrigger = trigger;
        if (dynamic) o.AddComponent<engine::Rigidbody>();
        auto& block = o.AddComponent<BlockManager>();
        // Stays unset for a resting box, so tests may use block.body only on boxes made with
        // dynamic set.
        if (dynamic) block.body = o.GetComponent<engine::Rigidbody>();
        if (copies) {
            // A contact on a copy is traced back through two links, from the reference to the
            // record and from the record to the block. Here all three sit on one object, so the
            // reported names are the box's own.
            auto& record = o.AddComponent<Qarv::PhysicalClone>();
            record.block = &block;
            auto& ref = o.AddComponent<Qarv::PhysicalCloneRef>();
            ref.physicalClone = &record;
            ref.exitCode = 7;
        }
        return block;
    }
    std::vector<std::string> reports;
};

TEST_F(BlockReports, TwoBlocksThatTouchAreReportedFromEachSide) {
    Box("ground", {0, 0, 0}, false, false);
    Box("falling", {0, 1.2f, 0}, true, false);
    Seconds(1.0f);
    // The exact list also proves that a lasting touch is not repeated: the box lies on the ground
    // for the rest of the second and adds no more reports.
    EXPECT_EQ(reports, (std::vector<std::string>{"ground>falling", "falling>ground"}));
}

TEST_F(BlockReports, NothingIsReportedWithoutTwoBlocksWithPowerInARound) {
    struct Case {
        const char* what;
        bool secondBlock;
        int power;
        int gameState;
    };
    // Each case breaks one condition and keeps the others: a falling box without a block, a ground
    // with power -1, a round that is over (-1) and one not yet begun (0).
    for (const Case& c : {Case{"no block", false, 0, 1}, Case{"power -1", true, -1, 1}, Case{"round over", true, 0, -1},
                          Case{"before the round", true, 0, 0}}) {
        reports.clear();
        Mc().gameState = c.gameState;
        auto& ground = Box(std::string("ground ") + c.what, {0, 0, 0}, false, false);
        ground.power = c.power;
        auto& falling = engine::CreateObject("falling");
        falling.transform().SetPosition({0, 1.2f, 0});
        falling.AddComponent<engine::BoxCollider>();
        falling.AddComponent<engine::Rigidbody>();
        if (c.secondBlock) falling.AddComponent<BlockManager>();
        Seconds(1.0f);
        EXPECT_TRUE(reports.empty()) << c.what;
        // Both boxes go, and one frame runs to complete their removal, so the next case's boxes
        // cannot touch them.
        engine::Destroy(&ground.gameObject());
        engine::Destroy(&falling);
        Frames(1);
    }
}

TEST_F(BlockReports, CopiesReportTouchesTriggersAndPartingsAlsoAfterTheRound) {
    Mc().gameState = Qarv::RoundPhase::Ended;  // block contacts stop at the round's end; copy contacts do not
    auto& ground = Box("ground", {0, 0, 0}, false, true);
    auto& falling = Box("falling", {0, 1.2f, 0}, true, true);
    Seconds(1.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"ground>falling", "falling>ground"}));
    reports.clear();
    // With this power a touch would go unreported, as the case "power -1" above shows.
    ground.power = -1;
    falling.body->SetVelocity({0, 20, 0});  // off it goes: the parting is reported whatever the power
    Seconds(0.3f);
    EXPECT_EQ(reports, (std::vector<std::string>{"ground>falling parted 7", "falling>ground parted 7"}));

    reports.clear();
    ground.power = 0;
    // Made only after the parting has been checked, so the rising box cannot meet it earlier and
    // add reports.
    Box("gate", {0, 8, 0}, false, true, true);
    // Without gravity and speed the box stays inside the gate while the frames run.
    falling.body->SetUseGravity(false);
    falling.body->SetVelocity({0, 0, 0});
    falling.transform().SetPosition({0, 8, 0});
    Frames(3);
    // The number of reports is left open beyond two, and the first must carry the trigger mark.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0].find("trigger") != std::string::npos, true) << reports[0];
}

TEST_F(BlockReports, ARunnersCopyRecordsItsVelocityEachStep) {
    auto& runner = Box("runner", {0, 5, 0}, true, true);
    auto* ref = runner.gameObject().GetComponent<Qarv::PhysicalCloneRef>();
    // With gravity off and nothing in the way the velocity stays exactly (1, 0, 2), which allows
    // the exact comparison below.
    runner.body->SetUseGravity(false);
    runner.body->SetVelocity({1, 0, 2});
    Frames(3);
    EXPECT_EQ(ref->lastVelocity, glm::vec3(0.0f));  // not a runner block
    // Block type 1 marks a runner; for the type a new block starts with, the copy's lastVelocity
    // stays zero.
    runner.blockType = 1;
    Frames(3);
    EXPECT_EQ(ref->lastVelocity, glm::vec3(1, 0, 2));
}

TEST(TransformLocalCloneTest, TheTargetTakesTheSourcesLocalPose) {
    // This test has no fixture, so it resets the engine itself, here and at its end, to keep its
    // objects out of other tests.
    engine::Engine::Reset();
    auto& source = engine::CreateObject("source");
    auto& target = engine::CreateObject("target");
    auto& copy = engine::CreateObject("copy").AddComponent<TransformLocalClone>();
    source.transform().SetLocalPosition({1, 2, 3});
    source.transform().SetLocalEulerAngles({0, 90, 0});
    source.transform().SetLocalScale({2, 2, 2});
    // Update must cope with links that are not set yet: first with both absent, then with a source
    // but no target.
    copy.Update();  // neither set: nothing
    copy.source = &source;
    copy.Update();
    EXPECT_EQ(target.transform().LocalPosition(), glm::vec3(0.0f));
    copy.target = &target;
    copy.copyScale = false;
    copy.Update();
    EXPECT_EQ(target.transform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(target.transform().LocalEulerAngles().y, 90.0f, 1e-3f);
    // The source has scale 2, but copyScale is off, so position and rotation are taken over and
    // the scale stays 1.
    EXPECT_EQ(target.transform().LocalScale(), glm::vec3(1.0f));
    copy.copyScale = true;
    copy.followEachFrame = false;
    // With followEachFrame off even a direct Update copies nothing, although copyScale is on by
    // now.
    copy.Update();
    EXPECT_EQ(target.transform().LocalScale(), glm::vec3(1.0f));
    copy.followEachFrame = true;
    // Now the engine's own frame makes the copy, without a call from the test.
    engine::Engine::Get().Run(1, 1.0f / 60.0f);
    EXPECT_EQ(target.transform().LocalScale(), glm::vec3(2.0f));
    engine::Engine::Reset();
}

TEST(RotateHomeObjTest, ASpinnerTurnsByItsSpeedAndMayDrawItsSpeedAndSign) {
    engine::Engine::Reset();
    // A fixed seed gives the same draws on every run, so the limits on the reversed count below
    // cannot fail by chance.
    engine::Random::Seed(3);
    auto& fixed = engine::CreateObject("fixed").AddComponent<Qarv::RotateHomeObj>();
    fixed.spinSpeed = {0, 90, 0};
    // 60 frames of 1/60 s are one second, so 90 degrees per second give about 90 degrees. One
    // frame turns 1.5 degrees, and the tolerance of 2 allows for one frame more or less.
    engine::Engine::Get().Run(60, 1.0f / 60.0f);
    // Without a maximum or a random sign the speed stays as it was set.
    EXPECT_EQ(fixed.spinSpeed, glm::vec3(0, 90, 0));
    EXPECT_NEAR(fixed.transform().LocalEulerAngles().y, 90.0f, 2.0f);
    int reversed = 0;
    for (int i = 0; i < 40; ++i) {
        auto& drawn = engine::CreateObject("drawn").AddComponent<Qarv::RotateHomeObj>();
        drawn.spinSpeed = {0, 10, 0};
        drawn.spinSpeedMax = {0, 20, 0};
        drawn.randomSign = 1;
        // One frame is enough for the spinner to draw its speed, which replaces the value in
        // spinSpeed.
        engine::Engine::Get().Run(1, 1.0f / 60.0f);
        // The sign is taken off first, since a reversed spinner holds a speed from -20 to -10.
        float y = std::fabs(drawn.spinSpeed.y);
        EXPECT_GE(y, 10.0f);
        EXPECT_LE(y, 20.0f);
        reversed += drawn.spinSpeed.y < 0 ? 1 : 0;
    }
    // About half of the 40 spinners, some 20, should turn backwards. The wide limits of 6 to 34
    // still catch a sign that is never or always flipped.
    EXPECT_GT(reversed, 5);
    EXPECT_LT(reversed, 35);
    engine::Engine::Reset();
}

}  // namespace

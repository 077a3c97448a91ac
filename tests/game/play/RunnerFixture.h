/*
 * Registers test meshes, materials and object templates by path, then boots a scene whose worlds
 * all load the runner level from those templates. The order matters: SetUp registers, a test may
 * then change the tuning, BootRunner builds the level from it, and StartRound builds the course.
 * StartRunnerRound does the last two steps in one call. The accessors at the end reach into the
 * live mode and its segments, so they need a booted scene, and they rely on the hierarchy that the
 * segment template lays out.
 */
#pragma once
// The round's small main scene with the runner mode as the level content of every world: plain test templates
// for the segment (in the hierarchy the mode reads), the coin, the three props, the markers and the effects, a
// runner block as the stick holder, and test ring meshes and colours under the course's resource paths.
//
// Worlds: 0 a level world that mixes the ring sets, 1 an arcade world, 4 a level world of ring set 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoundFixture.h"
#include "engine/core/Input.h"
#include "engine/media/Material.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Resources.h"
#include "engine/media/TrailRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/play/BlockManager.h"
#include "game/play/GameSmashCoin.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/MapManager.h"
#include "game/play/PhysicalClone.h"
#include "game/play/PhysicalCloneRef.h"
#include "game/play/RotateHomeObj.h"

inline constexpr const char* kRunnerLevel = "Test/RunnerLevel";
inline constexpr const char* kRunnerSegment = "Test/RunnerSegment";
inline constexpr const char* kRunnerHolder = "Test/RunnerHolder";
// The name of the skull's own material. It is not registered as a resource, so a skull that shows
// this name was left unpainted.
inline constexpr const char* kSkullMaterial = "Test/Skull";

// The runner's tuning in these tests.
struct RunnerTuning {
    float tapForce = 300.0f;
    // Lowest and highest speed of a running runner: a speed of 1 is raised to 3 and one of 20 is
    // cut to 8.
    glm::vec2 speedRange{3.0f, 8.0f};
    // The turning speed about y that the runner gets back, in the direction it was turning, once a
    // tap's cooldown is over.
    float minSpin = 4.0f;
    float propChance = 2.5f;
    int propTemplates = 3;  // how many of the three props the configuration lists
    // How many effects and, below, markers the configuration lists. Names 0 to 2 are registered,
    // so a value above 3 would list a template that does not exist.
    int effects = 3;
    int markers = 3;
    float segmentSpacing = 5.5f;
    int helpCode = 2;  // the help never shows by version
};

// Base of the runner tests. The tuning is read when the level is instantiated, not when its
// template is registered, so a change made after the boot does not reach the mode.
class RunnerTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        RegisterRunnerMedia();
        RegisterRunnerTemplates();
        // Worlds are found by index, so the list is emptied first; entries left in it would shift
        // the arcade world away from 1 and the single-set world away from 4.
        worlds.clear();
        for (int w = 0; w < 5; ++w) worlds.push_back(TestWorld(w == 1, 0, kRunnerLevel));
        // Some tests call SetUp again within one body, and a value changed in one pass must not
        // carry over into the next.
        tuning = RunnerTuning{};
    }

    static void RegisterRunnerMedia() {
        // Mesh i of every set has i + 1 gaps (mesh 0 one), so the set and the mesh can be told apart by name.
        for (int s = 0; s < Qarv::GameSmashCoin::kMeshSetCount; ++s)
            for (int i = 0; i < Qarv::GameSmashCoin::kMeshesPerSet; ++i) {
                std::string path = "3rd/Meshs/World_" + std::to_string(s) + "_" + std::to_string(i);
                // A new mesh for each path, because the path is written into it as its name. One
                // shared mesh would end up with the last path, and the tests tell sets apart by
                // name.
                auto mesh = engine::MeshBuilder::RingArc(0.42f, 0.5f, 1.0f, 300.0f);
                mesh->name = path;
                engine::Resources::RegisterMesh(path, mesh);
            }
        // 2 and 9 are the bounds the skull's colour draw is given. The path also serves as the
        // material's name, which is what the tests compare.
        for (int c = 2; c <= 9; ++c) {
            std::string path = "3rd/Color/Color_" + std::to_string(c);
            engine::Resources::RegisterMaterial(path, std::make_shared<engine::Material>(path));
        }
    }

    // Builds a coin (subType 0) or a prop (1 to 3). The block and its record point at each other,
    // and the reference component leads to the same record, so all three have to be set together.
    static BlockManager& Item(engine::SceneObject& root, int subType) {
        auto& block = root.AddComponent<BlockManager>();
        block.blockType = BlockManager::kItem;
        block.subType = subType;
        root.AddComponent<engine::SphereCollider>(0.45f).isTrigger = true;
        auto& record = root.AddComponent<Qarv::PhysicalClone>();
        record.block = &block;
        block.physicalClone = &record;
        root.AddComponent<Qarv::PhysicalCloneRef>().physicalClone = &record;
        return block;
    }

    // Lays out one segment: a holder with the ring and the coin side by side, and the skull next
    // to the holder under the root. Child order is part of the contract, since tests take Child(0)
    // of the ring and of the skull as the object with the mesh.
    static void Segment(engine::SceneObject& root) {
        auto& map = root.AddComponent<MapManager>();
        auto& holder = engine::CreateObject("RingHolder", &root);
        auto& ring = engine::CreateObject("Ring", &holder);
        // Only a starting mesh: the mode gives the ring one of the world's sets, as the test of
        // world 4 shows. The media must be registered before a segment is instantiated.
        auto mesh = engine::Resources::LoadMesh("3rd/Meshs/World_0_0");
        ring.AddComponent<engine::MeshCollider>(mesh);
        ring.AddComponent<Qarv::RotateHomeObj>().spinSpeed = {0.0f, 90.0f, 0.0f};
        auto& ringBlock = ring.AddComponent<BlockManager>();
        ringBlock.blockType = BlockManager::kObstacle;
        auto& ringMesh = engine::CreateObject("RingMesh", &ring);
        ringMesh.AddComponent<engine::MeshFilter>(mesh);
        // Left without a material, which the course description writes as "-".
        ringMesh.AddComponent<engine::MeshRenderer>();
        auto& sparks = engine::CreateObject("Sparks", &ring).AddComponent<engine::ParticleSystem>();
        sparks.playOnAwake = false;
        sparks.loop = false;
        ringBlock.particles = &sparks;
        Item(engine::CreateObject("Coin", &holder), 0);
        auto& skull = engine::CreateObject("Skull", &root);
        skull.AddComponent<BlockManager>().blockType = BlockManager::kDeadly;
        skull.AddComponent<engine::SphereCollider>(0.55f);
        auto& head = engine::CreateObject("SkullMesh", &skull);
        head.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Sphere(0.55f, 8, 6));
        head.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(kSkullMaterial));
        // This is the ring itself, not the segment's root. Switching it off takes the ring with
        // its mesh and sparks away and leaves the coin and the skull as they are.
        map.segment = &ring;
        // The order is fixed: Point(0) is the holder, whose position is the segment's place on the
        // course, and Point(1) is the deadly object.
        map.points = {&holder, &skull};
    }

    static void Holder(engine::SceneObject& root) {
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        // The runner moves in the x-z plane and turns only about y. The rules tests expect the
        // mode to restore this same set after it was cleared.
        body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                            engine::RigidbodyConstraints::FreezeRotationX |
                            engine::RigidbodyConstraints::FreezeRotationZ);
        root.AddComponent<engine::CapsuleCollider>(0.35f, 1.0f);
        auto& block = root.AddComponent<BlockManager>();
        block.blockType = BlockManager::kRunner;
        block.body = &body;
        auto& record = root.AddComponent<Qarv::PhysicalClone>();
        record.block = &block;
        block.physicalClone = &record;
        root.AddComponent<Qarv::PhysicalCloneRef>().physicalClone = &record;
        auto& trail = root.AddComponent<engine::TrailRenderer>();
        // Off from the start, so a trail seen emitting was switched on by the first tap.
        trail.emitting = false;
        block.trail = &trail;
        engine::CreateObject("Figure", &root);
    }

    void RegisterRunnerTemplates() {
        engine::Templates::Register(kRunnerSegment, Segment);
        engine::Templates::Register(kRunnerHolder, Holder);
        // All three props are registered whatever the tuning says; the tuning only decides how
        // many the configuration lists. The number is captured by value because the template runs
        // long after this loop has ended.
        for (int sub = 1; sub <= 3; ++sub)
            engine::Templates::Register("Test/Prop_" + std::to_string(sub),
                                        [sub](engine::SceneObject& root) { Item(root, sub); });
        for (int m = 0; m < 3; ++m)
            engine::Templates::Register("Test/Marker_" + std::to_string(m), [](engine::SceneObject&) {});
        for (int e = 0; e < 3; ++e)
            engine::Templates::Register("Test/Effect_" + std::to_string(e), [](engine::SceneObject&) {});
        engine::Templates::Register("Test/Hit", [](engine::SceneObject&) {});
        // Captures the fixture and reads its tuning on each instantiation, so the template may
        // only be used while this fixture lives.
        engine::Templates::Register(kRunnerLevel, [this](engine::SceneObject& root) {
            auto& cnf = root.AddComponent<Qarv::GameSmashCoinCnf>();
            cnf.segmentTemplate = kRunnerSegment;
            for (int e = 0; e < tuning.effects; ++e) cnf.effects.emplace_back("Test/Effect_" + std::to_string(e));
            cnf.tapForce = tuning.tapForce;
            cnf.speedRange = tuning.speedRange;
            cnf.minSpin = tuning.minSpin;
            // Counts from 1 because the props are named after their subType and 0 is the coin.
            // With propTemplates at 0 the list stays empty and the mode logs that it has none.
            for (int p = 1; p <= tuning.propTemplates; ++p)
                cnf.propTemplates.emplace_back("Test/Prop_" + std::to_string(p));
            cnf.propChance = tuning.propChance;
            for (int m = 0; m < tuning.markers; ++m)
                cnf.markerTemplates.emplace_back("Test/Marker_" + std::to_string(m));
            auto& mode = root.AddComponent<Qarv::GameSmashCoin>();
            // Part of the settings key under which the help version seen is stored, so the help
            // test looks for the same name.
            mode.modeName = "Runner";
            mode.helpVersion = 1.0f;
            mode.helpCode = tuning.helpCode;
            mode.segmentSpacing = tuning.segmentSpacing;
            mode.actionPrice = 10;
        });
    }

    // Boots the scene in `world` at `level`, with the round controller's stick holder and hit template set.
    void BootRunner(int world = 0, int level = 1) {
        // The world and the level record are stored before Boot, so that the scene starts with
        // them. Level 1 needs no record.
        engine::Settings::SetInt(PlayerController::kWorldKey, world);
        if (level > 1) SetRecord(world, level, level, 0);
        Boot();
        Pc().stickHolderTemplate = kRunnerHolder;
        Pc().hitParticleTemplate = "Test/Hit";
    }
    // Boots and starts a round; the runner waits for its first tap.
    void StartRunnerRound(int world = 0, int level = 1) {
        BootRunner(world, level);
        Pc().StartRound();
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_EQ(Mc().gameState, Qarv::RoundPhase::WaitingForFirstTap);
        ASSERT_EQ(Runner().status, 0);
    }
    // A tap on the scene: press this frame, release the next.
    void TapField() { Tap({270.0f, 100.0f}); }

    // Needs a booted scene. Without a current mode, or with one of another type, the cast gives
    // null and must not be dereferenced.
    Qarv::GameSmashCoin& Runner() { return *dynamic_cast<Qarv::GameSmashCoin*>(Qarv::GamePacker::currentMode.Get()); }
    BlockManager& RunnerBlock() { return *Runner().runner; }
    engine::Rigidbody& Body() { return *RunnerBlock().body; }
    MapManager& SegmentAt(std::size_t i) { return *Runner().segments.at(i); }
    // The item (coin or prop) in segment i, or nullptr.
    static BlockManager* ItemOf(MapManager& segment) {
        // Looks only at the holder's direct children. The ring is passed over by its block type,
        // and a coin that was replaced in this frame is still listed but already marked destroyed,
        // so the prop is found in its place.
        engine::SceneObject* holder = segment.Point(0);
        for (auto* child : holder->Children())
            if (auto* b = child->GetComponent<BlockManager>();
                b && b->blockType == BlockManager::kItem && !child->IsDestroyed())
                return b;
        return nullptr;
    }
    static BlockManager& RingBlock(MapManager& segment) { return *segment.segment->GetComponent<BlockManager>(); }
    static BlockManager& DeadlyBlock(MapManager& segment) { return *segment.Point(1)->GetComponent<BlockManager>(); }

    RunnerTuning tuning;
};

// The runner course's templates. The segment's hierarchy is what the mode reads:
//
//   Segment            MapManager: segment = Ring, points = [RingHolder, Skull]; sits at the origin
//     RingHolder       placed at (ring x, 0, segment z)
//       Ring           mesh collider, rotator, obstacle block (its growth step is the sub-type)
//         RingMesh     mesh filter and renderer (the colour)
//         Sparks       hit sparks
//       Coin           the default item, replaced by a prop in some segments
//     Skull            the deadly block, placed beside the ring or hidden
//       SkullMesh      its renderer (the colour)
#include <memory>

#include "content/SmashCoinTuning.h"
#include "content/templates/RunnerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/media/Material.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/play/BlockManager.h"
#include "game/play/GameSmashCoin.h"
#include "game/play/GameSmashCoinCnf.h"
#include "game/play/MapManager.h"
#include "game/play/PhysicalClone.h"
#include "game/play/PhysicalCloneRef.h"
#include "game/play/RotateHomeObj.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;

// Makes a new material on each call, so paint meant to be shared has to be kept by the caller, as
// CourseLooks does; unlit paint shows its plain colour whatever the light.
std::shared_ptr<engine::Material> Paint(const char* name, Color color, bool unlit = false) {
    auto material = std::make_shared<engine::Material>(name, color);
    material->unlit = unlit;
    return material;
}

// Hangs a drawn child under the parent. The child carries no collider or block, so it can be
// tilted, as the coin's disc is, without turning the trigger or the axis its parent spins about.
SceneObject& Visual(SceneObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                    std::shared_ptr<engine::Material> material) {
    SceneObject& o = engine::CreateObject(name, &parent);
    o.AddComponent<engine::MeshFilter>(std::move(mesh));
    o.AddComponent<engine::MeshRenderer>(std::move(material));
    return o;
}

// Meshes and materials are built once and shared by every segment, prop and marker, so a segment costs no mesh
// building; a renderer copies its material before it changes one (MeshRenderer::GetMaterial).
struct CourseLooks {
    std::shared_ptr<engine::Mesh> coin = engine::MeshBuilder::Cylinder(0.35f, 0.08f, 20);
    std::shared_ptr<engine::Material> coinPaint = Paint("Coin", {1.0f, 0.80f, 0.15f});
    std::shared_ptr<engine::Mesh> skull = engine::MeshBuilder::Sphere(0.55f, 18, 12);
    std::shared_ptr<engine::Material> skullPaint = Paint("Skull", {0.16f, 0.14f, 0.18f});
    std::shared_ptr<engine::Mesh> eye = engine::MeshBuilder::Sphere(0.12f, 10, 6);
    std::shared_ptr<engine::Material> eyePaint = Paint("SkullEyes", {1.0f, 0.25f, 0.2f}, true);
    std::shared_ptr<engine::Mesh> smallProp = engine::MeshBuilder::Sphere(0.25f, 16, 10);
    std::shared_ptr<engine::Material> smallPaint = Paint("PropSmall", {0.2f, 0.5f, 1.0f});
    std::shared_ptr<engine::Mesh> smallRing = engine::MeshBuilder::Torus(0.4f, 0.05f, 24, 8);
    std::shared_ptr<engine::Material> smallRingPaint = Paint("PropSmallRing", Color::White());
    std::shared_ptr<engine::Mesh> bigProp = engine::MeshBuilder::Box(glm::vec3(0.55f));
    std::shared_ptr<engine::Material> bigPaint = Paint("PropBig", {0.95f, 0.25f, 0.25f});
    std::shared_ptr<engine::Mesh> slowProp = engine::MeshBuilder::Torus(0.32f, 0.1f, 24, 10);
    std::shared_ptr<engine::Material> slowPaint = Paint("PropSlow", {0.3f, 0.85f, 0.4f});
    std::shared_ptr<engine::Mesh> slowCore = engine::MeshBuilder::Sphere(0.15f, 12, 8);
    std::shared_ptr<engine::Material> slowCorePaint = Paint("PropSlowCore", Color::White());
    std::shared_ptr<engine::Mesh> markerLine =
        engine::MeshBuilder::Box({kSmashCoinTuning.laneHalfWidth * 2.0f, 0.08f, 0.3f});
};

// Built on the first call rather than at program start, then kept until exit; the pointers handed
// out share these same objects.
const CourseLooks& Looks() {
    static const CourseLooks looks;
    return looks;
}

// A burst of particles that removes itself when the particles are gone.
void Burst(SceneObject& root, Color from, Color to, int count, float speed, float lifetime, float size) {
    auto& p = root.AddComponent<engine::ParticleSystem>();
    p.loop = false;
    p.duration = lifetime;
    p.rateOverTime = 0.0f;
    p.bursts = {{0.0f, count}};
    p.startLifetime = lifetime;
    p.startSpeed = speed;
    p.startSize = size;
    p.endSize = 0.0f;
    p.startColor = from;
    p.endColor = to;
    p.shape = engine::ParticleShape::Sphere;
    p.shapeRadius = 0.2f;
    // The half second is a margin after the last particle: a burst of 0.8 s has its object removed
    // after 1.3 s.
    engine::Eng().DestroyAfter(&root, lifetime + 0.5f);
}

// An item's block, reported through its trigger as a physical copy of itself.
BlockManager& ItemBlock(SceneObject& root, int subType, float radius) {
    auto& block = root.AddComponent<BlockManager>();
    block.blockType = BlockManager::kItem;
    block.subType = subType;
    auto& trigger = root.AddComponent<engine::SphereCollider>(radius);
    // A trigger reports overlaps without a physical push, so touching an item does not bounce the
    // runner.
    trigger.isTrigger = true;
    auto& record = root.AddComponent<Qarv::PhysicalClone>();
    // The record points to the block and the block back to it, and the ref below leads to the
    // record; all are components of root, so these plain pointers go together with it.
    record.block = &block;
    block.physicalClone = &record;
    root.AddComponent<Qarv::PhysicalCloneRef>().physicalClone = &record;
    return block;
}

void Spin(SceneObject& o, float degreesPerSecond) {
    o.AddComponent<Qarv::RotateHomeObj>().spinSpeed = {0.0f, degreesPerSecond, 0.0f};
}

void BuildCoin(SceneObject& root) {
    ItemBlock(root, 0, 0.45f);
    Spin(root, 150.0f);
    SceneObject& disc = Visual(root, "CoinMesh", Looks().coin, Looks().coinPaint);
    // Stands the flat cylinder on its edge. The tilt is on the child, so the root still spins
    // about its own upright axis and the coin shows its faces in turn.
    disc.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

// Only the holder and the skull hang directly under the root, so the ring and its coin can be
// moved sideways without taking the skull along.
void BuildSegment(SceneObject& root) {
    auto& map = root.AddComponent<MapManager>();
    SceneObject& holder = engine::CreateObject("RingHolder", &root);

    SceneObject& ring = engine::CreateObject("Ring", &holder);
    // Set 0, mesh 1 is the round ring with one gap of 80 degrees (360 - 280). RegisterRingMeshes
    // has to have run before a segment is built. Collider and filter each take the mesh, so a
    // change of ring has to reach both, or the runner would hit another shape than the one drawn.
    auto defaultMesh = engine::Resources::LoadMesh("3rd/Meshs/World_0_1");
    auto& collider = ring.AddComponent<engine::MeshCollider>(defaultMesh);
    collider.friction = 0.1f;
    collider.bounciness = 0.4f;
    Spin(ring, 90.0f);
    auto& ringBlock = ring.AddComponent<BlockManager>();
    ringBlock.blockType = BlockManager::kObstacle;
    ringBlock.subType = 1;
    Visual(ring, "RingMesh", defaultMesh, engine::Resources::LoadMaterial("3rd/Color/Color_2"));
    // Being under the ring, the sparks turn and scale with it; they do not start by themselves but
    // are reached through the block's particles pointer.
    SceneObject& sparks = engine::CreateObject("Sparks", &ring);
    auto& p = sparks.AddComponent<engine::ParticleSystem>();
    p.playOnAwake = false;
    p.loop = false;
    p.duration = 0.4f;
    p.rateOverTime = 0.0f;
    p.bursts = {{0.0f, 10}};
    p.startLifetime = 0.4f;
    p.startSpeed = 1.0f;  // in the ring's scaled space
    p.startSize = 0.08f;
    p.endSize = 0.0f;
    p.startColor = {1.0f, 0.95f, 0.6f};
    p.endColor = {1.0f, 0.6f, 0.2f, 0.0f};
    ringBlock.particles = &p;

    // The coin hangs from the holder, not the ring, so neither the ring's spin nor its scale
    // reaches it.
    BuildCoin(engine::CreateObject("Coin", &holder));

    SceneObject& skull = engine::CreateObject("Skull", &root);
    auto& deadly = skull.AddComponent<BlockManager>();
    deadly.blockType = BlockManager::kDeadly;
    skull.AddComponent<engine::SphereCollider>(0.55f);
    SceneObject& head = Visual(skull, "SkullMesh", Looks().skull, Looks().skullPaint);
    for (float x : {-0.2f, 0.2f}) {
        // Each eye's centre lies about 0.53 from the head's centre, just under the surface at
        // 0.55, so roughly half of the eye stands out. As a child of the head it moves along with
        // it.
        SceneObject& eye = Visual(head, "Eye", Looks().eye, Looks().eyePaint);
        eye.transform().SetLocalPosition({x, 0.2f, -0.45f});
    }

    map.segment = &ring;
    map.points = {&holder, &skull};
}

// A sub-type other than 1 or 2 gets the look of the slow prop, but keeps its own number in the
// block.
void BuildProp(SceneObject& root, int subType) {
    ItemBlock(root, subType, 0.5f);
    switch (subType) {
        case 1:  // a small, heavy runner
            Spin(root, 120.0f);
            Visual(root, "PropMesh", Looks().smallProp, Looks().smallPaint);
            Visual(root, "PropRing", Looks().smallRing, Looks().smallRingPaint);
            break;
        case 2: {  // a big, light runner that sinks its ring
            Spin(root, 90.0f);
            SceneObject& cube = Visual(root, "PropMesh", Looks().bigProp, Looks().bigPaint);
            cube.transform().SetLocalEulerAngles({35.0f, 0.0f, 35.0f});
            break;
        }
        default:  // slow rings
            Spin(root, -60.0f);
            Visual(root, "PropMesh", Looks().slowProp, Looks().slowPaint);
            Visual(root, "PropCore", Looks().slowCore, Looks().slowCorePaint);
            break;
    }
}

// The line mesh is shared, while the paint is made for each marker because the colour differs;
// unlit keeps that colour the same in any light.
void BuildMarker(SceneObject& root, Color color) {
    Visual(root, "Line", Looks().markerLine, Paint("Marker", color, true));
}

void BuildLevel(SceneObject& root) {
    const auto& tuning = kSmashCoinTuning;
    SceneObject& o = engine::CreateObject("SmashCoin", &root);
    auto& cnf = o.AddComponent<Qarv::GameSmashCoinCnf>();
    cnf.segmentTemplate = kSegmentTemplate;
    // The order of the array becomes the order in cnf, so reordering the names would swap the
    // effects; the same holds for the props and markers below.
    for (const char* effect : kEffectTemplates) cnf.effects.emplace_back(effect);
    cnf.tapForce = tuning.tapForce;
    cnf.speedRange = tuning.speedRange;
    cnf.minSpin = tuning.minSpin;
    for (const char* prop : kPropTemplates) cnf.propTemplates.emplace_back(prop);
    cnf.propChance = tuning.propChance;
    for (const char* marker : kMarkerTemplates) cnf.markerTemplates.emplace_back(marker);

    auto& mode = o.AddComponent<Qarv::GameSmashCoin>();
    mode.modeName = tuning.modeName;
    mode.helpVersion = tuning.helpVersion;
    mode.helpCode = tuning.helpCode;
    mode.actionPrice = tuning.actionPrice;
    mode.freeActionLevel = tuning.freeActionLevel;
    mode.seedSuffix = tuning.seedSuffix;
    mode.laneHalfWidth = tuning.laneHalfWidth;
    mode.segmentSpacing = tuning.segmentSpacing;
    mode.spawnAhead = tuning.spawnAhead;
}

}  // namespace

// The level refers to the other templates by name only, so each name registered here must be the
// same constant that BuildLevel passes on.
void RegisterRunnerTemplates() {
    using engine::Templates;
    Templates::Register(kRunnerLevelTemplate, BuildLevel);
    Templates::Register(kSegmentTemplate, BuildSegment);
    // The sub-type is caught by value, one above the index: index 0 gives Prop_Small sub-type 1,
    // index 2 gives Prop_Slow sub-type 3. Sub-type 0 stays with the coin.
    for (int i = 0; i < 3; ++i)
        Templates::Register(kPropTemplates[i], [subType = i + 1](SceneObject& root) { BuildProp(root, subType); });
    Templates::Register(kMarkerTemplates[0], [](SceneObject& r) { BuildMarker(r, {1.0f, 0.82f, 0.2f}); });
    Templates::Register(kMarkerTemplates[1], [](SceneObject& r) { BuildMarker(r, {0.3f, 0.6f, 1.0f}); });
    Templates::Register(kMarkerTemplates[2], [](SceneObject& r) { BuildMarker(r, {1.0f, 0.3f, 0.3f}); });
    // The end colour of each effect has alpha 0, so the particles fade out while they shrink to
    // nothing.
    Templates::Register(kEffectTemplates[0], [](SceneObject& r) {
        Burst(r, {0.9f, 0.1f, 0.1f}, {0.2f, 0.0f, 0.0f, 0.0f}, 40, 6.0f, 0.8f, 0.35f);
    });
    Templates::Register(kEffectTemplates[1], [](SceneObject& r) {
        Burst(r, {1.0f, 0.9f, 0.3f}, {1.0f, 0.6f, 0.1f, 0.0f}, 30, 5.0f, 0.7f, 0.3f);
    });
    Templates::Register(kEffectTemplates[2], [](SceneObject& r) {
        Burst(r, Color::White(), Color::White().WithAlpha(0.0f), 12, 3.0f, 0.35f, 0.2f);
    });
}

}  // namespace content

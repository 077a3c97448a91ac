#include "content/templates/StickTemplates.h"

#include "content/templates/FigurePose.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/media/Animator.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/TrailRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/BlockManager.h"
#include "game/play/PhysicalClone.h"
#include "game/play/PhysicalCloneRef.h"
#include "game/play/PlayerController.h"

namespace content {
namespace {

enum class Body { Capsule, Block, Barrel };
enum class Head { Ball, Cube };
enum class Extra { None, Halo, Hat, Ears, Antenna };

struct FigureLook {
    Body body;
    Head head;
    Extra extra;
    engine::Color bodyColor, headColor, extraColor;
    float stretch;  // height factor of the body
};

engine::Color FromHsv(float h, float s, float v) {
    h = h - std::floor(h);
    float c = v * s;
    float x = c * (1.0f - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1.0f));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h * 6.0f) % 6) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

// Every figure differs from its neighbours in shape, and the golden-ratio hue walk keeps the colours apart.
FigureLook LookOf(int id) {
    float hue = std::fmod(0.08f + 0.618034f * static_cast<float>(id), 1.0f);
    return FigureLook{
        static_cast<Body>(id % 3),
        static_cast<Head>((id / 3) % 2),
        static_cast<Extra>((id / 2 + id) % 5),
        FromHsv(hue, 0.70f, 0.92f),
        FromHsv(hue + 0.04f, 0.25f, 1.0f),
        FromHsv(hue + 0.5f, 0.75f, 0.95f),
        0.85f + 0.1f * static_cast<float>(id % 4),
    };
}

// Meshes are shared by every figure; only the materials differ.
struct FigureMeshes {
    std::shared_ptr<engine::Mesh> capsule = engine::MeshBuilder::Capsule(0.28f, 0.9f, 16, 8);
    std::shared_ptr<engine::Mesh> block = engine::MeshBuilder::Box({0.5f, 0.8f, 0.38f});
    std::shared_ptr<engine::Mesh> barrel = engine::MeshBuilder::Cylinder(0.3f, 0.8f, 16);
    std::shared_ptr<engine::Mesh> ball = engine::MeshBuilder::Sphere(0.24f, 16, 10);
    std::shared_ptr<engine::Mesh> cube = engine::MeshBuilder::Box(glm::vec3(0.42f));
    std::shared_ptr<engine::Mesh> halo = engine::MeshBuilder::Torus(0.22f, 0.04f, 20, 6);
    std::shared_ptr<engine::Mesh> hat = engine::MeshBuilder::Cylinder(0.2f, 0.22f, 14);
    std::shared_ptr<engine::Mesh> ear = engine::MeshBuilder::Sphere(0.09f, 10, 6);
    std::shared_ptr<engine::Mesh> stalk = engine::MeshBuilder::Cylinder(0.025f, 0.3f, 6);
};

const FigureMeshes& Meshes() {
    static const FigureMeshes meshes;
    return meshes;
}

engine::SceneObject& Part(engine::SceneObject& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                          const engine::Color& color, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    auto& part = engine::CreateObject(name, &parent);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    part.AddComponent<engine::MeshFilter>(mesh);
    part.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>(name, color));
    return part;
}

void BuildFigure(engine::SceneObject& root, int id) {
    const FigureMeshes& m = Meshes();
    FigureLook look = LookOf(id);
    float bodyHeight = 0.8f * look.stretch;
    const auto& bodyMesh = look.body == Body::Capsule ? m.capsule : look.body == Body::Block ? m.block : m.barrel;
    // The figure's animator sits on its first part.
    auto& body = Part(root, "Body", bodyMesh, look.bodyColor, {0, 0.1f + bodyHeight / 2, 0}, {1, look.stretch, 1});
    body.AddComponent<engine::Animator>();
    body.AddComponent<FigurePose>();
    float headY = 0.1f + bodyHeight + 0.22f;
    Part(root, "Head", look.head == Head::Ball ? m.ball : m.cube, look.headColor, {0, headY, 0});
    // Eyes face +z, so a figure shows which way it goes.
    for (float side : {-1.0f, 1.0f})
        Part(root, "Eye", m.ear, engine::Color::Black(), {side * 0.09f, headY + 0.04f, 0.2f}, glm::vec3(0.45f));
    switch (look.extra) {
        case Extra::None: break;
        case Extra::Halo: Part(root, "Halo", m.halo, look.extraColor, {0, headY + 0.34f, 0}); break;
        case Extra::Hat: Part(root, "Hat", m.hat, look.extraColor, {0, headY + 0.3f, 0}); break;
        case Extra::Ears:
            for (float side : {-1.0f, 1.0f})
                Part(root, "Ear", m.ear, look.extraColor, {side * 0.22f, headY + 0.18f, 0});
            break;
        case Extra::Antenna:
            Part(root, "Stalk", m.stalk, look.extraColor, {0, headY + 0.38f, 0});
            Part(root, "Tip", m.ear, look.extraColor, {0, headY + 0.55f, 0});
            break;
    }
}

// The holder is the runner: a body that turns only about y and keeps its height, a capsule about the course's
// ring height (y -0.5 to 0.5), and the runner block, which is its own physical copy so items (triggers) report
// through PhysicalCloneRef. The trail waits for the first tap. Its first child receives the figure, with its
// feet on the floor at y -0.5.
void BuildHolder(engine::SceneObject& root) {
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotationX |
                        engine::RigidbodyConstraints::FreezeRotationZ);
    auto& collider = root.AddComponent<engine::CapsuleCollider>(0.35f, 1.0f);
    collider.friction = 0.1f;
    collider.bounciness = 0.5f;
    auto& block = root.AddComponent<BlockManager>();
    block.blockType = BlockManager::kRunner;
    block.body = &body;
    auto& record = root.AddComponent<Qarv::PhysicalClone>();
    record.block = &block;
    block.physicalClone = &record;
    root.AddComponent<Qarv::PhysicalCloneRef>().physicalClone = &record;
    auto& trail = root.AddComponent<engine::TrailRenderer>();
    trail.emitting = false;
    trail.time = 0.6f;
    trail.startWidth = 0.5f;
    trail.startColor = {1.0f, 1.0f, 1.0f, 0.8f};
    block.trail = &trail;
    engine::CreateObject("Figure", &root).transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
}

// The random-stick entry of the character choice: a grey figure with a gold question mark above its head, all
// under one first child so that the whole of it tumbles when it is shown large (it has no clips).
void BuildRandomStick(engine::SceneObject& root) {
    const FigureMeshes& m = Meshes();
    const engine::Color grey{0.55f, 0.58f, 0.66f, 1.0f}, gold{1.0f, 0.79f, 0.30f, 1.0f};
    auto& mystery = engine::CreateObject("Mystery", &root);
    // Centred on the middle of the whole shape, so that it tumbles in place.
    mystery.transform().SetLocalPosition({0.0f, 0.75f, 0.0f});
    mystery.transform().SetLocalScale(glm::vec3(0.8f));
    Part(mystery, "Body", m.capsule, grey, {0, -0.5f, 0});
    Part(mystery, "Head", m.ball, grey, {0, -0.04f, 0});
    // The question mark: a hook of a ring, a stalk and a dot, standing in the figure's plane.
    Part(mystery, "Hook", m.halo, gold, {0, 0.7f, 0}, glm::vec3(0.9f)).transform().SetLocalEulerAngles({90, 0, 0});
    Part(mystery, "Stalk", m.stalk, gold, {0, 0.46f, 0}, {1.6f, 0.5f, 1.6f});
    Part(mystery, "Dot", m.ear, gold, {0, 0.32f, 0});
}

}  // namespace

void BuildStickFigure(engine::SceneObject& root, int id) { BuildFigure(root, id); }

void RegisterStickTemplates() {
    engine::Templates::Register(kStickHolderTemplate, BuildHolder);
    engine::Templates::Register(kRandomStickTemplate, BuildRandomStick);
    for (int id = 0; id < kStickFigureCount; ++id)
        engine::Templates::Register(PlayerController::kStickTemplatePrefix + std::to_string(id),
                                    [id](engine::SceneObject& root) { BuildFigure(root, id); });
}

}  // namespace content

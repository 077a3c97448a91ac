// The stick holder (the runner's physics block) and the first stick figure.
//
//   StickHolder   body, capsule collider, runner block with its own physical copy record, trail
//     Slot        receives the figure
//   Stick_0
//     Body        animator, the figure's mesh; its nose shows which way a tap pushes
//       Nose
#include <memory>

#include "content/templates/RunnerTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/media/Animator.h"
#include "engine/media/Material.h"
#include "engine/media/MeshBuilder.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/TrailRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/BlockManager.h"
#include "game/play/PhysicalClone.h"
#include "game/play/PhysicalCloneRef.h"

namespace content {
namespace {

using engine::SceneObject;

void BuildHolder(SceneObject& root) {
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
    trail.emitting = false;  // the first tap starts it
    trail.time = 0.6f;
    trail.startWidth = 0.5f;
    trail.startColor = {1.0f, 1.0f, 1.0f, 0.8f};
    block.trail = &trail;
    engine::CreateObject("Slot", &root);
}

void BuildFirstStick(SceneObject& root) {
    SceneObject& body = engine::CreateObject("Body", &root);
    body.AddComponent<engine::Animator>();
    body.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Capsule(0.35f, 1.0f, 16, 10));
    body.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Stick_0", engine::Color{1.0f, 0.55f, 0.2f}));
    SceneObject& nose = engine::CreateObject("Nose", &body);
    nose.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({0.16f, 0.16f, 0.3f}));
    nose.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>("Stick_0_Nose", engine::Color::White()));
    nose.transform().SetLocalPosition({0.0f, 0.2f, 0.35f});
}

}  // namespace

void RegisterStickTemplates() {
    engine::Templates::Register(kStickHolderTemplate, BuildHolder);
    engine::Templates::Register(kFirstStickTemplate, BuildFirstStick);
}

}  // namespace content

/*
 * Turns engine contact callbacks on a copy's collider into block events for the PlayerController.
 * Enter callbacks go through ReportStart and exit callbacks through ReportEnd; both use Pair to
 * find the two blocks behind the colliders. Without a controller the report is dropped.
 */
#include "game/play/PhysicalCloneRef.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/BlockManager.h"
#include "game/play/PhysicalClone.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"

namespace Qarv {

BlockManager* PhysicalCloneRef::Block() const {
    PhysicalClone* record = physicalClone.Get();
    return record ? record->block.Get() : nullptr;
}

// On false, a or b may still have been set, so callers use them only after true.
bool PhysicalCloneRef::Pair(engine::SceneObject* other, BlockManager*& a, BlockManager*& b) const {
    if (!other) return false;
    auto* otherRef = other->GetComponent<PhysicalCloneRef>();
    if (!otherRef) return false;
    a = Block();
    b = otherRef->Block();
    return a && b;
}

void PhysicalCloneRef::ReportStart(engine::SceneObject* other, bool trigger, const engine::Collision* collision) {
    BlockManager* a = nullptr;
    BlockManager* b = nullptr;
    // Pair has to come first: until it succeeds, a and b may be null and their power cannot be
    // read.
    if (!Pair(other, a, b) || a->power < 0 || b->power < 0) return;
    RoundState* round = RoundPanels::Current().Round();
    if (!round || round->gameState < kLowestRoundState) return;
    if (auto* pc = PlayerController::Instance.Get()) pc->OnBlocksCollide(a, b, trigger, collision);
}

// Power and round state are not checked, so an end can arrive for a contact whose start was held
// back.
void PhysicalCloneRef::ReportEnd(engine::SceneObject* other) {
    BlockManager* a = nullptr;
    BlockManager* b = nullptr;
    if (!Pair(other, a, b)) return;
    if (auto* pc = PlayerController::Instance.Get()) pc->OnBlockEvent(a, b, exitCode);
}

void PhysicalCloneRef::OnCollisionEnter(const engine::Collision& collision) {
    ReportStart(collision.gameObject(), false, &collision);
}

void PhysicalCloneRef::OnCollisionExit(const engine::Collision& collision) { ReportEnd(collision.gameObject()); }

void PhysicalCloneRef::OnTriggerEnter(engine::Collider& other) { ReportStart(&other.gameObject(), true, nullptr); }

void PhysicalCloneRef::OnTriggerExit(engine::Collider& other) { ReportEnd(&other.gameObject()); }

void PhysicalCloneRef::FixedUpdate() {
    BlockManager* block = Block();
    // Only blocks of type 1 are sampled; for others lastVelocity keeps its value.
    if (!block || block->blockType != 1) return;
    if (auto* body = block->body.Get()) lastVelocity = body->Velocity();
}

}  // namespace Qarv

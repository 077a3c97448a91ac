#pragma once
// Sits on each collider of a physical copy and reports the copy's contacts as contacts of the blocks the two
// copies stand for. Solid contacts and trigger entries are reported while both blocks have power 0 or more;
// contact ends and trigger exits are always reported, with exitCode. Unlike a block's own contacts these are
// reported in every round state, also after a round ended.
//
// Both sides need a PhysicalCloneRef whose record names a block; anything else is not a copy contact.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BlockManager;

namespace Qarv {

class PhysicalClone;

class PhysicalCloneRef : public engine::Component {
public:
    // The lowest round state in which copy contacts count: every state the game uses.
    static constexpr int kLowestRoundState = -99;

    engine::Ref<PhysicalClone> physicalClone;
    glm::vec3 lastVelocity{0.0f};  // the copied runner's velocity at the last physics step
    int exitCode = 0;              // passed with contact-end reports

    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // This side's block, or nullptr.
    BlockManager* Block() const;

private:
    // The two blocks of a copy contact with `other`, or false when it is not one.
    bool Pair(engine::SceneObject* other, BlockManager*& a, BlockManager*& b) const;
    void ReportStart(engine::SceneObject* other, bool trigger, const engine::Collision* collision);
    void ReportEnd(engine::SceneObject* other);
};

}  // namespace Qarv

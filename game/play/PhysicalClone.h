#pragma once
// The record of a physical copy: the block the copy stands for. The copy's colliders point here through their
// PhysicalCloneRef, so a contact of the copy reads as a contact of the block.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BlockManager;

namespace Qarv {

class PhysicalClone : public engine::Component {
public:
    engine::Ref<BlockManager> block;
};

}  // namespace Qarv

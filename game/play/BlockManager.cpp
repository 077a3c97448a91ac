/*
 * Narrows a collision callback down to contacts between two blocks during a round and passes those
 * on to the player controller.
 */
#include "game/play/BlockManager.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundPanels.h"

void BlockManager::OnCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject* otherObject = collision.gameObject();
    if (!otherObject) return;
    BlockManager* other = otherObject->GetComponent<BlockManager>();
    // Either side can veto the report with a negative power; a power of 0 still counts.
    if (!other || power < 0 || other->power < 0) return;
    Qarv::RoundState* round = Qarv::RoundPanels::Current().Round();
    if (!round || round->gameState <= Qarv::RoundPhase::BeforeFirstRound) return;
    if (auto* pc = PlayerController::Instance.Get()) pc->OnBlocksCollide(this, other, false, &collision);
}

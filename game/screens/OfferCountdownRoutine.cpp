/*
 * Waits out the offer and ends it through a Ref, tested after the wait because the controller may
 * be gone by then.
 */
#include "game/screens/OfferCountdownRoutine.h"

#include "engine/core/Ref.h"
#include "game/screens/MainController.h"

engine::Routine OfferCountdownRoutine(MainController& panels) {
    engine::Ref<MainController> owner(&panels);
    co_await engine::Seconds{MainController::kOfferSeconds};
    if (owner) owner->EndContinueOffer();
}

#pragma once
// The continue offer's clock: after five seconds it ends the offer (the result panel follows), unless a button of
// the offer stopped it first. It runs on the offer's countdown ring, so hiding the offer panel ends it too.
#include "engine/core/Routine.h"

class MainController;

engine::Routine OfferCountdownRoutine(MainController& panels);

#pragma once
// The class-wide state of the round and what it talks to, cleared in one place so every fixture that plays a
// round starts from the same clean slate (a hook or mode left over from an earlier test would point at a dead
// scene).
#include "game/play/GamePacker.h"
#include "game/play/PlayerController.h"
#include "game/play/RoundServices.h"
#include "game/play/RoundSounds.h"
#include "game/play/VersusRace.h"
#include "game/screens/MainController.h"
#include "game/state/SoundManager.h"
#include "game/uikit/I18N.h"

inline void ResetRoundStatics() {
    PlayerController::ResetStatics();
    MainController::ResetStatics();
    Qarv::RoundServices::Reset();
    Qarv::RoundSounds::Set(nullptr);
    Qarv::VersusRace::Set(nullptr);
    Qarv::GamePacker::ResetStatics();
    SoundManager::ResetStatics();
    Velmar::I18N::ResetClassState();
}

/*
 * Hands out the installed sound player, or the shared silent one while none is set.
 */
#include "game/play/RoundSounds.h"

namespace Qarv {
namespace {

SilentRoundSounds silent;
RoundSounds* installed = nullptr;

}  // namespace

RoundSounds& RoundSounds::Current() { return installed ? *installed : silent; }

void RoundSounds::Set(RoundSounds* sounds) { installed = sounds; }

}  // namespace Qarv

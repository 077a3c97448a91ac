/*
 * Holds the installed race as a plain, non-owning pointer and falls back to a stateless idle
 * object.
 */
#include "game/play/VersusRace.h"

namespace Qarv {
namespace {

IdleVersusRace idle;
VersusRace* installed = nullptr;

}  // namespace

VersusRace& VersusRace::Current() { return installed ? *installed : idle; }

void VersusRace::Set(VersusRace* race) { installed = race; }

}  // namespace Qarv

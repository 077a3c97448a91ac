#pragma once
// The language the game shows now, for the code below the localization (the game name in the share text). The
// localization installs itself as the source while it is loaded; without a source the answer is the default
// language, English, with a log line the first time.
//
//   Velmar::SetGameLanguageSource([] { return Velmar::GameLanguage::FR; });  // a test's source
//   Velmar::SetGameLanguageSource(nullptr);                                 // none again
#include "game/state/GameLanguage.h"

namespace Velmar {

using GameLanguageSource = GameLanguage (*)();

void SetGameLanguageSource(GameLanguageSource source);
// True while a source is installed.
bool GameLanguageSourceInstalled();
GameLanguage CurrentGameLanguage();

}  // namespace Velmar

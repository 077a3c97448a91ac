#pragma once
// A text for one language, set in the scenes (game names per language).
#include <string>

#include "game/state/GameLanguage.h"

struct TavikLanguageStrings {
    Velmar::GameLanguage language = Velmar::GameLanguage::EN;
    std::string txt;
};

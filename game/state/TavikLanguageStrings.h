#pragma once
// A text for one language, set in the scenes (game names per language).
#include <string>

struct TavikLanguageStrings {
    int language = 0;  // a value of the game's language enumeration (0 is the default language)
    std::string txt;
};

#pragma once
// The clip one language plays in a per-language audio source.
#include <string>

#include "game/state/GameLanguage.h"

namespace Velmar {

struct I18NSounds {
    GameLanguage language = GameLanguage::EN;
    std::string clip;  // audio clip resource path; empty is a record that plays nothing
};

}  // namespace Velmar

#pragma once
// The picture one language shows in a per-language image or sprite.
#include <string>

#include "game/state/GameLanguage.h"

namespace Velmar {

struct I18NSprites {
    GameLanguage language = GameLanguage::EN;
    std::string image;  // sprite resource path; empty is a record that shows no picture
};

}  // namespace Velmar

#include "game/play/GamePackerWorld.h"

#include "game/state/GlobalGameHelper.h"
#include "game/uikit/I18N.h"

namespace Qarv {

int GamePackerWorld::GetMaxLevel() const {
    if (maxLevel > 0) return maxLevel;
    if (maxLevel == 0) return GlobalGameHelper::levelCap;
    return kUnlimitedLevels;
}

std::string GamePackerWorld::GetDisplayName(const std::string& prefix) const {
    if (name.empty()) return nameExt;
    std::string key = prefix + name;
    auto* i18n = Velmar::I18N::Instance();
    // Without a translation table the key itself is the best name there is.
    std::string translated = i18n ? i18n->GetText(key) : key;
    return translated + nameExt;
}

}  // namespace Qarv

#pragma once
// The rule the per-language image, sprite and sound components share for picking what to show.
#include <optional>
#include <string>
#include <vector>

#include "game/state/GameLanguage.h"

namespace Velmar {

// The asset for `language`: none when there are no records (the component then keeps what it shows); else the
// asset of the first record for that language, even an empty one; else `defaultAsset`.
template <class Record>
std::optional<std::string> ChooseLanguageAsset(const std::string& defaultAsset, const std::vector<Record>& records,
                                               GameLanguage language, std::string Record::*asset) {
    if (records.empty()) return std::nullopt;
    for (const Record& r : records)
        if (r.language == language) return r.*asset;
    return defaultAsset;
}

}  // namespace Velmar

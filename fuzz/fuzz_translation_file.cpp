// Feeds arbitrary bytes to the translation file reader, then asks for every key it read, in every language,
// with and without parameters, so the text formatting sees whatever the cells hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/uikit/I18N.h"
#include "game/uikit/LanguageFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Velmar::LanguageFile file = Velmar::ParseLanguageFile(text);

    Velmar::I18N i18n;
    i18n._texts = file.texts;
    i18n._languages = file.languages;
    const std::vector<std::string> params = {"a", "{0}", "}}"};
    for (const auto& [lang, table] : file.texts) {
        i18n._gameLang = lang;
        for (const auto& [key, value] : table) {
            (void)i18n.GetText(key);
            (void)i18n.GetText(key, params);
        }
    }
    return 0;
}

/*
 * Splits text into views that share the caller's buffer, and builds cleaned copies of remote
 * names, which cannot add fields to a message they are put into.
 */
#include "game/net/TextFields.h"

#include "engine/text/Utf8.h"

namespace net {

namespace {
constexpr std::size_t kMaxNameCodePoints = 15;
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator, std::size_t maxFields) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (true) {
        // The last allowed field takes the rest unsplit: "a,b,c" at a limit of 2 gives "a" and
        // "b,c".
        if (maxFields > 0 && fields.size() + 1 == maxFields) {
            fields.push_back(text.substr(at));
            break;
        }
        std::size_t end = text.find(separator, at);
        if (end == std::string_view::npos) {
            fields.push_back(text.substr(at));
            break;
        }
        fields.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

std::string CleanRemoteName(std::string_view name) {
    std::string clean = engine::text::CleanTypedText(name);
    std::erase_if(clean, [](char c) { return c == '|' || c == '&' || c == ','; });
    // Counted after the separators are gone; 16 code points become 15 plus "..".
    if (engine::text::CodePointCount(clean) <= kMaxNameCodePoints) return clean;
    std::string cut(engine::text::TruncateCodePoints(clean, kMaxNameCodePoints));
    return cut + "..";
}

}  // namespace net

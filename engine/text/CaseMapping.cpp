/*
 * Casing is done on ICU's UTF-16 string between two UTF-8 conversions; the result can be longer
 * than the input.
 */
#include "engine/text/CaseMapping.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine::text {
namespace {

icu::UnicodeString FromUtf8(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string ToUtf8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

}  // namespace

std::string ToUpperInvariant(std::string_view utf8) {
    icu::UnicodeString u = FromUtf8(utf8);
    // The overload without a locale follows the process default, where Turkish rules would give
    // "i" a dotted capital.
    u.toUpper(icu::Locale::getRoot());
    return ToUtf8(u);
}

std::string ToLowerInvariant(std::string_view utf8) {
    icu::UnicodeString u = FromUtf8(utf8);
    u.toLower(icu::Locale::getRoot());
    return ToUtf8(u);
}

}  // namespace engine::text

// Feeds arbitrary bytes to the text parsers that read outside text: format texts (the translation table), rich
// text (labels that show translated texts and player names), colours in tags, and numbers from stored values and
// typed input. None may crash, hang or read out of bounds; numbers must read back as they were written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/ColorText.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "engine/text/RichText.h"
#include "engine/text/StrictParse.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    std::string_view s(reinterpret_cast<const char*>(data), size);
    using namespace engine::text;

    std::string out = Format(s, 42, -7, 2.5f, "name", 1e300, true);
    const FormatArg args[] = {std::string_view("x")};
    (void)TryFormat(s, args);
    // Output is bounded by the input: no placeholder may ask for more than 1000 characters.
    if (out.size() > 64 + size * 1001) std::abort();

    auto runs = ParseRichText(s, glm::vec4(1.0f), 14, true);
    std::size_t total = 0;
    for (auto& r : runs) {
        if (r.text.empty() || r.fontSize < 1 || r.fontSize > kMaxRichTextSize) std::abort();
        total += r.text.size();
    }
    if (total > size) std::abort();
    (void)ParseColorText(s);

    if (auto i = ParseInt64(s)) {
        if (ParseInt64(PaddedText(*i, 0)) != i) std::abort();
    }
    if (auto d = ParseDouble(s)) {
        if (ParseDouble(ShortestText(*d)) != d) std::abort();
    }
    if (auto f = ParseFloat(s)) {
        if (ParseFloat(ShortestText(*f)) != f) std::abort();
    }
    (void)ParseInt(s);

    std::string clean = CleanTypedText(s);
    if (CodePointCount(clean) > size) std::abort();
    std::string popped = clean;
    PopCodePoint(popped);
    if (!clean.empty() && CodePointCount(popped) + 1 != CodePointCount(clean)) std::abort();
    (void)ToUpperInvariant(s);
    return 0;
}

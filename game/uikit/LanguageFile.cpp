/*
 * Reads a tab-separated translation text into one table per language. Lines are split first, then
 * the first non-empty line fixes the order of the languages, and each key line is spread over the
 * tables in that order. Lines, cells and seen keys are views into the caller's text; only the
 * stored keys and texts are copies, so the result does not depend on the input staying alive.
 */
#include "game/uikit/LanguageFile.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace Velmar {
namespace {

struct Line {
    std::string_view text;
    int number;  // 1-based, counting every line end of the file
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        bool end = i == text.size();
        if (!end && text[i] != '\n' && text[i] != '\r') continue;
        if (i > start) lines.push_back({text.substr(start, i - start), number});
        if (end) break;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // "\r\n" is one line end
        start = i + 1;
        ++number;
    }
    return lines;
}

// The result has at least one cell, so callers may read cell 0 unchecked. A trailing tab adds an
// empty last cell.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Enough of a line to recognise it in the log.
std::string_view Excerpt(std::string_view s) { return s.substr(0, 60); }

}  // namespace

LanguageFile ParseLanguageFile(std::string_view text) {
    LanguageFile file;
    // Indexing creates the empty table, so each language has one even if the header omits it or
    // the text is empty.
    for (GameLanguage lang : AllGameLanguages()) file.texts[lang];

    std::vector<Line> lines = SplitLines(text);
    if (lines.empty()) {
        engine::log::Error("the translation file is empty; every text will show as missing");
        return file;
    }

    const Line& header = lines.front();
    std::vector<std::string_view> headerCells = SplitCells(header.text);
    for (std::size_t i = 0; i < headerCells.size(); ++i) {
        if (auto lang = ParseGameLanguage(headerCells[i])) {
            if (std::find(file.languages.begin(), file.languages.end(), *lang) != file.languages.end())
                engine::log::Warn("translation file header names {} twice; the later column adds no texts",
                                  headerCells[i]);
            // A repeated language is still added so that it takes up its column and the later ones
            // stay aligned; emplace then keeps the first column's text. With the header KEY, EN,
            // Note, FR the list is EN, FR, and FR reads cell 2 of each key line.
            file.languages.push_back(*lang);
        } else if (i > 0) {
            // Such a cell takes no column: the texts under it belong to the next language named.
            engine::log::Warn("translation file header cell {} \"{}\" names no language and takes no column", i,
                              Excerpt(headerCells[i]));
        }
    }
    if (file.languages.empty())
        engine::log::Error(
            "the translation file has no usable header: its first line \"{}\" names no language; every text "
            "will show as missing",
            Excerpt(header.text));

    std::unordered_set<std::string_view> seen;
    for (const Line& line : lines) {
        // front() needs a non-empty line, which SplitLines guarantees.
        if (line.text.front() != '^') continue;  // comments ("#") and every other line
        if (!engine::text::IsValidUtf8(line.text)) {
            engine::log::Warn("translation file line {} is not valid UTF-8 and is skipped", line.number);
            continue;
        }
        std::vector<std::string_view> cells = SplitCells(line.text);
        std::string_view key = cells[0];
        // Comes after the UTF-8 check, so a skipped line does not claim its key and a later valid
        // line can still supply it.
        if (!seen.insert(key).second) {
            engine::log::Warn("translation file line {} repeats the key {}; the first entry is kept", line.number,
                              Excerpt(key));
            continue;
        }
        // A short line adds no entry for the languages it lacks, unlike an empty cell, which
        // stores an empty text. Cells beyond the last language are ignored.
        for (std::size_t n = 0; n < file.languages.size() && n + 1 < cells.size(); ++n)
            file.texts[file.languages[n]].emplace(std::string(key), std::string(cells[n + 1]));
    }
    return file;
}

}  // namespace Velmar

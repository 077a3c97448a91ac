/*
 * Checks ParseLanguageFile, which turns tab-separated text into a list of languages and one table
 * of texts per language. The first test is table-driven: each case gives a whole file as a string,
 * then the languages, cells and log message expected from it. The second parses the same lines
 * under different line ends and compares the results with a plain LF reference. The last checks
 * that logged line numbers count blank lines and treat CRLF as one end. Log captures are opened
 * before the parse they observe.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/uikit/LanguageFile.h"

using Velmar::GameLanguage;
using Velmar::LanguageFile;
using Velmar::ParseLanguageFile;

namespace {

using L = GameLanguage;

struct Cell {
    GameLanguage lang;
    std::string key;
    std::optional<std::string> text;  // none: no entry at all
};

// Keeps a missing key (nullopt) apart from a stored empty text (""), which the short-line and
// empty-cell cases rely on. The at() call throws when the language has no table, so the parser
// must supply one even for languages the header doesn't name.
std::optional<std::string> Entry(const LanguageFile& f, GameLanguage lang, const std::string& key) {
    const auto& table = f.texts.at(lang);
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

TEST(LanguageFile, HeaderNamesTheColumnsAndCaretLinesFillThem) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<GameLanguage> languages;
        std::vector<Cell> cells;
        // Null means the log is not checked, not that the read must stay silent.
        const char* logged = nullptr;  // a fragment the read must log
    };
    // Cells are matched to the accepted languages by order, not to the header's own positions.
    // With the header KEY, EN, NOTE, ZH the languages are EN and ZH, so the line's second text,
    // "note", lands in ZH and "Ni hao" is left over.
    const std::vector<Case> cases = {
        {"header positions give the columns",
         "KEY\tEN\tZH\tFR\n^hi\tHello\tNi hao\tSalut\n",
         {L::EN, L::ZH, L::FR},
         {{L::EN, "^hi", "Hello"}, {L::ZH, "^hi", "Ni hao"}, {L::FR, "^hi", "Salut"}, {L::DE, "^hi", {}}}},
        {"header order is the file's, not the enumeration's",
         "KEY\tFR\tEN\n^hi\tSalut\tHello\n",
         {L::FR, L::EN},
         {{L::EN, "^hi", "Hello"}, {L::FR, "^hi", "Salut"}}},
        {"a stray header column takes no column",
         "KEY\tEN\tNOTE\tZH\n^hi\tHello\tnote\tNi hao\n",
         {L::EN, L::ZH},
         {{L::EN, "^hi", "Hello"}, {L::ZH, "^hi", "note"}},
         "\"NOTE\" names no language"},
        {"names are exact: case and blanks count",
         "KEY\ten\t EN\tEN \tZH\n^hi\ta\tb\tc\td\n",
         {L::ZH},
         {{L::ZH, "^hi", "a"}, {L::EN, "^hi", {}}}},
        {"a short key line fills only the first languages",
         "KEY\tEN\tZH\tFR\n^hi\tHello\n",
         {L::EN, L::ZH, L::FR},
         {{L::EN, "^hi", "Hello"}, {L::ZH, "^hi", {}}, {L::FR, "^hi", {}}}},
        {"an empty cell stores an empty text",
         "KEY\tEN\tZH\tFR\n^hi\tHello\t\tSalut\n",
         {L::EN, L::ZH, L::FR},
         {{L::ZH, "^hi", ""}, {L::FR, "^hi", "Salut"}}},
        {"cells beyond the languages are ignored",
         "KEY\tEN\n^hi\tHello\textra\tmore\n",
         {L::EN},
         {{L::EN, "^hi", "Hello"}}},
        {"comments and lines without the caret are skipped",
         "KEY\tEN\n#^hi\tcommented\n# note\nplain\tline\n^hi\tHello\n",
         {L::EN},
         {{L::EN, "^hi", "Hello"}, {L::EN, "plain", {}}, {L::EN, "#^hi", {}}}},
        {"a leading comment line is the header and names nothing",
         "# translations\nKEY\tEN\n^hi\tHello\n",
         {},
         {{L::EN, "^hi", {}}},
         "no usable header"},
        {"a header starting with # still names its languages",
         "#KEY\tEN\tZH\n^hi\tHello\tNi hao\n",
         {L::EN, L::ZH},
         {{L::EN, "^hi", "Hello"}, {L::ZH, "^hi", "Ni hao"}}},
        {"a header without the key label still counts from cell 1",
         "EN\tZH\n^hi\tHello\tNi hao\n",
         {L::EN, L::ZH},
         {{L::EN, "^hi", "Hello"}, {L::ZH, "^hi", "Ni hao"}}},
        {"a header starting with ^ is also a key line",
         "^KEY\tEN\tZH\n",
         {L::EN, L::ZH},
         {{L::EN, "^KEY", "EN"}, {L::ZH, "^KEY", "ZH"}}},
        {"cells are verbatim",
         "KEY\tEN\tZH\n^v\t  padded \t\"quoted\" \\n {0}\n",
         {L::EN, L::ZH},
         {{L::EN, "^v", "  padded "}, {L::ZH, "^v", "\"quoted\" \\n {0}"}}},
        {"a repeated key keeps its first line",
         "KEY\tEN\tZH\n^hi\tHello\n^hi\tHi again\tZai jian\n",
         {L::EN, L::ZH},
         {{L::EN, "^hi", "Hello"}, {L::ZH, "^hi", {}}},
         "line 3 repeats the key ^hi"},
        {"a language named twice adds no second text",
         "KEY\tEN\tEN\n^hi\tfirst\tsecond\n",
         {L::EN, L::EN},
         {{L::EN, "^hi", "first"}},
         "names EN twice"},
        {"a line that is not UTF-8 is skipped",
         "KEY\tEN\n^bad\t\xff\xfe\n^ok\tfine\n",
         {L::EN},
         {{L::EN, "^bad", {}}, {L::EN, "^ok", "fine"}},
         "line 2 is not valid UTF-8"},
        {"an empty file reads as nothing", "\n\r\n\r", {}, {{L::EN, "^hi", {}}}, "empty"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a message logged by an earlier case from satisfying
        // this one.
        engine::log::ScopedLogCapture log;
        LanguageFile f = ParseLanguageFile(c.file);
        EXPECT_EQ(f.languages, c.languages) << c.what;
        // The table count is the same for every case, even the empty file. That is what lets Entry
        // look up DE when only EN, ZH and FR are in the header.
        EXPECT_EQ(f.texts.size(), static_cast<std::size_t>(Velmar::kGameLanguageCount)) << c.what;
        for (const Cell& cell : c.cells)
            EXPECT_EQ(Entry(f, cell.lang, cell.key), cell.text)
                << c.what << ": " << Velmar::GameLanguageName(cell.lang) << " " << cell.key;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        }
    }
}

TEST(LanguageFile, LineEndsAndBlankLinesReadTheSame) {
    const std::vector<std::string> lines = {"KEY\tEN\tZH", "# comment", "^a\tA\tA-zh", "^b\tB\t", "^c\tC\tC-zh"};
    // With blanks on, the text opens with two bare line ends and each line is followed by an extra
    // one, so the header is no longer the first physical line.
    auto join = [&](const std::string& end, bool blanks) {
        std::string out = blanks ? end + end : "";
        for (const auto& l : lines) out += l + end + (blanks ? end : "");
        return out;
    };
    LanguageFile reference = ParseLanguageFile(join("\n", false));
    // Three entries, because ^b ends in a tab and so stores an empty ZH text. Stopping here on a
    // mismatch also keeps the comparisons below from passing on two equally empty results.
    ASSERT_EQ(reference.texts.at(L::ZH).size(), 3u);
    // Changes the line end from line to line, puts a lone CR directly before a CRLF, and leaves
    // the last line without an end.
    std::string mixed = lines[0] + "\r\n" + lines[1] + "\r" + lines[2] + "\n\n" + lines[3] + "\r\r\n" + lines[4];
    for (const std::string& file :
         {join("\r\n", false), join("\r", false), join("\n", true), join("\r\n", true), join("\r", true), mixed}) {
        LanguageFile f = ParseLanguageFile(file);
        EXPECT_EQ(f.languages, reference.languages);
        EXPECT_EQ(f.texts, reference.texts);
    }
}

TEST(LanguageFile, RepeatLineNumbersCountEveryLineEnd) {
    // Authors find the repeat by the line number their editor shows, blank lines and CRLF included.
    engine::log::ScopedLogCapture log;
    ParseLanguageFile("KEY\tEN\r\n\r\n^a\tx\r\n\r\n^a\ty\r\n");
    EXPECT_TRUE(log.Contains("line 5 repeats the key ^a"));
    EXPECT_EQ(log.Count("repeats"), 1);
}

}  // namespace

/*
 * Checks the text helpers against literal results: markup split into runs of one style, colour
 * names and hex forms, and UTF-8 reading, writing, trimming and checking. Much of the input is
 * malformed on purpose, and the expectations fix what happens then: a refused tag stays in the
 * text as plain characters, an unreadable colour gives no value, and broken bytes read as U+FFFD.
 * The helpers are free functions, and the tests share nothing but two colour constants.
 */
#include <gtest/gtest.h>

#include "engine/text/ColorText.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

using namespace engine::text;

namespace {
const glm::vec4 kWhite(1.0f);
const glm::vec4 kBlack(0, 0, 0, 1);
}  // namespace

TEST(RichText, PlayerListLineSplitsIntoStyledRuns) {
    // White and 40 are the label's own style. The first newline stays with the run before it,
    // while the last one comes after the closing tags, where the style is back to the label's, and
    // so forms a third run.
    auto runs = ParseRichText("Ann (12)\n<size=30><color=black>Bob (3)</color></size>\n", kWhite, 40);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (TextRun{"Ann (12)\n", kWhite, 40, false, false}));
    EXPECT_EQ(runs[1], (TextRun{"Bob (3)", kBlack, 30, false, false}));
    EXPECT_EQ(runs[2], (TextRun{"\n", kWhite, 40, false, false}));
}

TEST(RichText, TagsTable) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // The last pair of an eight-digit colour is its alpha: 80 is 128, and 128/255 is about 0.502,
    // so 0.5 would not compare equal.
    glm::vec4 red(1, 0, 0, 1), halfRed(1, 0, 0, 128.0f / 255.0f);
    // Every row is parsed as white, size 14, and flags left out of an expected run take their
    // defaults. In the row with </i> inside <b>, that tag matches no open one, so it is kept as
    // text and the bold goes on to </b>. In "<<b>x" the first < is text and the second opens the
    // tag.
    for (const auto& [text, runs] : std::vector<Case>{
             {"<b>bold</b> <i>it</i>",
              {{"bold", kWhite, 14, true, false}, {" ", kWhite, 14}, {"it", kWhite, 14, false, true}}},
             {"<color=#FF000080>x</color>", {{"x", halfRed, 14}}},
             {"<color=\"red\">x</color>", {{"x", red, 14}}},
             {"<color=#f00>x", {{"x", red, 14}}},                         // left open: to the end
             {"a<size=0>b</size>", {{"a<size=0>b</size>", kWhite, 14}}},  // a refused size is text
             {"<size=9999>big</size>", {{"<size=9999>big</size>", kWhite, 14}}},
             {"<b>x</i>y</b>", {{"x</i>y", kWhite, 14, true}}},  // a closing tag of another kind is text
             {"<blink>x</blink>", {{"<blink>x</blink>", kWhite, 14}}},
             {"1 < 2 > 0", {{"1 < 2 > 0", kWhite, 14}}},
             {"<<b>x", {{"<", kWhite, 14}, {"x", kWhite, 14, true}}},
             {"", {}},
         })
        EXPECT_EQ(ParseRichText(text, kWhite, 14), runs) << text;
    // Fading the label fades the coloured runs too.
    EXPECT_FLOAT_EQ(ParseRichText("<color=red>x</color>", glm::vec4(1, 1, 1, 0.25f), 14)[0].color.a, 0.25f);
    // Without rich text the tags are plain characters.
    EXPECT_EQ(ParseRichText("<b>x</b>", kWhite, 14, false).size(), 1u);
    EXPECT_EQ(StripRichText("<size=30><color=black>Bob</color></size>"), "Bob");
}

TEST(ColorText, NamesAndHexForms) {
    EXPECT_EQ(ParseColorText("black"), kBlack);
    EXPECT_EQ(ParseColorText("#FFFFFF"), kWhite);
    // Four digits are the short form with alpha, so this is transparent black, a valid colour and
    // not a failure.
    EXPECT_EQ(ParseColorText("#0000"), glm::vec4(0.0f));
    // Names are matched by case, so "Black" fails where "black" passes, and five digits fit no hex
    // form.
    for (const char* bad : {"Black", "#12345", "#GGGGGG", "", "#", "rgb(1,2,3)"})
        EXPECT_FALSE(ParseColorText(bad)) << bad;
}

TEST(Utf8, TypedTextHelpers) {
    // The four characters take 1, 2, 3 and 4 bytes, so counting bytes would give 10.
    EXPECT_EQ(CodePointCount("añ€😀"), 4u);
    std::string s = "añ€😀";
    PopCodePoint(s);
    EXPECT_EQ(s, "añ€");
    PopCodePoint(s);
    PopCodePoint(s);
    EXPECT_EQ(s, "a");
    std::string broken = "a\xE2\x82";  // a cut-off sequence goes one byte at a time
    PopCodePoint(broken);
    EXPECT_EQ(broken, "a\xE2");
    // The literal is split before the c because a hex escape takes in every hex digit that
    // follows: \xAFc would be read as one escape.
    EXPECT_EQ(CleanTypedText("a\tb\n\x7f\xC0\xAF"
                             "c€"),
              "abc€");  // controls and an overlong form dropped
    // The limit counts code points, so the three-byte euro sign fits whole as the second one.
    EXPECT_EQ(TruncateCodePoints("a€b", 2), "a€");
}

TEST(Utf8, CodePointsReadWrittenAndChecked) {
    // An ill-formed run reads as one U+FFFD per longest prefix that could have begun a code point.
    struct Read {
        std::string_view text;
        char32_t first;
        std::size_t length;
    };
    // E2 82 could begin a three-byte code point, so both bytes go into one U+FFFD. C0, ED A0 and
    // F4 90 can begin none, so just the first byte is taken and the rest is left to the next call.
    // The explicit length 2 keeps the zero byte inside the view.
    for (auto [text, first, length] :
         {Read{"ab", U'a', 1}, Read{std::string_view{"\0b", 2}, 0, 1}, Read{"€x", 0x20AC, 3}, Read{"😀", 0x1F600, 4},
          Read{"\xE2\x82", 0xFFFD, 2} /* cut off */, Read{"\xE2\x82x", 0xFFFD, 2}, Read{"\x80x", 0xFFFD, 1},
          Read{"\xC0\xAF", 0xFFFD, 1} /* overlong */, Read{"\xED\xA0\x80", 0xFFFD, 1} /* surrogate */,
          Read{"\xF4\x90\x80\x80", 0xFFFD, 1} /* above U+10FFFF */}) {
        // Goes in as the start offset and comes back just past what was read; from 0 it therefore
        // equals the length.
        std::size_t at = 0;
        EXPECT_EQ(NextCodePoint(text, at), first) << text;
        EXPECT_EQ(at, length) << text;
    }
    std::string_view mixed = "a\xE2\x82€";
    std::string copy;
    // There is no increment because each read moves the offset on: 1 byte for a, 2 for the cut-off
    // sequence and 3 for the euro sign reach the size of 6.
    for (std::size_t at = 0; at < mixed.size();) AppendCodePoint(copy, NextCodePoint(mixed, at));
    EXPECT_EQ(copy, "a\uFFFD€");

    std::string out;
    // D800 is a surrogate and 110000 is one past the last code point, so neither has a UTF-8 form
    // and each is written as U+FFFD.
    for (char32_t c : {U'a', char32_t{0x20AC}, char32_t{0x1F600}, char32_t{0xD800}, char32_t{0x110000}})
        AppendCodePoint(out, c);
    EXPECT_EQ(out, "a€😀\uFFFD\uFFFD");

    for (std::string_view good : {std::string_view{}, std::string_view{"añ€😀"}, std::string_view{"a\0b", 3}})
        EXPECT_TRUE(IsValidUtf8(good)) << good;
    for (std::string_view bad : {"\xC0\xAF", "a\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

/*
 * Covers drawing text with several fonts: splitting a string into runs by font, finding and
 * loading the fonts, and measuring and rendering the result. The run splitter is tested with
 * made-up glyph coverage and needs no font, while the GameFonts tests share one library loaded
 * from the fonts installed on the machine, which must include both families. TextRasterizer is
 * given a library and draws with its faces. The last tests load a list with a missing face and an
 * empty list.
 */
#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/TextRasterizer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::desktop::FontLibrary;
using engine::desktop::FontRun;
using engine::desktop::SplitFontRuns;
using engine::desktop::TextRasterizer;

// Face 0 has ASCII only; face 1 has ASCII and the CJK ideographs.
bool FakeGlyphs(int face, char32_t c) {
    // Neither range holds U+00E9 or the replacement character U+FFFD, which the cases use as
    // characters that no font has.
    bool ascii = c >= 0x20 && c < 0x7f;
    bool cjk = c >= 0x4e00 && c <= 0x9fff;
    return face == 0 ? ascii : ascii || cjk;
}

TEST(FontRuns, EachCharacterGoesToTheFirstFontThatHasIt) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<FontRun> runs;
    };
    // A run goes on while its font has the next character or no font has it; otherwise the first
    // font with that character starts a new run. So in "Lv " followed by U+5173 face 0 gives way
    // to face 1, but the x and y after U+5173 stay in face 1 although face 0 has them too.
    const Case cases[] = {
        {"plain Latin is one run", "Level 12", {{0, "Level 12"}}},
        {"a CJK text keeps its spaces and digits in its own run",
         "\xE5\x85\xB3\xE5\x8D\xA1 3",
         {{1, "\xE5\x85\xB3\xE5\x8D\xA1 3"}}},
        {"Latin then CJK", "Lv \xE5\x85\xB3", {{0, "Lv "}, {1, "\xE5\x85\xB3"}}},
        {"Latin after CJK stays in the CJK run while that font has it", "\xE5\x85\xB3xy", {{1, "\xE5\x85\xB3xy"}}},
        {"a character no font has stays in the current run", "\xE5\x85\xB3\xC3\xA9", {{1, "\xE5\x85\xB3\xC3\xA9"}}},
        {"and at the start goes to the first font", "\xC3\xA9\xE5\x85\xB3", {{0, "\xC3\xA9"}, {1, "\xE5\x85\xB3"}}},
        {"invalid UTF-8 becomes the replacement character", "a\xFF", {{0, "a\xEF\xBF\xBD"}}},
        {"a truncated sequence too", "\xE5\x85", {{0, "\xEF\xBF\xBD"}}},
        {"empty text has no runs", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SplitFontRuns(c.text, 2, FakeGlyphs), c.runs);
    }
}

class GameFonts : public ::testing::Test {
protected:
    // Loaded once for the whole suite, so the tests share this library and must not reload or
    // change it.
    static void SetUpTestSuite() {
        fonts = new FontLibrary();
        fonts->Load();
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    static FontLibrary* fonts;
};
FontLibrary* GameFonts::fonts = nullptr;

TEST_F(GameFonts, BothDebianFontsAreFoundAndCoverTheirScripts) {
    // Fatal, because the checks that follow ask for faces 0 and 1 by index.
    ASSERT_EQ(fonts->FaceCount(), 2);
    EXPECT_EQ(fonts->FaceFamily(0), "DejaVu Sans");
    EXPECT_EQ(fonts->FaceFamily(1), "WenQuanYi Micro Hei");
    struct Case {
        char32_t c;
        bool dejavu, wqy;
    };
    for (auto [c, dejavu, wqy] : {Case{U'A', true, true},
                                  {U'\u0416', true, true} /* Cyrillic */,
                                  {U'\u03A9', true, true} /* Greek */,
                                  {U'\u5173', false, true} /* Chinese */,
                                  {U'\u3042', false, true} /* Japanese kana */,
                                  {U'\uD55C', false, true} /* Korean hangul */}) {
        EXPECT_EQ(fonts->HasGlyph(0, c), dejavu) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(fonts->HasGlyph(1, c), wqy) << std::hex << static_cast<unsigned>(c);
    }
}

// Counts pixels with ink (alpha above half) and checks they carry the requested colour.
int InkPixels(SDL_Surface* s, SDL_Color color) {
    int ink = 0;
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows may be padded, so y steps by the pitch and not by w * 4. Four bytes a pixel in
            // the order r, g, b, a are assumed, which is what RGBA32 means in memory.
            Uint8* p = px + y * s->pitch + x * 4;
            if (p[3] > 128) {
                ++ink;
                EXPECT_EQ(p[0], color.r);
                EXPECT_EQ(p[1], color.g);
                EXPECT_EQ(p[2], color.b);
            }
        }
    return ink;
}

TEST_F(GameFonts, MixedScriptTextIsDrawnWithBothFontsOnOneLine) {
    TextRasterizer text(*fonts);
    const SDL_Color gold{250, 200, 40, 255};
    auto latin = text.Render("Level", 32, gold);
    auto chinese = text.Render("\xE5\x85\xB3\xE5\x8D\xA1", 32, gold);
    auto mixed = text.Render("Level \xE5\x85\xB3\xE5\x8D\xA1", 32, gold);
    ASSERT_TRUE(latin && chinese && mixed);
    EXPECT_EQ(mixed->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_GT(mixed->w, latin->w + chinese->w);  // plus the space
    EXPECT_LE(mixed->h, 2 * 32);
    int latinInk = InkPixels(latin.get(), gold), chineseInk = InkPixels(chinese.get(), gold);
    EXPECT_GT(chineseInk, 50);  // drawn with glyphs, not missing-glyph boxes of the Latin font
    // Sharing a line must not lose glyphs: the mixed text keeps the ink of both parts, less at
    // most 20 pixels.
    EXPECT_GE(InkPixels(mixed.get(), gold), latinInk + chineseInk - 20);
    // The measured size must match the drawn surface exactly, as the two are separate calls.
    EXPECT_EQ(text.Measure("Level \xE5\x85\xB3\xE5\x8D\xA1", 32), glm::ivec2(mixed->w, mixed->h));
}

TEST_F(GameFonts, LinesBreakAtNewlinesAndEmptyTextDrawsNothing) {
    TextRasterizer text(*fonts);
    auto one = text.Measure("Home", 24);
    auto two = text.Measure("Home\nPlay again", 24);
    EXPECT_GT(two.y, one.y * 3 / 2);
    EXPECT_GT(two.x, one.x);
    EXPECT_EQ(text.Measure("", 24), glm::ivec2(0, 0));
    EXPECT_EQ(text.Render("", 24, SDL_Color{255, 255, 255, 255}), nullptr);
    // Sizes out of range are drawn at the nearest size served rather than refused.
    EXPECT_GT(text.Measure("x", 0).y, 0);
    EXPECT_LE(text.Measure("x", 100000).y, 2 * FontLibrary::kMaxPixelSize);
}

TEST(FontLibrary, AMissingFontIsLoggedWithItsPackageAndTheOthersStillServe) {
    engine::log::ScopedLogCapture log;
    FontLibrary fonts;
    auto faces = FontLibrary::GameFaces();
    // With the missing face at the front, the ones that are found move up, so face 0 is DejaVu
    // Sans and Load returns 2.
    faces.insert(faces.begin(), {"No Such Family Anywhere", "fonts-nowhere", {"/nonexistent/font.ttf"}});
    EXPECT_EQ(fonts.Load(faces), 2);
    EXPECT_TRUE(log.Contains("'No Such Family Anywhere' not found (Debian package fonts-nowhere)"));
    EXPECT_EQ(fonts.FaceFamily(0), "DejaVu Sans");
    // fontconfig's substitute for an unknown family is not taken for it.
    EXPECT_FALSE(FontLibrary::Locate("No Such Family Anywhere", {}));
    EXPECT_TRUE(FontLibrary::Locate("DejaVu Sans", {}));
}

TEST(FontLibrary, WithNoFontsTextsAreNotDrawnButNothingBreaks) {
    engine::log::ScopedLogCapture log;
    FontLibrary fonts;
    EXPECT_EQ(fonts.Load({}), 0);
    EXPECT_TRUE(log.Contains("no font found"));
    TextRasterizer text(fonts);
    // Null is also the answer for an empty text, so a caller must be ready for it even with valid
    // fonts.
    EXPECT_EQ(text.Render("Level 1", 20, SDL_Color{255, 255, 255, 255}), nullptr);
    EXPECT_EQ(fonts.Font(0, 20), nullptr);
}

}  // namespace
#endif

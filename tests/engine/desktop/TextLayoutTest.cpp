#ifdef TAVIK_HAS_DESKTOP
#include "engine/desktop/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine::desktop;
using engine::ui::TextAnchor;

// A made-up monospaced font: every character is half the pixel size wide; ascent 0.8, descent 0.2 and line
// skip 1.2 of the size.
class MonoMeasure : public TextMeasure {
public:
    int Width(std::string_view s, int px) override {
        int n = 0;
        for (size_t i = 0; i < s.size(); ++i)
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
        return n * px / 2;
    }
    FontMetrics Metrics(int px) override { return {px * 8 / 10, px * 2 / 10, px * 12 / 10}; }
};

TextLayoutResult Lay(std::vector<LayoutRun> runs, float width, TextAnchor anchor = TextAnchor::UpperLeft,
                     float height = 100.0f, float spacing = 1.0f) {
    MonoMeasure m;
    return LayOutText(TextLayoutRequest{std::move(runs), width, height, spacing, anchor}, m);
}

std::vector<std::string> Texts(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const auto& p : r.pieces) out.push_back(p.text);
    return out;
}

TEST(TextLayout, LinesBreakAtNewlinesAndWrapAtSpacesOrInsideWordsTooLongForAnyLine) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Size 10: five pixels a character.
    const Case cases[] = {
        {"aaa bbb ccc", 40, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},         // no width: no wrapping
        {"aaa   bbb", 30, {"aaa", "bbb"}},           // spaces at a wrap are dropped
        {"one\n\ntwo", 200, {"one", "", "two"}},     // an empty line still takes its height
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},  // cut between characters
        {"语言日本語", 12, {"语言", "日本", "語"}},  // no spaces, still wraps
        {"go 日本", 14, {"go", "日本"}},
    };
    for (const auto& c : cases) {
        auto r = Lay({{c.text, 10}}, c.width);
        std::vector<std::string> got;
        std::vector<float> baselines;
        for (const auto& p : r.pieces) {
            got.push_back(p.text);
            baselines.push_back(p.baseline);
        }
        std::vector<std::string> want;
        for (const auto& l : c.lines)
            if (!l.empty()) want.push_back(l);
        EXPECT_EQ(got, want) << c.text;
        EXPECT_EQ(r.lineCount, static_cast<int>(c.lines.size())) << c.text;
        // Lines follow each other by the line skip (12).
        size_t piece = 0;
        for (size_t line = 0; line < c.lines.size(); ++line) {
            if (c.lines[line].empty()) continue;
            EXPECT_FLOAT_EQ(baselines[piece++], 8.0f + 12.0f * static_cast<float>(line)) << c.text << " line " << line;
        }
    }
}

TEST(TextLayout, RunsOfDifferentSizesShareALineAndItsBaselineAndWrapTogether) {
    // "Big" at 20 px (10 a char), " and small" at 10 px (5 a char).
    auto r = Lay({{"Big", 20}, {" and small", 10}}, 0);
    ASSERT_EQ(Texts(r), (std::vector<std::string>{"Big", " and small"}));
    EXPECT_FLOAT_EQ(r.pieces[1].x, 30.0f);         // right after the big run
    EXPECT_FLOAT_EQ(r.pieces[0].baseline, 16.0f);  // the larger ascent sets the baseline of both
    EXPECT_FLOAT_EQ(r.pieces[1].baseline, 16.0f);
    EXPECT_FLOAT_EQ(r.blockHeight, 16.0f + 4.0f);

    // A word made of two runs ("ab" + "cd") moves to the next line whole.
    r = Lay({{"xx ab", 10}, {"cd", 20}}, 40);
    ASSERT_EQ(Texts(r), (std::vector<std::string>{"xx", "ab", "cd"}));
    EXPECT_FLOAT_EQ(r.pieces[1].x, 0.0f);
    EXPECT_FLOAT_EQ(r.pieces[2].x, 10.0f);
    EXPECT_EQ(r.pieces[2].run, 1u);
    EXPECT_FLOAT_EQ(r.pieces[1].baseline, r.pieces[2].baseline);
}

TEST(TextLayout, TheBlockIsPlacedByItsAnchorAndLinesAreSpacedByTheFactor) {
    // "abcd" at 10 px is 20 x 10 pixels in a 100 x 50 rectangle.
    struct Case {
        TextAnchor anchor;
        float x, baseline;
    };
    for (auto c :
         {Case{TextAnchor::UpperLeft, 0, 8}, Case{TextAnchor::UpperCenter, 40, 8}, Case{TextAnchor::UpperRight, 80, 8},
          Case{TextAnchor::MiddleLeft, 0, 28}, Case{TextAnchor::MiddleCenter, 40, 28},
          Case{TextAnchor::LowerRight, 80, 48}, Case{TextAnchor::LowerCenter, 40, 48}}) {
        auto r = Lay({{"abcd", 10}}, 100, c.anchor, 50);
        ASSERT_EQ(r.pieces.size(), 1u);
        EXPECT_FLOAT_EQ(r.pieces[0].x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.pieces[0].baseline, c.baseline) << static_cast<int>(c.anchor);
    }
    // Each line of a centred block is centred on its own.
    auto r = Lay({{"aaaa\nbb", 10}}, 100, TextAnchor::MiddleCenter, 50, 2.0f);
    ASSERT_EQ(r.pieces.size(), 2u);
    EXPECT_FLOAT_EQ(r.pieces[0].x, 40.0f);
    EXPECT_FLOAT_EQ(r.pieces[1].x, 45.0f);
    EXPECT_FLOAT_EQ(r.pieces[1].baseline - r.pieces[0].baseline, 24.0f);  // twice the line skip
    EXPECT_FLOAT_EQ(r.blockHeight, 24.0f + 10.0f);
}

}  // namespace
#endif

// The glyph font: where a text's glyphs go, how the row is placed and fitted, and what happens to characters the
// font lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Material.h"
#include "engine/media/MeshRenderer.h"
#include "game/uikit/TavikPrefabFont.h"
#include "support/EngineFixture.h"

using Qarv::TavikPrefabFont;
using Qarv::TavikPrefabFontChar;

namespace {

// Glyph templates that record nothing but their character, with a main and an extra renderer.
std::shared_ptr<TavikPrefabFontChar> Record(char16_t c, glm::vec3 size = {1, 1, 1}, bool withTemplate = true) {
    // The same type serves twice: here as an entry in the font's list, and inside the template as
    // the component on each placed glyph.
    auto record = std::make_shared<TavikPrefabFontChar>();
    record->character = c;
    record->size = size;
    // The lambda captures the character by copy, since the template is run after this function has
    // returned. Without a template the record still has a character and size but nothing to
    // instantiate.
    if (withTemplate)
        record->glyphTemplate = engine::Template::Inline("Glyph", [c](engine::SceneObject& root) {
            auto& glyph = root.AddComponent<TavikPrefabFontChar>();
            glyph.character = c;
            glyph.mainRenderer = &root.AddComponent<engine::MeshRenderer>();
            glyph.extraRenderers.emplace_back(
                &engine::Engine::Get().CreateObject("Shade", &root).AddComponent<engine::MeshRenderer>());
        });
    return record;
}

class GlyphFont : public EngineTest {
protected:
    // Each call creates its own object, so fonts made in a loop or within one test share no holder
    // or laid-out text.
    TavikPrefabFont& MakeFont(std::vector<std::shared_ptr<TavikPrefabFontChar>> records) {
        auto& o = engine::Engine::Get().CreateObject("Font");
        auto& font = o.AddComponent<TavikPrefabFont>();
        font.glyphs = std::move(records);
        return font;
    }
    // The null entry checks that gaps in the list are tolerated. The ? glyph is there for tests
    // that name it as the fallback.
    TavikPrefabFont& Digits() { return MakeFont({Record(u'1'), Record(u'2'), nullptr, Record(u'?')}); }

    // Destroyed children are passed over because an old holder stays among the children until the
    // frame ends, next to its replacement.
    static engine::SceneObject* Holder(const TavikPrefabFont& font) {
        for (engine::SceneObject* child : font.gameObject().Children())
            if (!child->IsDestroyed()) return child;
        return nullptr;
    }
    // Positions are relative to the holder, so alignment, which moves the holder, doesn't change
    // them.
    static std::vector<float> Centres(const TavikPrefabFont& font) {
        std::vector<float> out;
        for (const auto& g : font.placedGlyphs) out.push_back(g->transform().LocalPosition().x);
        return out;
    }
    // The narrowing to char is enough for the ASCII characters used in these tests.
    static std::string Characters(const TavikPrefabFont& font) {
        std::string out;
        for (const auto& g : font.placedGlyphs) out += static_cast<char>(g->character);
        return out;
    }
};

// Two glyphs of width 1 with a gap of 0.2 have centres at 0.5 and 1 + 0.2 + 0.5 = 1.7, and a total
// width of 2.2. Centring shifts the holder by half of that, -1.1, and end alignment by all of it,
// -2.2. The unknown alignment 7 behaves like start alignment.
TEST_F(GlyphFont, LaysARowOutAndPlacesItByAlignment) {
    struct Case {
        int alignment;
        float holderX;
    };
    for (auto [alignment, holderX] : {Case{TavikPrefabFont::kCentred, -1.1f},
                                      {TavikPrefabFont::kEndAt, -2.2f},
                                      {TavikPrefabFont::kStartAt, 0.0f},
                                      {7, 0.0f}}) {
        SCOPED_TRACE(alignment);
        TavikPrefabFont& font = Digits();
        font.spacing = 0.2f;
        font.alignment = alignment;
        font.SetText("12");
        // Stops before the indexed reads below if a glyph is missing.
        ASSERT_EQ(font.placedGlyphs.size(), 2u);
        EXPECT_EQ(Characters(font), "12");
        EXPECT_FLOAT_EQ(Centres(font)[0], 0.5f);
        EXPECT_FLOAT_EQ(Centres(font)[1], 1.7f);
        EXPECT_FLOAT_EQ(font.measuredSize.x, 2.2f);
        EXPECT_EQ(font.measuredSize.y, 1.0f);
        engine::SceneObject* holder = Holder(font);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->Name(), TavikPrefabFont::kHolderName);
        EXPECT_NEAR(holder->transform().LocalPosition().x, holderX, 1e-5f);
        EXPECT_EQ(font.placedGlyphs[0]->gameObject().Parent(), holder);
    }
}

TEST_F(GlyphFont, FitsTheBoxByScalingOnlyTheAxesThatOverflow) {
    TavikPrefabFont& font = MakeFont({Record(u'1', {1, 2, 0.5f}), Record(u'2')});
    font.spacing = 0.2f;
    font.baseScale = {1, 1, 3};
    // For x, 1.1 / 2.2 gives a scale of 0.5. A limit of 0 leaves y unbounded although the taller
    // glyph measures 2. For z, depth 1 at base scale 3 exceeds 2, so the scale drops from 3 to 2.
    font.maxSize = {1.1f, 0.0f, 2.0f};  // x too narrow for 2.2; y free; z fits 1 x 3 only scaled
    font.SetText("12");
    glm::vec3 s = Holder(font)->transform().LocalScale();
    EXPECT_FLOAT_EQ(s.x, 0.5f);
    EXPECT_FLOAT_EQ(s.y, 1.0f);
    EXPECT_FLOAT_EQ(s.z, 2.0f);  // the deeper glyph's depth 1, times 3, over 2
    EXPECT_NEAR(Holder(font)->transform().LocalPosition().x, -0.55f, 1e-5f);  // centred on the scaled width
    // The measured size is taken before any scaling, so it reports 2.2 even though the row is
    // drawn 1.1 wide.
    EXPECT_FLOAT_EQ(font.measuredSize.x, 2.2f);
    EXPECT_EQ(font.measuredSize.y, 2.0f);
    EXPECT_EQ(font.measuredSize.z, 1.0f);
}

TEST_F(GlyphFont, SizesTakeTheDefaultOnEveryAxisThatIsNotPositive) {
    TavikPrefabFont& font = MakeFont({Record(u'1', {0, -1, 0.25f}), Record(u'1', {2, 0, 0})});
    font.defaultGlyphSize = {0.6f, 1.5f, 0.3f};
    // Building the map directly needs no text. It also works out the effective size of each
    // record, including the first one, which loses its place in the table to the second.
    font.BuildGlyphMap();
    ASSERT_EQ(font.glyphTable.size(), 1u);
    EXPECT_EQ(font.glyphTable.at(u'1'), font.glyphs[1]);  // the later record wins
    // Each axis is decided alone: 0 and -1 take the defaults 0.6 and 1.5, while the positive 0.25
    // is kept.
    EXPECT_EQ(font.glyphs[0]->effectiveSize, glm::vec3(0.6f, 1.5f, 0.25f));
    EXPECT_EQ(font.glyphs[1]->effectiveSize, glm::vec3(2.0f, 1.5f, 0.3f));
}

TEST_F(GlyphFont, MissingCharactersTakeTheFallbackOrAreSkippedWithOneLine) {
    engine::log::ScopedLogCapture log;
    TavikPrefabFont& font = Digits();
    font.spacing = 0.2f;
    font.fallbackChar = u'?';
    font.SetText("1x2");  // x is not in the font: drawn as ?
    EXPECT_EQ(Characters(font), "1?2");
    EXPECT_EQ(log.Count("can't find char!"), 0);

    // Without a fallback glyph the character is skipped; the spacing still counts by its place in the text.
    font.fallbackChar = u' ';
    // Three characters bring two gaps into the measured width, 1 + 1 + 2 * 0.2 = 2.4, though only
    // two glyphs are placed and their centres match those of plain "12".
    font.SetText("x12");
    EXPECT_EQ(Characters(font), "12");
    EXPECT_FLOAT_EQ(Centres(font)[0], 0.5f);
    EXPECT_FLOAT_EQ(Centres(font)[1], 1.7f);
    EXPECT_FLOAT_EQ(font.measuredSize.x, 2.4f);
    EXPECT_EQ(log.Count("can't find char! mId x data : x12"), 1);

    // A record without a template is as good as none.
    TavikPrefabFont& bare = MakeFont({Record(u'1'), Record(u'2', {1, 1, 1}, false)});
    // The missing 2 occurs twice in the text and is logged each time, hence a count of 2.
    bare.SetText("212");
    EXPECT_EQ(Characters(bare), "1");
    EXPECT_EQ(log.Count("can't find char! mId 2 data : 212"), 2);
}

TEST_F(GlyphFont, TheSameTextTwiceIsLaidOutOnceUnlessForced) {
    TavikPrefabFont& font = Digits();
    font.SetText("12");
    // The holder's identity shows whether a layout ran: a new layout makes a new holder, so the
    // same pointer means the second call did nothing.
    engine::SceneObject* first = Holder(font);
    font.SetText("12");
    EXPECT_EQ(Holder(font), first);
    font.SetText("12", true);
    // This must be read before the next frame runs, while the destroyed holder still exists.
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(Holder(font), first);
    Frames(1);  // the old holder is gone at the end of the frame; only the new one is left
    EXPECT_EQ(font.gameObject().ChildCount(), 1);
}

TEST_F(GlyphFont, WritingTheTextIsEnoughAndEveryGlyphTakesTheFontsMaterialAndLayer) {
    TavikPrefabFont& font = Digits();
    font.gameObject().layer = 5;
    font.glyphMaterial = std::make_shared<engine::Material>("Gold");
    // No SetText call: the font notices during the frame that text differs from what it last laid
    // out. Layer and material are set first so that this layout picks them up.
    font.text = "21";
    Frames(1);
    ASSERT_EQ(Characters(font), "21");
    EXPECT_EQ(font.laidOutText, "21");
    for (const auto& g : font.placedGlyphs) {
        EXPECT_EQ(g->mainRenderer->sharedMaterial, font.glyphMaterial);
        EXPECT_EQ(g->extraRenderers[0]->sharedMaterial, font.glyphMaterial);
        EXPECT_EQ(g->gameObject().layer, 5);
        // The child is the template's "Shade" object, so the layer has to reach below the glyph's
        // root.
        EXPECT_EQ(g->gameObject().Child(0)->layer, 5);
    }
    // A glyph that keeps its own material, or its children's, is left so.
    TavikPrefabFontChar& glyph = *font.placedGlyphs[0];
    auto own = std::make_shared<engine::Material>("Own");
    glyph.mainRenderer->sharedMaterial = own;
    glyph.extraRenderers[0]->sharedMaterial = own;
    // With tintChildren off, the main renderer still takes the font's material and only the extra
    // ones keep their own.
    glyph.tintChildren = false;
    font.ApplyGlyphMaterial(glyph);
    EXPECT_EQ(glyph.mainRenderer->sharedMaterial, font.glyphMaterial);
    EXPECT_EQ(glyph.extraRenderers[0]->sharedMaterial, own);
    glyph.acceptsMaterial = false;
    // The previous call replaced this material, so it is put back to show that acceptsMaterial off
    // leaves the main renderer untouched as well.
    glyph.mainRenderer->sharedMaterial = own;
    font.ApplyGlyphMaterial(glyph);
    EXPECT_EQ(glyph.mainRenderer->sharedMaterial, own);
}

}  // namespace

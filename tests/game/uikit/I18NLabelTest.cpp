/*
 * Checks the components that translate a text label or a text mesh and adapt its look to the
 * language. A component takes the key and the authored look from its text component when it sets
 * itself up, then follows the LanguageChanged and FontChanged events of I18N until it is
 * destroyed. The translations must therefore be loaded, and the text component filled, before the
 * translating component is added. Two tests call the plain functions for font size and alignment
 * directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "I18NFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "game/uikit/I18N.h"
#include "game/uikit/I18NText.h"
#include "game/uikit/I18NTextMesh.h"

using engine::ui::HorizontalAlign;
using engine::ui::TextAnchor;
using engine::ui::TextLabel;
using Velmar::GameLanguage;
using Velmar::I18N;
using Velmar::I18NAlignment;
using Velmar::I18NFonts;
using Velmar::I18NText;

namespace {

// The rows for ^count and ^hi stop before the GR column, so they have no Greek text.
const char* const kFile =
    "KEY\tEN\tDE\tGR\n"
    "^success\tSuccess!\tGeschafft!\tΕπιτυχία!\n"
    "^count\t{0} to go\tnoch {0}\n"
    "^hi\tHello\tHallo\n";

class TranslatedLabels : public I18NTest {
protected:
    // A label authored with `text`, and its translating component (which sets itself up at once).
    I18NText& Label(const std::string& text, int fontSize = 30, TextAnchor anchor = TextAnchor::MiddleRight) {
        // The text becomes part of the object's name, by which a log message can be matched to its
        // label.
        auto& o = engine::CreateObject("Label " + text);
        auto& label = o.AddComponent<TextLabel>();
        label.text = text;
        label.font = "Sans";
        label.fontSize = fontSize;
        label.lineSpacing = 1.0f;
        label.alignment = anchor;
        return o.AddComponent<I18NText>();
    }
    // Expects a component whose object has a TextLabel, as Label() builds it; the pointer is not
    // checked.
    static TextLabel& Shown(I18NText& t) { return *t.gameObject().GetComponent<TextLabel>(); }
};

TEST_F(TranslatedLabels, FollowTheLanguageOnEnableOnSwitchesAndWhileHidden) {
    I18N& i18n = Load(kFile);
    I18NText& success = Label("^success");
    EXPECT_EQ(Shown(success).text, "Success!");

    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(Shown(success).text, "Geschafft!");

    success.gameObject().SetActive(false);
    i18n.SetLanguage(GameLanguage::GR);
    EXPECT_EQ(Shown(success).text, "Επιτυχία!");  // a hidden label is current when it shows again

    // The key was taken at setup, so text written over the label later is replaced by the
    // translation when the label is enabled.
    Shown(success).text = "written by code";
    success.gameObject().SetActive(true);
    EXPECT_EQ(Shown(success).text, "Επιτυχία!");  // an authored key is the key for good

    // This label is set up in Greek, for which its key has no text, and before it has a parameter.
    // The key is kept all the same, and the switch to English fills {0} with the 7.
    I18NText& count = Label("^count");
    count._params = {"7"};
    i18n.SetLanguage(GameLanguage::EN);
    EXPECT_EQ(Shown(count).text, "7 to go");
}

TEST_F(TranslatedLabels, DestroyedLabelsLeaveNoHandlersBehind) {
    I18N& i18n = Load(kFile);
    // LanguageChanged may already have handlers once I18N is loaded, so it is checked against this
    // count, while FontChanged is checked in absolute numbers. Each label adds one handler to
    // both.
    int before = I18N::LanguageChanged.HandlerCount();
    I18NText& a = Label("^hi");
    Label("^success");
    EXPECT_EQ(I18N::LanguageChanged.HandlerCount(), before + 2);
    EXPECT_EQ(I18N::FontChanged.HandlerCount(), 2);
    engine::Destroy(&a.gameObject());
    Frames(1);
    EXPECT_EQ(I18N::LanguageChanged.HandlerCount(), before + 1);
    EXPECT_EQ(I18N::FontChanged.HandlerCount(), 1);
    i18n.SetLanguage(GameLanguage::DE);  // reaches only the live label
}

TEST_F(TranslatedLabels, AMissingTextShowsOnceAndNeverNests) {
    I18N& i18n = Load(kFile);
    // The capture has to start before the labels are made, since they set themselves up, and log,
    // as soon as the component is added.
    engine::log::ScopedLogCapture log;
    I18NText& word = Label("Score");
    I18NText& unknown = Label("^no_such_key");
    I18NText& empty = Label("");
    // Each round takes the labels through a language switch, hiding, showing and a refresh. If the
    // message shown were taken for a key, it would grow into "Translation missing for Translation
    // missing for Score".
    for (int round = 0; round < 3; ++round) {
        i18n.SetLanguage(round % 2 ? GameLanguage::DE : GameLanguage::EN);
        word.gameObject().SetActive(false);
        word.gameObject().SetActive(true);
        word.Refresh();
        unknown.Refresh();
        EXPECT_EQ(Shown(word).text, "Translation missing for Score") << round;
        EXPECT_EQ(Shown(unknown).text, "Translation missing for ^no_such_key") << round;
        EXPECT_EQ(Shown(empty).text, "");
    }
    // A count of 1 after three rounds shows that each warning is given once and not on every
    // refresh.
    EXPECT_EQ(log.Count("Label Score (I18NText): Translation key was not found! Found Score"), 1);
    EXPECT_EQ(log.Count("Translation missing for Score"), 1);
    EXPECT_EQ(log.Count("Translation missing for ^no_such_key"), 1);

    // A label without a key of its own takes the key code writes into it later, and keeps it.
    Shown(word).text = "^hi";
    word.Refresh();
    EXPECT_EQ(Shown(word).text, "Hello");
    EXPECT_TRUE(word._keyCaptured);
    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(Shown(word).text, "Hallo");
}

// Style 1 gives upper case and 2 lower case; 0, 3 and the out-of-range -1 leave the text as
// translated. The Greek word shows that letters outside ASCII change too and that the accent
// stays.
TEST_F(TranslatedLabels, LetterStylesCaseTheTranslation) {
    I18N& i18n = Load(kFile);
    i18n.SetLanguage(GameLanguage::GR);
    struct Case {
        int style;
        const char* shown;
    };
    for (auto [style, shown] :
         {Case{0, "Επιτυχία!"}, {1, "ΕΠΙΤΥΧΊΑ!"}, {2, "επιτυχία!"}, {3, "Επιτυχία!"}, {-1, "Επιτυχία!"}}) {
        auto& o = engine::CreateObject("Styled");
        // The style must be in place before the component sets itself up, so the object stays off
        // until then.
        o.SetActive(false);
        o.AddComponent<TextLabel>().text = "^success";
        o.AddComponent<I18NText>()._textLetterStyle = style;
        o.SetActive(true);
        EXPECT_EQ(o.GetComponent<TextLabel>()->text, shown) << style;
    }
}

TEST_F(TranslatedLabels, ALabelWithoutTextComponentWarnsAndStaysInert) {
    Load(kFile);
    engine::log::ScopedLogCapture log;
    auto& o = engine::CreateObject("Bare");
    I18NText& t = o.AddComponent<I18NText>();
    EXPECT_TRUE(log.Contains("Bare (I18NText): Text component was not found!"));
    // Without a text component the setup stops early and no handler is added, so the refresh and
    // the switch below have nothing to act on.
    EXPECT_FALSE(t._initialized);
    t.Refresh();
    I18N::Instance()->SetLanguage(GameLanguage::DE);
    EXPECT_EQ(I18N::FontChanged.HandlerCount(), 0);
}

// The offset is truncated, not the result: 15 percent of 30 is 4.5, cut to 4, which gives 26 or
// 34. For 7 and -50 the offset -3.5 becomes -3 and the result is 4. The last case would reach
// 4000000000 and is held at the largest int.
TEST_F(TranslatedLabels, FontSizeOffsetsTruncateTowardZero) {
    struct Case {
        int size, percent, result;
    };
    for (auto [size, percent, result] :
         {Case{30, -15, 26}, {30, 15, 34}, {30, 0, 30}, {7, -50, 4}, {30, -100, 0}, {2000000000, 100, 2147483647}})
        EXPECT_EQ(Velmar::OffsetFontSize(size, percent), result) << size << " " << percent;
}

// The record changes the side and keeps the row, so UpperRight becomes UpperLeft. A centred label
// stays where it is, and a Center record moves nothing.
TEST_F(TranslatedLabels, RecordAlignmentMovesOnlySideAnchoredLabels) {
    struct Case {
        TextAnchor label;
        I18NAlignment record;
        TextAnchor result;
    };
    const Case cases[] = {
        {TextAnchor::MiddleRight, I18NAlignment::Left, TextAnchor::MiddleLeft},
        {TextAnchor::MiddleRight, I18NAlignment::Center, TextAnchor::MiddleRight},
        {TextAnchor::MiddleLeft, I18NAlignment::Right, TextAnchor::MiddleRight},
        {TextAnchor::UpperRight, I18NAlignment::Left, TextAnchor::UpperLeft},
        {TextAnchor::LowerLeft, I18NAlignment::Right, TextAnchor::LowerRight},
        {TextAnchor::UpperLeft, I18NAlignment::Left, TextAnchor::UpperLeft},
        {TextAnchor::MiddleCenter, I18NAlignment::Left, TextAnchor::MiddleCenter},
        {TextAnchor::UpperCenter, I18NAlignment::Right, TextAnchor::UpperCenter},
        {TextAnchor::LowerCenter, I18NAlignment::Center, TextAnchor::LowerCenter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Velmar::MapAlignment(c.label, c.record), c.result)
            << static_cast<int>(c.label) << " " << static_cast<int>(c.record);
}

TEST_F(TranslatedLabels, FontRecordsApplyTheirFlaggedSettingsAndNoneRestoresTheDefaults) {
    Velmar::I18N& placed = Place(kFile);
    // The fonts are set on the placed component before Instance() is first asked for, because that
    // call loads the file and chooses the language.
    placed._useCustomFonts = true;
    I18NFonts de{GameLanguage::DE, "Serif", true, 1.5f, true, -15, true, I18NAlignment::Left};
    // A value after a false flag must have no effect: neither the spacing of 3 nor the Right
    // alignment may show up on a label.
    I18NFonts gr{GameLanguage::GR, "", false, 3.0f, true, 15, false, I18NAlignment::Right};
    placed._langFonts = {de, gr};
    I18N& i18n = *I18N::Instance();  // starts in English: no record, the label keeps its own settings
    I18NText& label = Label("^success", 30, TextAnchor::MiddleRight);
    I18NText& fixed = Label("^hi", 30, TextAnchor::MiddleRight);
    fixed._dontOverwrite = true;

    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(Shown(label).font, "Serif");
    EXPECT_EQ(Shown(label).lineSpacing, 1.5f);
    EXPECT_EQ(Shown(label).fontSize, 26);
    EXPECT_EQ(Shown(label).alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(Shown(fixed).text, "Hallo");  // the text follows, the look does not
    EXPECT_EQ(Shown(fixed).font, "Sans");
    EXPECT_EQ(Shown(fixed).fontSize, 30);

    i18n.SetLanguage(GameLanguage::GR);  // no font of its own, no line spacing, no alignment of its own
    EXPECT_EQ(Shown(label).font, "Sans");
    // A record leaves a setting it does not flag as the label shows it, so the spacing and the
    // alignment from DE remain. A language without any record restores them.
    EXPECT_EQ(Shown(label).lineSpacing, 1.5f);
    // The offset applies to the authored size: 30 plus 4 is 34. Starting from the 26 shown in
    // German it would be 29.
    EXPECT_EQ(Shown(label).fontSize, 34);
    EXPECT_EQ(Shown(label).alignment, TextAnchor::MiddleLeft);

    i18n.SetLanguage(GameLanguage::EN);
    EXPECT_EQ(Shown(label).font, "Sans");
    EXPECT_EQ(Shown(label).lineSpacing, 1.0f);
    EXPECT_EQ(Shown(label).fontSize, 30);
    EXPECT_EQ(Shown(label).alignment, TextAnchor::MiddleRight);

    // A label set up while a record is current takes it at once.
    i18n.SetLanguage(GameLanguage::DE);
    // 15 percent of 20 is exactly 3, so the size is 17.
    EXPECT_EQ(Label("^hi", 20).gameObject().GetComponent<TextLabel>()->fontSize, 17);
}

TEST_F(TranslatedLabels, TextMeshesTranslateAndTakeTheRecordAlignmentAsItStands) {
    Velmar::I18N& placed = Place(kFile);
    placed._useCustomFonts = true;
    // Only the font and the alignment are set here; the flags for line spacing and size are off.
    placed._langFonts = {I18NFonts{GameLanguage::DE, "Serif", false, 1.0f, false, 0, true, I18NAlignment::Right}};
    I18N& i18n = *I18N::Instance();
    auto& o = engine::CreateObject("Sign");
    auto& mesh = o.AddComponent<engine::ui::TextMesh>();
    mesh.text = "^success";
    mesh.alignment = HorizontalAlign::Center;
    o.AddComponent<Velmar::I18NTextMesh>();
    EXPECT_EQ(mesh.text, "Success!");
    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(mesh.text, "Geschafft!");
    EXPECT_EQ(mesh.font, "Serif");
    // Unlike a label, a centred mesh does take the side given by the record.
    EXPECT_EQ(mesh.alignment, HorizontalAlign::Right);
    // English has no record, so the mesh returns to the font and alignment it had when the
    // component was added.
    i18n.SetLanguage(GameLanguage::EN);
    EXPECT_EQ(mesh.font, "");
    EXPECT_EQ(mesh.alignment, HorizontalAlign::Center);
}

}  // namespace

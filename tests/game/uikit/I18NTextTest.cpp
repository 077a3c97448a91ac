/*
 * Pins how I18N turns a key and its parameters into text. A lookup tries the current language,
 * then English, then yields the "Translation missing" text, and placeholders are filled only when
 * parameters are given. Malformed texts and missing keys are logged once rather than on each call,
 * so the tests count log lines as well as compare strings. The last tests load an unusable table
 * or none at all and expect lookups to keep answering.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "I18NFixture.h"
#include "engine/core/Log.h"
#include "game/uikit/I18N.h"

using Velmar::GameLanguage;
using Velmar::I18N;

namespace {

// Rows may have fewer cells than the header: the four from ^braces on have only an EN cell and so
// read the same in ZH. The "\\n" reaches the table as a backslash and an n, which the lookup
// returns as a line break.
const char* const kFile =
    "KEY\tEN\tZH\tFR\n"
    "^hi\tHello\tNi hao\tSalut\n"
    "^en_only\tOnly English\t\t\n"
    "^none\t\t\t\n"
    "^two_lines\tfirst\\nsecond\tyi\\ner\n"
    "^count\t{0} of {1}\t{1} zhong {0}\t{0} sur {1}\n"
    "^braces\t{{0}} is {0}\n"
    "^beyond\t{0} and {2}\n"
    "^stray\t50% {off} {0}\n"
    "^close\tclosing } {0}\n";

using GetText = I18NTest;

TEST_F(GetText, LooksUpTheCurrentLanguageThenEnglish) {
    I18N& i18n = Load(kFile);
    // ZH rather than EN, because in English the fallback could not be told from a direct hit.
    ASSERT_TRUE(i18n.SetLanguage("ZH"));
    struct Case {
        const char* key;
        std::vector<std::string> params;
        const char* text;
    };
    // Placeholders go by number, not by position: "{1} zhong {0}" with 3 and 5 gives "5 zhong 3".
    const Case cases[] = {
        {"^hi", {}, "Ni hao"},
        {"^en_only", {}, "Only English"},                // empty ZH cell falls back
        {"^none", {}, "Translation missing for ^none"},  // empty in both
        {"^unknown", {}, "Translation missing for ^unknown"},
        {"", {}, ""},
        {"^two_lines", {}, "yi\ner"},
        {"^count", {"3", "5"}, "5 zhong 3"},
        {"^count", {}, "{1} zhong {0}"},  // without parameters braces stay
        {"^braces", {"x"}, "{0} is x"},   // doubled braces with parameters
        {"^braces", {}, "{{0}} is {0}"},
        {"^count", {"{1}", "b"}, "b zhong {1}"},                        // a parameter's braces are not read again
        {"^unknown{0}", {"x"}, "Translation missing for ^unknown{0}"},  // the missing text is not formatted
    };
    for (const Case& c : cases) EXPECT_EQ(i18n.GetText(c.key, c.params), c.text) << c.key;
    EXPECT_EQ(i18n.GetText("^count"), "{1} zhong {0}");
}

TEST_F(GetText, KeysWithoutAnyTextAreLoggedOnceAndFindTextTellsThemApart) {
    I18N& i18n = Load(kFile);
    engine::log::ScopedLogCapture log;
    // An unknown key gives nullopt, while the empty key counts as found and gives an empty text.
    // GetText alone could not tell a caller that a key is missing.
    EXPECT_EQ(i18n.FindText("^unknown"), std::nullopt);
    EXPECT_EQ(i18n.FindText(""), std::optional<std::string>(""));
    EXPECT_EQ(i18n.FindText("^count", {"1", "2"}), std::optional<std::string>("1 of 2"));
    EXPECT_EQ(log.Count("Translation missing"), 0);
    // Only GetText reports a missing key, and three calls leave one line in the log.
    for (int i = 0; i < 3; ++i) i18n.GetText("^unknown");
    EXPECT_EQ(log.Count("Translation missing for ^unknown"), 1);
    EXPECT_EQ(i18n.MissingText("^x"), "Translation missing for ^x");
}

TEST_F(GetText, PlaceholdersThatCannotBeFilledStayAndAreLoggedOnce) {
    I18N& i18n = Load(kFile);
    engine::log::ScopedLogCapture log;
    // {0} is filled and {2} stays as written, since one parameter covers index 0 only.
    EXPECT_EQ(i18n.GetText("^beyond", {"a"}), "a and {2}");
    EXPECT_EQ(i18n.GetText("^beyond", {"a"}), "a and {2}");
    EXPECT_EQ(log.Count("^beyond has a placeholder beyond its parameters (1 given)"), 1);
    // A brace that opens no number is copied as it stands, and the {0} after it is still filled.
    EXPECT_EQ(i18n.GetText("^stray", {"a"}), "50% {off} a");
    EXPECT_EQ(i18n.GetText("^close", {"a"}), "closing } a");
    EXPECT_TRUE(log.Contains("^stray has a brace that opens no placeholder"));
    EXPECT_TRUE(log.Contains("^close has a brace that closes no placeholder"));
    EXPECT_EQ(i18n.GetText("^beyond"), "{0} and {2}");  // nothing to fill, nothing to report
    // One line each for ^beyond, ^stray and ^close; neither the repeated ^beyond nor the call
    // without parameters adds another.
    EXPECT_EQ(log.Count("the text of"), 3);
}

TEST_F(GetText, AnotherLanguagesTextIsReadWithoutSwitching) {
    I18N& i18n = Load(kFile);
    int raised = 0;
    I18N::LanguageChanged.Add([&](GameLanguage) { ++raised; });
    EXPECT_EQ(i18n.GetTextIn(GameLanguage::FR, "^hi"), "Salut");
    EXPECT_EQ(i18n.GetTextIn(GameLanguage::KO, "^hi"), "Hello");
    EXPECT_EQ(i18n.GetTextIn(GameLanguage::FR, "^count", {"1", "2"}), "1 sur 2");
    EXPECT_EQ(i18n._gameLang, GameLanguage::EN);

    // The override puts the language back however the code in between ends.
    try {
        // Its destructor restores EN while the exception unwinds the block, so the check after the
        // catch sees the old language. Neither the change nor the restoring raises
        // LanguageChanged.
        I18N::LanguageOverride use(i18n, GameLanguage::FR);
        EXPECT_EQ(i18n.GetText("^hi"), "Salut");
        throw std::runtime_error("page failed");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(i18n._gameLang, GameLanguage::EN);
    EXPECT_EQ(raised, 0);
}

TEST_F(GetText, AFileWithoutAUsableHeaderShowsTheMissingTextEverywhere) {
    engine::log::ScopedLogCapture log;
    // The header has to be the first line. With a comment line above it the whole table is
    // dropped, although the KEY line itself is well formed.
    I18N& i18n = Load("# translations\nKEY\tEN\tZH\n^hi\tHello\tNi hao\n");
    EXPECT_TRUE(log.Contains("no usable header"));
    EXPECT_TRUE(i18n._languages.empty());
    // The EN entry must exist even when nothing was read, because at() throws for an absent one.
    EXPECT_TRUE(i18n._texts.at(GameLanguage::EN).empty());
    EXPECT_EQ(i18n.GetText("^hi"), "Translation missing for ^hi");
    EXPECT_TRUE(i18n.SetLanguage("ZH"));
    EXPECT_EQ(i18n.GetText("^hi"), "Translation missing for ^hi");
}

TEST_F(GetText, AMissingTranslationResourceShowsTheMissingText) {
    engine::log::ScopedLogCapture log;
    auto& i18n = engine::CreateObject("I18N").AddComponent<I18N>();
    // Setting the name after AddComponent is early enough, because the table is read at the first
    // Instance call.
    i18n._languageFile = "test/no such resource";
    ASSERT_EQ(I18N::Instance(), &i18n);
    EXPECT_TRUE(log.Contains("no text resource named \"test/no such resource\""));
    EXPECT_EQ(i18n.GetText("^hi"), "Translation missing for ^hi");
    EXPECT_EQ(i18n._gameLang, GameLanguage::EN);
}

}  // namespace

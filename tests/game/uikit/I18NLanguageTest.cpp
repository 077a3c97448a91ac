/*
 * Pins how I18N picks its language at start, stores a switch under "game_language" and tells its
 * listeners. A small tab-separated table goes in through Load or Place of the I18NTest fixture,
 * and the tests then compare _gameLang, the stored setting and the text of "^hi". The engine,
 * Settings and the I18N class state outlive a single Load, so a test that plays several starts in
 * one body resets them in between. LanguageChanged and FontChanged belong to the class rather than
 * to a component, so their handlers carry over from one scene to the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "I18NFixture.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "game/state/CurrentGameLanguage.h"
#include "game/uikit/I18N.h"
#include "support/TempDir.h"

using engine::Settings;
using Velmar::GameLanguage;
using Velmar::I18N;
using Velmar::I18NFonts;

namespace {

// PL, KO and FR are selected by tests below but have no column here, so those tests also show that
// choosing a language does not depend on the table offering it.
const char* const kFile =
    "KEY\tEN\tZH\tDE\tZH_TW\n"
    "^hi\tHello\tNi hao\tHallo\tNi hao (tw)\n";

using LanguageChoice = I18NTest;

TEST_F(LanguageChoice, FirstStartFollowsTheSystemLanguageAndStoresIt) {
    struct Case {
        const char* lang;
        GameLanguage chosen;
    };
    // The region counts for Chinese: zh_TW gives ZH_TW, not ZH. A Korean system starts in English
    // although KO is a value of the enumeration, and "pl_PL" is matched without a charset suffix.
    for (auto [lang, chosen] : {Case{"de_DE.UTF-8", GameLanguage::DE},
                                {"zh_TW.UTF-8", GameLanguage::ZH_TW},
                                {"ko_KR.UTF-8", GameLanguage::EN},
                                {"ru_RU.UTF-8", GameLanguage::EN},
                                {"pl_PL", GameLanguage::PL}}) {
        E().Reset();
        // A stored language wins over the locale, so without this reset the DE stored by the first
        // case would also decide the zh_TW case.
        Settings::ResetForTests();
        I18N::ResetClassState();
        // Has to be in place before Load, which is where the start language gets chosen.
        ScopedLocale system(nullptr, nullptr, lang);
        I18N& i18n = Load(kFile);
        EXPECT_EQ(i18n._gameLang, chosen) << lang;
        EXPECT_EQ(Settings::GetString("game_language"), Velmar::GameLanguageName(chosen)) << lang;
    }
}

TEST_F(LanguageChoice, AStoredChoiceWinsOverTheSystemLanguage) {
    ScopedLocale system(nullptr, nullptr, "de_DE.UTF-8");
    Settings::SetString("game_language", "ZH_TW");
    I18N& i18n = Load(kFile);
    EXPECT_EQ(i18n._gameLang, GameLanguage::ZH_TW);
    EXPECT_EQ(i18n.GetText("^hi"), "Ni hao (tw)");
}

TEST_F(LanguageChoice, AStoredNameThatIsNoLanguageStartsInEnglishAndStoresEN) {
    // Names are matched exactly: "zh" fails by its case and " DE" by its leading space.
    for (const char* stored : {"Klingon", "zh", " DE", ""}) {
        E().Reset();
        I18N::ResetClassState();
        // With a German system, ending up in EN proves that a bad stored name leads to the default
        // and not back to the system language.
        ScopedLocale system(nullptr, nullptr, "de_DE.UTF-8");
        Settings::SetString("game_language", stored);
        engine::log::ScopedLogCapture log;
        I18N& i18n = Load(kFile);
        EXPECT_EQ(i18n._gameLang, GameLanguage::EN) << stored;
        EXPECT_EQ(Settings::GetString("game_language"), "EN") << stored;
        // The "not recognized" message belongs to SetLanguage with an unknown value; a bad stored
        // name at start does not produce it.
        EXPECT_FALSE(log.Contains("not recognized")) << stored;
    }
}

TEST_F(LanguageChoice, ASwitchIsStoredUnderGameLanguageAndSurvivesARestart) {
    TempDir dir;
    // A real database file is needed here, since the value has to outlive ResetForTests below.
    ASSERT_TRUE(Settings::Open(dir / "settings.db"));
    I18N& i18n = Load(kFile);
    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(Settings::GetString("game_language"), "DE");
    EXPECT_TRUE(i18n.SetLanguage("ZH"));
    EXPECT_FALSE(i18n.SetLanguage("Deutsch"));  // not a value name: nothing changes
    EXPECT_EQ(i18n._gameLang, GameLanguage::ZH);

    // Saved at once: a fresh process reading the database starts in the chosen language.
    Settings::ResetForTests();
    ASSERT_TRUE(Settings::Open(dir / "settings.db"));
    EXPECT_EQ(Settings::GetString("game_language"), "ZH");
    E().Reset();
    I18N::ResetClassState();
    EXPECT_EQ(Load(kFile)._gameLang, GameLanguage::ZH);
}

TEST_F(LanguageChoice, EveryLanguageOfTheEnumerationIsAcceptedAndOthersFallBackToEnglish) {
    I18N& i18n = Load(kFile);
    i18n.SetLanguage(GameLanguage::KO);  // no column in the file
    // The language itself stays KO and is stored as such; only the lookup of a text falls back to
    // the EN column.
    EXPECT_EQ(i18n._gameLang, GameLanguage::KO);
    EXPECT_EQ(i18n.GetText("^hi"), "Hello");
    EXPECT_EQ(Settings::GetString("game_language"), "KO");

    engine::log::ScopedLogCapture log;
    // 42 is no named value, so the switch ends in EN and also overwrites the KO stored just
    // before.
    i18n.SetLanguage(static_cast<GameLanguage>(42));
    EXPECT_TRUE(log.Contains("Language 42 not recognized! Using default language."));
    EXPECT_EQ(i18n._gameLang, GameLanguage::EN);
    EXPECT_EQ(Settings::GetString("game_language"), "EN");
}

TEST_F(LanguageChoice, ASwitchRaisesLanguageChangedAndFontChangedOnlyWithCustomFonts) {
    I18N& i18n = Load(kFile);
    std::vector<GameLanguage> languages;
    std::vector<const I18NFonts*> fonts;
    // Added after Load, so the language change of the start itself is not in the lists.
    I18N::LanguageChanged.Add([&](GameLanguage l) { languages.push_back(l); });
    I18N::FontChanged.Add([&](const I18NFonts* f) { fonts.push_back(f); });

    i18n.SetLanguage(GameLanguage::ZH);
    EXPECT_EQ(languages, std::vector<GameLanguage>{GameLanguage::ZH});
    EXPECT_TRUE(fonts.empty());
    EXPECT_FALSE(i18n._currentFont);

    i18n._useCustomFonts = true;
    // Two records for DE show which one wins. FR has no record at all, which makes FontChanged
    // pass null and leaves _currentFont empty.
    i18n._langFonts = {
        {.lang = GameLanguage::DE, .font = "Fonts/first"},
        {.lang = GameLanguage::DE, .font = "Fonts/second"},
        {.lang = GameLanguage::ZH, .font = "Fonts/zh", .customFontSizeOffset = true, .fontSizeOffsetPercent = -15}};
    std::string seenFont;
    I18N::FontChanged.Add([&](const I18NFonts* f) { seenFont = f ? f->font : "none"; });
    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(seenFont, "Fonts/first");  // the first record of the language
    ASSERT_TRUE(i18n._currentFont);
    EXPECT_EQ(i18n._currentFont->font, "Fonts/first");
    i18n.SetLanguage(GameLanguage::FR);
    EXPECT_EQ(seenFont, "none");
    EXPECT_FALSE(i18n._currentFont);
    // ZH, DE and FR each raised LanguageChanged. FontChanged came only for DE and FR, because
    // custom fonts were still off during the switch to ZH.
    EXPECT_EQ(languages.size(), 3u);
    EXPECT_EQ(fonts.size(), 2u);
}

TEST_F(LanguageChoice, AFailingSwitchAtStartFallsBackToEnglish) {
    Settings::SetString("game_language", "DE");
    // Throws for DE alone, so the second attempt with EN gets through. A handler that threw for EN
    // as well would break the fallback this test relies on.
    I18N::LanguageChanged.Add([](GameLanguage l) {
        if (l == GameLanguage::DE) throw std::runtime_error("label broke");
    });
    engine::log::ScopedLogCapture log;
    I18N& i18n = Load(kFile);
    EXPECT_EQ(i18n._gameLang, GameLanguage::EN);
    // The fallback replaces the stored DE, so the next start does not run into the same failing
    // switch.
    EXPECT_EQ(Settings::GetString("game_language"), "EN");
    EXPECT_TRUE(log.Contains("switching the language to DE failed: label broke"));
}

TEST_F(LanguageChoice, HandlersComeAndGoAtAnyTime) {
    Velmar::I18NEvent<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler because that handler captures it by reference; the real
    // id is only assigned once the second Add returns, before the raise.
    Velmar::I18NEvent<int>::HandlerId second = 0;
    auto first = event.Add([&](int) {
        calls.push_back("first");
        event.Remove(second);                              // removed during the raise: not called
        event.Add([&](int) { calls.push_back("late"); });  // added during it: next raise
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    event.Remove(first);
    // Removing an id that is already gone must do nothing.
    event.Remove(first);
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    // "first" and "second" are removed, and the one "late" handler added during the first raise is
    // what remains.
    EXPECT_EQ(event.HandlerCount(), 1);
}

// Code below the localization (the game name of the share text) reads the language through CurrentGameLanguage.
TEST_F(LanguageChoice, CurrentGameLanguageIsTheLocalizationsLanguage) {
    EXPECT_EQ(Velmar::CurrentGameLanguage(), GameLanguage::EN);
    I18N& i18n = Load(kFile);
    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(Velmar::CurrentGameLanguage(), GameLanguage::DE);
    i18n.SetLanguage(GameLanguage::ZH_TW);
    EXPECT_EQ(Velmar::CurrentGameLanguage(), GameLanguage::ZH_TW);
    E().Destroy(&i18n.gameObject());
    // The frame lets the destruction be carried out before the language is asked for again.
    Frames(1);
    EXPECT_EQ(Velmar::CurrentGameLanguage(), GameLanguage::EN) << "no localization left: the default language";
}

using InstanceLookup = I18NTest;

TEST_F(InstanceLookup, FindsTheSceneComponentOnceAndReportsItsAbsenceOnce) {
    engine::log::ScopedLogCapture log;
    EXPECT_EQ(I18N::Instance(), nullptr);
    // The second failed lookup must not log again, which keeps a caller that asks repeatedly from
    // flooding the log.
    EXPECT_EQ(I18N::Instance(), nullptr);
    EXPECT_EQ(log.Count("no I18N component"), 1);

    I18N& placed = Place(kFile);
    EXPECT_TRUE(placed._languages.empty());  // nothing is read before the first request
    EXPECT_EQ(I18N::Instance(), &placed);
    // EN, ZH, DE and ZH_TW; the KEY column is not counted as a language.
    EXPECT_EQ(placed._languages.size(), 4u);
    EXPECT_EQ(log.Count("translations read"), 1);
    EXPECT_EQ(I18N::Instance(), &placed);
    EXPECT_EQ(log.Count("translations read"), 1);
}

TEST_F(InstanceLookup, ANewSceneBringsANewInstanceThatKeepsTheChoice) {
    Velmar::TextResources::RegisterText(kResource, kFile);
    // Each scene builds its own component on the same registered table, so whatever carries over
    // cannot come from the component.
    for (const char* name : {"First", "Second"})
        E().RegisterScene(
            name, [](engine::Scene&) { engine::CreateObject("I18N").AddComponent<I18N>()._languageFile = kResource; });
    int changes = 0;
    I18N::LanguageChanged.Add([&](GameLanguage) { ++changes; });  // class-wide: outlives the instances

    E().LoadSceneNow("First");
    I18N* first = I18N::Instance();
    ASSERT_NE(first, nullptr);
    first->SetLanguage(GameLanguage::DE);

    E().LoadSceneNow("Second");
    I18N* second = I18N::Instance();
    ASSERT_NE(second, nullptr);
    // Guards against Instance handing back the component of the scene that was left.
    EXPECT_EQ(second->gameObject().GetScene()->Name(), "Second");
    EXPECT_EQ(second->_gameLang, GameLanguage::DE);
    EXPECT_EQ(second->GetText("^hi"), "Hallo");
    EXPECT_EQ(changes, 3);  // first start, the switch, the second start
}

}  // namespace

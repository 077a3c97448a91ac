/*
 * Checks the path from the process environment to a game language name: ProcessLocale picks a
 * locale string, LanguageNameForLocale maps it to a name, and SystemLanguageName gives the
 * combined result. A further test covers the conversion between enumeration values and names that
 * this path ends in. Cases that touch the environment go through ScopedLocale, so each must keep
 * that object alive while it reads.
 */
#include <gtest/gtest.h>

#include "I18NFixture.h"
#include "game/state/GameLanguage.h"
#include "game/uikit/SystemLanguage.h"

namespace {

TEST(SystemLanguage, LocaleNamesMapToTheStartLanguage) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // The language part must match as a whole but in either case: "ZH_tw" gives ZH_TW, while
    // "zhx_TW" falls back to EN. For Chinese the region decides too, with TW, HK and MO giving
    // ZH_TW.
    const Case cases[] = {
        {"zh_CN.UTF-8", "ZH"},
        {"zh_SG", "ZH"},
        {"zh", "ZH"},
        {"zh_TW", "ZH_TW"},
        {"zh_TW.UTF-8", "ZH_TW"},
        {"zh_HK.UTF-8", "ZH_TW"},
        {"zh_MO", "ZH_TW"},
        {"zh-TW", "ZH_TW"},
        {"fr_FR.UTF-8", "FR"},
        {"fr_CA", "FR"},
        {"de_AT.ISO-8859-1", "DE"},
        {"de_DE@euro", "DE"},
        {"el_GR.UTF-8", "GR"},
        {"it_IT", "IT"},
        {"ja_JP.UTF-8", "JP"},
        {"pl_PL", "PL"},
        {"pt_BR.UTF-8", "PT"},
        {"es_MX", "ES"},
        {"sv_SE.UTF-8", "SE"},
        {"ko_KR.UTF-8", "EN"},
        {"ru_RU.UTF-8", "EN"},
        {"en_US.UTF-8", "EN"},
        {"nl_NL", "EN"},
        {"C", "EN"},
        {"C.UTF-8", "EN"},
        {"POSIX", "EN"},
        {"", "EN"},
        {"ZH_tw", "ZH_TW"},
        {"zhx_TW", "EN"},
        {"z", "EN"},
        {"_TW", "EN"},
        {"@", "EN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Velmar::LanguageNameForLocale(c.locale), c.name) << '"' << c.locale << '"';
        // Guards against a mapping that returns a name the enumeration doesn't know.
        EXPECT_TRUE(Velmar::ParseGameLanguage(Velmar::LanguageNameForLocale(c.locale))) << c.locale;
    }
}

TEST(SystemLanguage, TheLocaleComesFromLcAllThenLcMessagesThenLang) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* locale;
    };
    const Case cases[] = {
        {"de_DE", "fr_FR", "ja_JP", "de_DE"}, {nullptr, "fr_FR", "ja_JP", "fr_FR"},
        {"", "fr_FR", "ja_JP", "fr_FR"},  // an empty variable counts as unset
        {nullptr, nullptr, "ja_JP", "ja_JP"}, {"", "", "", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        ScopedLocale env(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(Velmar::ProcessLocale(), c.locale);
    }
    // LC_MESSAGES wins over LANG here, so zh_HK.UTF-8 is mapped and en_GB is ignored.
    ScopedLocale env(nullptr, "zh_HK.UTF-8", "en_GB");
    EXPECT_EQ(Velmar::SystemLanguageName(), "ZH_TW");
}

TEST(GameLanguageNames, RoundTripExactlyAndRefuseEverythingElse) {
    for (Velmar::GameLanguage lang : Velmar::AllGameLanguages())
        EXPECT_EQ(Velmar::ParseGameLanguage(Velmar::GameLanguageName(lang)), lang);
    EXPECT_EQ(Velmar::GameLanguageName(Velmar::GameLanguage::ZH_TW), "ZH_TW");
    // Pins the numeric values, so inserting or reordering enumerators before these two fails here.
    EXPECT_EQ(static_cast<int>(Velmar::GameLanguage::ZH_TW), 13);
    EXPECT_EQ(static_cast<int>(Velmar::GameLanguage::RU), 8);
    for (const char* bad : {"en", " EN", "EN ", "ZH-TW", "", "ENGLISH"})
        EXPECT_FALSE(Velmar::ParseGameLanguage(bad)) << bad;
    // 14 is one past ZH_TW and -1 lies below zero; both must give an empty name rather than index
    // outside the names.
    EXPECT_EQ(Velmar::GameLanguageName(static_cast<Velmar::GameLanguage>(14)), "");
    EXPECT_EQ(Velmar::GameLanguageName(static_cast<Velmar::GameLanguage>(-1)), "");
}

}  // namespace

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/Content.h"
#include "content/MainSceneFixture.h"
#include "content/Translations.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "game/net/ClassWideState.h"
#include "game/screens/BtnManager.h"
#include "game/uikit/I18N.h"
#include "game/uikit/I18NText.h"
#include "game/uikit/I18NTextMesh.h"
#include "game/uikit/LanguageFile.h"
#include "game/uikit/TextResources.h"
#include "support/EngineFixture.h"

using Velmar::GameLanguage;

namespace {

// The languages whose every text ships translated; the other columns may leave cells to English.
const GameLanguage kComplete[] = {GameLanguage::EN, GameLanguage::ZH, GameLanguage::DE, GameLanguage::FR,
                                  GameLanguage::ES, GameLanguage::RU, GameLanguage::JP};

// Keys the game's own code asks for by name; the rest are authored on scene labels.
const char* const kKeysTheCodeUses[] = {
    "^language_name", "^success",      "^game_over", "^high_score", "^high_score_now", "^help_0",      "^winner",
    "^failed",        "^play_with_me", "^room_404",  "^room_id",    "^level_cleared",  "^points_left",
};

Velmar::LanguageFile ReadShippedFile() {
    content::RegisterTranslations();
    auto text = Velmar::TextResources::Read(content::kTranslationsResource);
    EXPECT_TRUE(text.has_value()) << content::TranslationsFile();
    return Velmar::ParseLanguageFile(text.value_or(""));
}

// What a translation must carry over from the English text: its placeholders, "@" marks and line breaks.
std::multiset<std::string> Marks(const std::string& text) {
    std::multiset<std::string> marks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '@') marks.insert("@");
        if (text.compare(i, 2, "\\n") == 0) marks.insert("\\n");
        if (text[i] != '{') continue;
        std::size_t end = text.find_first_not_of("0123456789", i + 1);
        if (end != std::string::npos && end > i + 1 && text[end] == '}') marks.insert(text.substr(i, end - i + 1));
    }
    return marks;
}

TEST(ShippedTranslations, ReadCleanlyWithEveryLanguageColumn) {
    engine::log::ScopedLogCapture log;
    Velmar::LanguageFile file = ReadShippedFile();
    std::vector<GameLanguage> all(Velmar::AllGameLanguages().begin(), Velmar::AllGameLanguages().end());
    EXPECT_EQ(file.languages, all);  // the language list offers every language, in the enumeration's order
    for (const char* fault : {"repeats", "not valid", "names", "no usable header", "empty"})
        EXPECT_FALSE(log.Contains(fault)) << fault;
}

TEST(ShippedTranslations, EveryColumnNamesItsLanguage) {
    Velmar::LanguageFile file = ReadShippedFile();
    std::set<std::string> names;
    for (GameLanguage lang : file.languages) {
        const auto& table = file.texts.at(lang);
        auto it = table.find("^language_name");
        ASSERT_NE(it, table.end()) << Velmar::GameLanguageName(lang);
        EXPECT_FALSE(it->second.empty()) << Velmar::GameLanguageName(lang);
        names.insert(it->second);
    }
    EXPECT_EQ(names.size(), file.languages.size());  // each language its own name
}

TEST(ShippedTranslations, CompleteLanguagesHaveEveryKeyWithTheSameMarks) {
    Velmar::LanguageFile file = ReadShippedFile();
    const auto& english = file.texts.at(GameLanguage::EN);
    ASSERT_GT(english.size(), 50u);
    for (GameLanguage lang : kComplete) {
        const auto& table = file.texts.at(lang);
        for (const auto& [key, text] : english) {
            auto it = table.find(key);
            ASSERT_NE(it, table.end()) << Velmar::GameLanguageName(lang) << " " << key;
            EXPECT_FALSE(it->second.empty()) << Velmar::GameLanguageName(lang) << " " << key;
            EXPECT_EQ(Marks(it->second), Marks(text)) << Velmar::GameLanguageName(lang) << " " << key;
        }
    }
    for (const char* key : kKeysTheCodeUses) EXPECT_TRUE(english.count(key)) << key;
    for (const auto& [lang, table] : file.texts)
        for (const auto& [key, text] : table) EXPECT_TRUE(english.count(key)) << "only in one column: " << key;
}

class ShippedTranslationsInTheGame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetClassWideState();
    }
    void TearDown() override {
        ResetClassWideState();
        EngineTest::TearDown();
    }
};

TEST_F(ShippedTranslationsInTheGame, AScenesComponentFindsTheFileAndFallsBackForEmptyColumns) {
    content::RegisterAll();
    engine::Settings::SetString("game_language", "DE");
    content::AddTranslations(engine::CreateObject("I18N"));
    Velmar::I18N* i18n = Velmar::I18N::Instance();
    ASSERT_NE(i18n, nullptr);
    EXPECT_EQ(i18n->GetText("^success"), "Geschafft!");
    EXPECT_EQ(i18n->GetText("^level", {"7"}), "Level 7");
    i18n->SetLanguage(GameLanguage::PL);  // a column with only its name filled in
    EXPECT_EQ(i18n->GetText("^language_name"), "Polski");
    EXPECT_EQ(i18n->GetText("^game_over"), "Game over");
    EXPECT_EQ(i18n->GetTextIn(GameLanguage::JP, "^language_name"), "日本語");
}

// The translation key a label of the scene was authored with: the translated component's key once it has set
// up, else the label's own text (a hidden panel's labels never set up, so they still hold their key).
template <class Translated, class Label>
void CollectKeys(engine::SceneObject& object, const std::string& where, std::map<std::string, std::string>& keys) {
    auto* label = object.GetComponent<Label>();
    if (!label) return;
    auto* translated = object.GetComponent<Translated>();
    std::string key = translated && translated->_initialized ? translated->_key : label->text;
    if (translated || key.starts_with('^')) keys.emplace(where + " \"" + key + "\"", key);
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

using SceneLabels = MainSceneTest;

TEST_F(SceneLabels, EveryKeyOnALabelOfEveryScenePanelsHiddenOrNotIsInTheTable) {
    Velmar::LanguageFile file = ReadShippedFile();
    std::map<std::string, std::string> keys;  // where the key sits -> the key
    int scenes = 0;
    for (const char* scene : {BtnManager::kIntroScene, BtnManager::kMainScene, BtnManager::kLevelScene,
                              BtnManager::kStickScene, BtnManager::kStoreScene}) {
        if (!E().HasScene(scene)) continue;  // not built yet
        ASSERT_TRUE(E().LoadSceneNow(scene)) << scene;
        ++scenes;
        // Every object, inactive ones included, and those kept across loads (the loading screen) with them.
        for (engine::SceneObject* object : E().AllObjects(true)) {
            std::string where = std::string(scene) + " " + PathOf(*object);
            CollectKeys<Velmar::I18NText, engine::ui::TextLabel>(*object, where, keys);
            CollectKeys<Velmar::I18NTextMesh, engine::ui::TextMesh>(*object, where, keys);
        }
    }
    EXPECT_GE(scenes, 2);
    EXPECT_GT(keys.size(), 40u);  // the walk reached the hidden panels too
    for (const auto& [where, key] : keys) {
        EXPECT_TRUE(key.starts_with('^')) << where << ": a translated label whose text is no key";
        for (GameLanguage lang : kComplete) {
            const auto& table = file.texts.at(lang);
            auto it = table.find(key);
            EXPECT_TRUE(it != table.end() && !it->second.empty())
                << where << ": no " << Velmar::GameLanguageName(lang) << " text";
        }
    }
}

}  // namespace

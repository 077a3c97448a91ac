/*
 * Checks the components that swap an image, a sprite or an audio clip with the language. Each test
 * loads a small translation file, fills a component's records while its object is inactive,
 * activates the object so that the component sets itself up from them, and then switches
 * languages. A language without a record gets the default asset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "I18NFixture.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/uikit/I18N.h"
#include "game/uikit/I18NAudioSource.h"
#include "game/uikit/I18NImage.h"
#include "game/uikit/I18NSprite.h"

using Velmar::GameLanguage;
using Velmar::I18N;

namespace {

// The columns are split by tabs. KO and ZH, which the tests also switch to, have none; choosing
// the asset depends on the records alone.
const char* const kFile = "KEY\tEN\tDE\tFR\n^hi\tHello\tHallo\tSalut\n";

using PerLanguageAssets = I18NTest;

TEST_F(PerLanguageAssets, ImagesShowTheirLanguagesRecordOrTheDefault) {
    I18N& i18n = Load(kFile);
    auto& o = engine::CreateObject("Title");
    auto& image = o.AddComponent<engine::ui::Image>();
    image.sprite = "Title/EN";
    // While the object is off the component does not set itself up, so the records can be filled
    // first.
    o.SetActive(false);
    auto& translated = o.AddComponent<Velmar::I18NImage>();
    // Of the two DE records the first one wins. The empty FR record still counts as a record and
    // does not fall back to the default.
    translated._images = {{GameLanguage::DE, "Title/DE"}, {GameLanguage::FR, ""}, {GameLanguage::DE, "Title/DE2"}};
    o.SetActive(true);
    EXPECT_EQ(translated._defaultImage, "Title/EN");  // taken from the image
    struct Case {
        GameLanguage language;
        const char* sprite;
    };
    // DE comes a second time to show that the record applies again after the default has been
    // shown.
    for (auto [language, sprite] : {Case{GameLanguage::DE, "Title/DE"},
                                    {GameLanguage::FR, ""},  // even empty
                                    {GameLanguage::KO, "Title/EN"},
                                    {GameLanguage::DE, "Title/DE"}}) {
        i18n.SetLanguage(language);
        EXPECT_EQ(image.sprite, sprite) << Velmar::GameLanguageName(language);
    }

    // Without records the image keeps whatever it shows.
    auto& plain = engine::CreateObject("Plain");
    plain.AddComponent<engine::ui::Image>().sprite = "Shown";
    plain.AddComponent<Velmar::I18NImage>()._defaultImage = "Unused";
    i18n.SetLanguage(GameLanguage::FR);
    EXPECT_EQ(plain.GetComponent<engine::ui::Image>()->sprite, "Shown");
}

TEST_F(PerLanguageAssets, SpritesFollowSwitchesUntilDestroyed) {
    I18N& i18n = Load(kFile);
    auto& o = engine::CreateObject("Sign");
    auto& renderer = o.AddComponent<engine::ui::SpriteRenderer>();
    o.SetActive(false);
    auto& translated = o.AddComponent<Velmar::I18NSprite>();
    translated._defaultSprite = "Sign/Default";
    translated._sprites = {{GameLanguage::DE, "Sign/DE"}};
    o.SetActive(true);
    EXPECT_EQ(renderer.sprite, "Sign/Default");
    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(renderer.sprite, "Sign/DE");
    // Taken while the component is alive; destroying its object must remove exactly one handler,
    // so the last switch does not reach a renderer that is gone.
    int handlers = I18N::LanguageChanged.HandlerCount();
    engine::Destroy(&o);
    Frames(1);
    EXPECT_EQ(I18N::LanguageChanged.HandlerCount(), handlers - 1);
    i18n.SetLanguage(GameLanguage::EN);
}

TEST_F(PerLanguageAssets, AudioSourcesTakeTheirLanguagesClipWithoutPlayingIt) {
    auto english = std::make_shared<engine::AudioClip>("voice_en", 1.0f);
    auto german = std::make_shared<engine::AudioClip>("voice_de", 1.0f);
    // The records name clips by resource path, so the German clip must be registered under that
    // path before the switch.
    engine::Resources::RegisterAudioClip("Voice/DE", german);
    I18N& i18n = Load(kFile);
    auto& o = engine::CreateObject("Voice");
    o.SetActive(false);
    auto& source = o.AddComponent<engine::AudioSource>();
    source.clip = english;
    source.playOnAwake = false;
    auto& translated = o.AddComponent<Velmar::I18NAudioSource>();
    translated._clips = {{GameLanguage::DE, "Voice/DE"}, {GameLanguage::FR, ""}};
    o.SetActive(true);
    EXPECT_EQ(translated._defaultClip, english);
    i18n.SetLanguage(GameLanguage::DE);
    EXPECT_EQ(source.clip, german);
    EXPECT_FALSE(source.IsPlaying());
    // The FR record has an empty path, which gives the source no clip at all instead of the
    // default one.
    i18n.SetLanguage(GameLanguage::FR);
    EXPECT_EQ(source.clip, nullptr);
    i18n.SetLanguage(GameLanguage::ZH);
    EXPECT_EQ(source.clip, english);
    // The registry is shared by the whole process, so the clip must not stay behind for later
    // tests.
    engine::Resources::Clear();
}

}  // namespace

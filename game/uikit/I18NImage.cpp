/*
 * Swaps the sprite of the Image on the same object by language: the first enable caches the image
 * and subscribes, and enables and LanguageChanged raises both go through ApplyLanguage.
 */
#include "game/uikit/I18NImage.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/uikit/I18N.h"
#include "game/uikit/I18NAssetChoice.h"

namespace Velmar {

void I18NImage::OnEnable() {
    if (!_initialized) SetUp();
    if (I18N* i18n = I18N::Instance()) ApplyLanguage(i18n->_gameLang);
}

void I18NImage::OnDestroy() {
    I18N::LanguageChanged.Remove(languageHandler_);
    languageHandler_ = 0;
}

void I18NImage::SetUp() {
    _image = gameObject().GetComponent<engine::ui::Image>();
    if (!_image) engine::log::Warn("{} (I18NImage): Image component was not found!", gameObject().Name());
    // Must run before the first ApplyLanguage, which overwrites the sprite; taken later, a
    // translated sprite would pass for the default.
    if (_defaultImage.empty() && _image) _defaultImage = _image->sprite;
    _initialized = true;
    engine::Ref<I18NImage> self(this);
    languageHandler_ = I18N::LanguageChanged.Add([self](GameLanguage language) {
        if (I18NImage* s = self.Get()) s->ApplyLanguage(language);
    });
}

void I18NImage::ApplyLanguage(GameLanguage language) {
    engine::ui::Image* image = _image.Get();
    if (!image) return;
    // A matching record with an empty path still yields a value, so the sprite path becomes empty.
    if (auto sprite = ChooseLanguageAsset(_defaultImage, _images, language, &I18NSprites::image))
        image->sprite = *sprite;
}

}  // namespace Velmar

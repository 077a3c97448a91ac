/*
 * Picks the sprite path for the current language and writes it into the SpriteRenderer on the same
 * object. The first enable finds the renderer, fixes the default and subscribes to language
 * changes; later enables only apply the current language again. The subscription ends in
 * OnDestroy, not on disable.
 */
#include "game/uikit/I18NSprite.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/uikit/I18N.h"
#include "game/uikit/I18NAssetChoice.h"

namespace Velmar {

void I18NSprite::OnEnable() {
    if (!_initialized) SetUp();
    if (I18N* i18n = I18N::Instance()) ApplyLanguage(i18n->_gameLang);
}

void I18NSprite::OnDestroy() {
    I18N::LanguageChanged.Remove(languageHandler_);
    languageHandler_ = 0;
}

void I18NSprite::SetUp() {
    _renderer = gameObject().GetComponent<engine::ui::SpriteRenderer>();
    if (!_renderer) engine::log::Warn("{} (I18NSprite): SpriteRenderer component was not found!", gameObject().Name());
    // Taken before ApplyLanguage first overwrites the renderer's sprite; later, a translated
    // picture could be stored as the default.
    if (_defaultSprite.empty() && _renderer) _defaultSprite = _renderer->sprite;
    _initialized = true;
    // The handler checks this Ref before it calls the component.
    engine::Ref<I18NSprite> self(this);
    languageHandler_ = I18N::LanguageChanged.Add([self](GameLanguage language) {
        if (I18NSprite* s = self.Get()) s->ApplyLanguage(language);
    });
}

void I18NSprite::ApplyLanguage(GameLanguage language) {
    engine::ui::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    if (auto sprite = ChooseLanguageAsset(_defaultSprite, _sprites, language, &I18NSprites::image))
        renderer->sprite = *sprite;
}

}  // namespace Velmar

/*
 * Swaps the clip of the AudioSource on the same object by language: the first enable caches the
 * source and subscribes, and that enable, later ones and each LanguageChanged raise all end in
 * ApplyLanguage.
 */
#include "game/uikit/I18NAudioSource.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Resources.h"
#include "game/uikit/I18N.h"

namespace Velmar {

void I18NAudioSource::OnEnable() {
    if (!_initialized) SetUp();
    if (I18N* i18n = I18N::Instance()) ApplyLanguage(i18n->_gameLang);
}

void I18NAudioSource::OnDestroy() {
    I18N::LanguageChanged.Remove(languageHandler_);
    languageHandler_ = 0;
}

void I18NAudioSource::SetUp() {
    _source = gameObject().GetComponent<engine::AudioSource>();
    if (!_source) engine::log::Warn("{} (I18NAudioSource): AudioSource component was not found!", gameObject().Name());
    if (!_defaultClip && _source) _defaultClip = _source->clip;
    // Set even when no source was found, so the lookup and its warning run once; ApplyLanguage
    // then returns early on the null source.
    _initialized = true;
    engine::Ref<I18NAudioSource> self(this);
    languageHandler_ = I18N::LanguageChanged.Add([self](GameLanguage language) {
        if (I18NAudioSource* s = self.Get()) s->ApplyLanguage(language);
    });
}

void I18NAudioSource::ApplyLanguage(GameLanguage language) {
    engine::AudioSource* source = _source.Get();
    if (!source || _clips.empty()) return;
    // Remains the choice when no record matches. The first match ends the loop, so a second record
    // for the same language is never read.
    std::shared_ptr<engine::AudioClip> clip = _defaultClip;
    for (const I18NSounds& record : _clips) {
        if (record.language != language) continue;
        // A path with nothing registered under it is logged by the resources and leaves no clip, like an empty one.
        clip = record.clip.empty() ? nullptr : engine::Resources::LoadAudioClip(record.clip);
        break;
    }
    source->clip = std::move(clip);
}

}  // namespace Velmar

#pragma once
// A per-language sound: sits next to an AudioSource and gives it the clip of the current language's record, or
// its default clip when no record names the language. Records name clips by resource path; an empty path is a
// record that leaves the source without a clip. Switching a clip never starts it. Set up on its first enable (the
// default is the source's own clip unless one is set); follows every language switch until it is destroyed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "game/state/GameLanguage.h"
#include "game/uikit/I18NEvent.h"
#include "game/uikit/I18NSounds.h"

namespace Velmar {

class I18NAudioSource : public engine::Component {
public:
    bool _initialized = false;
    engine::Ref<engine::AudioSource> _source;
    std::shared_ptr<engine::AudioClip> _defaultClip;  // none: the source's clip at set-up
    std::vector<I18NSounds> _clips;                   // empty: the source keeps its clip

    void OnEnable() override;
    void OnDestroy() override;
    void ApplyLanguage(GameLanguage language);

private:
    void SetUp();
    I18NEvent<GameLanguage>::HandlerId languageHandler_ = 0;
};

}  // namespace Velmar

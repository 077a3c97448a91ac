#pragma once
// A per-language sprite in the 3D scene: sits next to a SpriteRenderer and draws the sprite of the current
// language's record, or its default sprite when no record names the language. Set up on its first enable (the
// default is the renderer's own sprite unless one is set); follows every language switch until it is destroyed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/state/GameLanguage.h"
#include "game/uikit/I18NEvent.h"
#include "game/uikit/I18NSprites.h"

namespace Velmar {

class I18NSprite : public engine::Component {
public:
    bool _initialized = false;
    engine::Ref<engine::ui::SpriteRenderer> _renderer;
    std::string _defaultSprite;         // sprite path; empty: the renderer's sprite at set-up
    std::vector<I18NSprites> _sprites;  // empty: the renderer keeps whatever it draws

    void OnEnable() override;
    void OnDestroy() override;
    void ApplyLanguage(GameLanguage language);

private:
    void SetUp();
    I18NEvent<GameLanguage>::HandlerId languageHandler_ = 0;
};

}  // namespace Velmar

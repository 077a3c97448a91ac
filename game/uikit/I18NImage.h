#pragma once
// A per-language picture on the canvas: sits next to an Image and shows the sprite of the current language's
// record, or its default sprite when no record names the language. Set up on its first enable (the default is
// the image's own sprite unless one is set); follows every language switch until it is destroyed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/state/GameLanguage.h"
#include "game/uikit/I18NEvent.h"
#include "game/uikit/I18NSprites.h"

namespace Velmar {

class I18NImage : public engine::Component {
public:
    bool _initialized = false;
    engine::Ref<engine::ui::Image> _image;
    std::string _defaultImage;         // sprite path; empty: the image's sprite at set-up
    std::vector<I18NSprites> _images;  // empty: the image keeps whatever it shows

    void OnEnable() override;
    void OnDestroy() override;
    void ApplyLanguage(GameLanguage language);

private:
    void SetUp();
    I18NEvent<GameLanguage>::HandlerId languageHandler_ = 0;
};

}  // namespace Velmar

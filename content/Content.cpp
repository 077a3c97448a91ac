#include "content/Content.h"

#include "content/Translations.h"
#include "content/scenes/IntroScene.h"
#include "content/scenes/MainScene.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/LoadScreen.h"
#include "content/templates/LoadScreenImage.h"
#include "content/templates/PlaceholderLevel.h"
#include "content/templates/StickTemplates.h"
#include "engine/core/Engine.h"

namespace content {

void RegisterAll() {
    auto& e = engine::Engine::Get();
    RegisterTranslations();
    RegisterLoadScreenImage();
    RegisterLoadScreen();
    RegisterStickTemplates();
    RegisterEffectTemplates();
    RegisterPlaceholderLevel();
    RegisterIntroScene();
    if (!e.HasScene(kMainScene)) e.RegisterScene(kMainScene, BuildMainScene);
}

std::string FirstScene() { return kIntroScene; }

}  // namespace content

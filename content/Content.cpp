#include "content/Content.h"

#include "content/Translations.h"
#include "content/scenes/IntroScene.h"
#include "content/scenes/MainScene.h"
#include "content/templates/ColorMaterials.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/LoadScreen.h"
#include "content/templates/LoadScreenImage.h"
#include "content/templates/RingMeshes.h"
#include "content/templates/RunnerTemplates.h"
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
    // Media before the templates that use them: segments look their meshes and materials up when built.
    RegisterRingMeshes();
    RegisterColorMaterials();
    RegisterRunnerTemplates();
    RegisterIntroScene();
    if (!e.HasScene(kMainScene)) e.RegisterScene(kMainScene, BuildMainScene);
}

std::string FirstScene() { return kMainScene; }

}  // namespace content

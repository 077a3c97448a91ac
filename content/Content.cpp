#include "content/Content.h"

#include "content/Translations.h"
#include "content/scenes/IntroScene.h"
#include "content/scenes/MainScene.h"
#include "content/templates/ColorMaterials.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/LoadScreen.h"
#include "content/templates/LoadScreenImage.h"
#include "content/templates/MessageWindow.h"
#include "content/templates/RingMeshes.h"
#include "content/templates/RunnerTemplates.h"
#include "content/templates/StickTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace content {

void RegisterAll() {
    auto& e = engine::Engine::Get();
    // One line per scene switch makes a run's log read as the player's way through the game.
    static bool loadsLogged = false;
    if (!loadsLogged) {
        e.OnSceneLoaded([](engine::Scene& scene) { engine::log::Info("scene {} loaded", scene.Name()); });
        loadsLogged = true;
    }
    RegisterTranslations();
    RegisterLoadScreenImage();
    RegisterLoadScreen();
    RegisterMessageWindow();
    RegisterStickTemplates();
    RegisterEffectTemplates();
    // Media before the templates that use them: segments look their meshes and materials up when built.
    RegisterRingMeshes();
    RegisterColorMaterials();
    RegisterRunnerTemplates();
    RegisterIntroScene();
    if (!e.HasScene(kMainScene)) e.RegisterScene(kMainScene, BuildMainScene);
}

std::string FirstScene() { return kIntroScene; }

}  // namespace content

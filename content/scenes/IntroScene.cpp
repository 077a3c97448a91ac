#include "content/scenes/IntroScene.h"

#include "content/Translations.h"
#include "content/scenes/GameManagers.h"
#include "content/templates/LoadScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/screens/IntroSceneCtroller.h"
#include "game/screens/LoadSceneManager.h"

namespace content {

void BuildIntroScene(engine::Scene&) {
    // The game starts here, so the long-lived managers start here too; the copies the later scenes carry
    // remove themselves.
    AddGameManagers();
    AddTranslations(engine::CreateObject("I18N"));
    engine::CreateObject("IntroSceneCtroller").AddComponent<IntroSceneCtroller>();
    engine::SceneObject* screen = engine::Templates::Instantiate(kLoadScreenTemplate);
    if (!screen) return;  // logged by the templates; the scene stays without a way on
    if (auto* loader = screen->GetComponent<LoadSceneManager>()) loader->defaultScene = IntroSceneValues::firstTarget;
}

void RegisterIntroScene() { engine::Engine::Get().RegisterScene(kIntroScene, BuildIntroScene); }

}  // namespace content

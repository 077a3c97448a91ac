#include "content/Content.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "content/Translations.h"
#include "content/scenes/IntroScene.h"
#include "content/templates/LoadScreen.h"
#include "content/templates/LoadScreenImage.h"
#include "game/uikit/I18N.h"

namespace content {
namespace {

// Until the game's own scenes are registered the game boots into this empty stage.
class BootMarker : public engine::Component {
public:
    void Start() override {
        engine::log::Info("boot scene started");
        Velmar::I18N::Instance();  // reads the translation file and chooses the language
    }
};

}  // namespace

void RegisterAll() {
    auto& e = engine::Engine::Get();
    RegisterTranslations();
    RegisterLoadScreenImage();
    RegisterLoadScreen();
    RegisterIntroScene();
    if (!e.HasScene("BootScene")) {
        e.RegisterScene("BootScene", [](engine::Scene&) {
            engine::CreateObject("Boot").AddComponent<BootMarker>();
            AddTranslations(engine::CreateObject("I18N"));
        });
    }
}

std::string FirstScene() { return "BootScene"; }

}  // namespace content

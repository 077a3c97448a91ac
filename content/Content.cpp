#include "content/Content.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "content/Translations.h"
#include "content/scenes/MainScene.h"
#include "content/templates/ColorMaterials.h"
#include "content/templates/RingMeshes.h"
#include "content/templates/RunnerTemplates.h"
#include "game/uikit/I18N.h"

namespace content {
namespace {

// An empty stage with only the translations, for runs that ask for it by name.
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
    // Media first: templates look their meshes and materials up when they are built.
    RegisterRingMeshes();
    RegisterColorMaterials();
    RegisterRunnerTemplates();
    RegisterStickTemplates();
    RegisterMainScene();
    if (!e.HasScene("BootScene")) {
        e.RegisterScene("BootScene", [](engine::Scene&) {
            engine::CreateObject("Boot").AddComponent<BootMarker>();
            AddTranslations(engine::CreateObject("I18N"));
        });
    }
}

std::string FirstScene() { return kMainSceneName; }

}  // namespace content

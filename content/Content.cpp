#include "content/Content.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace content {
namespace {

// Until the game's own scenes are registered the game boots into this empty stage.
class BootMarker : public engine::Component {
public:
    void Start() override { engine::log::Info("boot scene started"); }
};

}  // namespace

void RegisterAll() {
    auto& e = engine::Engine::Get();
    if (!e.HasScene("BootScene")) {
        e.RegisterScene("BootScene", [](engine::Scene&) {
            engine::CreateObject("Boot").AddComponent<BootMarker>();
        });
    }
}

std::string FirstScene() { return "BootScene"; }

}  // namespace content

#pragma once
// "IntroScene": the scene the game starts in. It holds the long-lived managers, the translations, the loading
// screen, which loads the home scene at once (the managers and the loading screen stay for the whole run), and
// the intro's menu, which a return to the scene shows.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kIntroScene = "IntroScene";

// The values set in the scene.
struct IntroSceneValues {
    static constexpr const char* firstTarget = "MainScene";  // the scene the loading screen brings up
};

void BuildIntroScene(engine::Scene& scene);
// Registers the scene under kIntroScene.
void RegisterIntroScene();

}  // namespace content

#include "content/templates/LoadScreenImage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/LoadSceneManager.h"

namespace content {

void RegisterLoadScreenImage() {
    engine::Templates::Register(LoadSceneManager::kLoadScreenImage, [](engine::SceneObject& root) {
        root.SetName("LoadScreenImage");
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.sizeDelta = {0.0f, 0.0f};
        // It only shows the old frame: taps go through to the new scene at once.
        root.AddComponent<engine::ui::Image>().raycastTarget = false;
    });
}

}  // namespace content

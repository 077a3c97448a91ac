#pragma once
// "StickerScene": the sticker pages, a tool scene opened with --scene StickerScene (no menu leads to it). A
// preview figure at the top steps through its moves on every tap (and again on the key 2); below it, the sticker
// list pages through every sticker figure three rows at a time, each row one figure in three moves. The 3D figures
// show through the screen areas of the preview and of the list, each seen by a camera of its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace content {

inline constexpr const char* kStickerScene = "StickerScene";

// Keeps its camera over one UI element: the camera draws into the element's screen rectangle, orthographic, one
// canvas pixel to a world unit, so 3D models placed under the element show where the canvas puts them. Set every
// frame, so it follows scrolling, layout and window changes.
class RectCamera : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> target;
    float standOff = 5000.0f;  // how far in front of the canvas plane the camera stands, in pixels

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow();
};

void BuildStickerScene(engine::Scene& scene);
void RegisterStickerScene();

}  // namespace content

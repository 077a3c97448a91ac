/*
 * Works out how many screen pixels one canvas unit covers and places the canvas root by it. Size,
 * both conversions and FitToScreen take their scale from ScaleFactor, so they agree with each
 * other. UpdateLayout then starts the rectangle sync from the root canvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Canvas::ScaleFactor() const {
    float scale = 1.0f;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        scale = constantScale;
    } else if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        float ratioW = static_cast<float>(Screen::Width()) / referenceResolution.x;
        float ratioH = static_cast<float>(Screen::Height()) / referenceResolution.y;
        if (scaleMode == CanvasScaleMode::FitReference) {
            // The smaller ratio lets the whole reference area fit: 1000 x 1000 on a 2000 x 1500
            // screen gives 1.5, not 2.
            scale = std::min(ratioW, ratioH);
        } else {
            float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            float logW = std::log2(ratioW);
            float logH = std::log2(ratioH);
            // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and
            // 0.5 at match 0.5 give 1, where a plain average would give 1.25.
            scale = std::exp2(logW + (logH - logW) * match);
        }
    }
    // A zero or broken scale would collapse every element and divide by zero in the conversions.
    if (!std::isfinite(scale) || scale <= 1e-6f) scale = 1.0f;
    return scale;
}

glm::vec2 Canvas::Size() const {
    return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) / ScaleFactor();
}

// Canvas units count from the screen centre. On a 1920 x 1080 screen at scale 2, pixel (1160, 540)
// becomes (100, 0).
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPixels) const {
    glm::vec2 centre(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f);
    return (screenPixels - centre) / ScaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasUnits) const {
    glm::vec2 centre(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f);
    return centre + canvasUnits * ScaleFactor();
}

void Canvas::Awake() {
    // UpdateLayout passes over a canvas root that has no rectangle, so one is added when missing.
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    EventSystem::Get().Install();
}

void Canvas::FitToScreen(RectTransform& rect) const {
    float s = ScaleFactor();
    // Centred anchors and pivot go with the mid-screen position set below and with the origin the
    // conversions use.
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
    rect.sizeDelta = Size();
    Transform& t = transform();
    glm::vec3 position(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f, 0.0f);
    // Each part is written only when it differs, so calling this again with an unchanged screen
    // and scale leaves the transform alone.
    if (t.LocalPosition() != position) t.SetLocalPosition(position);
    if (t.LocalScale() != glm::vec3(s)) t.SetLocalScale(glm::vec3(s));
    if (t.LocalRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// Covers the active and the kept scene, but only root objects that carry a Canvas; one deeper in a
// tree does not start a sync of its own here.
void UpdateLayout() {
    auto& e = Engine::Get();
    for (Scene* scene : {&e.ActiveScene(), &e.KeptScene()})
        for (int i = 0; i < scene->RootCount(); ++i)
            if (SceneObject* root = scene->Root(i); !root->IsDestroyed() && root->GetComponent<Canvas>())
                if (auto* rect = root->GetComponent<RectTransform>()) rect->SyncTree();
}

}  // namespace engine::ui

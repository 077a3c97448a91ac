/*
 * Fits an orthographic camera to the screen's current pixel size on each Follow call.
 */
#include "game/uikit/CanvasModelCamera.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Camera.h"

void CanvasModelCamera::Follow() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    camera->orthographic = true;
    // The size is half the visible height: a 1920 by 1080 screen gives 540, with the camera at
    // (960, 540, -5000) for the default standOff.
    camera->orthographicSize = h * 0.5f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = standOff * 2.0f;
    transform().SetPosition({w * 0.5f, h * 0.5f, -standOff});
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

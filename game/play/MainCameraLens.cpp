/*
 * Lets game-wide camera code read and change the engine's main camera through the CameraLens
 * interface. The installed hook is the finder function, not a lens, so each call through it looks
 * the main camera up afresh.
 */
#include "game/play/MainCameraLens.h"

#include "engine/core/SceneObject.h"
#include "engine/media/Camera.h"
#include "game/state/CameraLens.h"
#include "game/state/GlobalGameHelper.h"

namespace {

class CameraComponentLens final : public CameraLens {
public:
    // Not owned; the accessors use it unchecked, so it must be set first.
    engine::Camera* camera = nullptr;

    float FieldOfView() const override { return camera->fieldOfView; }
    void SetFieldOfView(float degrees) override { camera->fieldOfView = degrees; }
    float OrthographicSize() const override { return camera->orthographicSize; }
    void SetOrthographicSize(float size) override { camera->orthographicSize = size; }
    float PixelWidth() const override { return static_cast<float>(camera->PixelWidth()); }
    float PixelHeight() const override { return static_cast<float>(camera->PixelHeight()); }
    engine::Transform& Placement() override { return camera->transform(); }
};

}  // namespace

CameraLens* FindMainCameraLens() {
    // One shared object, re-aimed by each call, so nothing is allocated.
    static CameraComponentLens lens;
    lens.camera = engine::Camera::Main();
    return lens.camera ? &lens : nullptr;
}

void InstallMainCameraLens() { GlobalGameHelper::mainCameraLens = FindMainCameraLens; }

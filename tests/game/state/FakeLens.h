#pragma once
// A main camera for the screen metrics and the camera fitting: sizes and angles it is given, and a count of the
// changes made to it.
#include "engine/core/SceneObject.h"
#include "game/state/CameraLens.h"

class FakeLens final : public CameraLens {
public:
    explicit FakeLens(engine::SceneObject& object) : object_(object) {}
    float FieldOfView() const override { return fov; }
    void SetFieldOfView(float d) override { fov = d, ++sets; }
    float OrthographicSize() const override { return ortho; }
    void SetOrthographicSize(float s) override { ortho = s, ++sets; }
    float PixelWidth() const override { return width; }
    float PixelHeight() const override { return height; }
    engine::Transform& Placement() override { return object_.transform(); }

    float fov = 60, ortho = 10, width = 1080, height = 1920;
    int sets = 0;

private:
    engine::SceneObject& object_;
};

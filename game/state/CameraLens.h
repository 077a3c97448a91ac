#pragma once
// What the game-wide camera functions need from the main camera. The camera component implements it and
// GlobalGameHelper::mainCameraLens finds it; without one the functions work from the screen size alone and
// leave the camera to whoever builds it.
namespace engine {
class Transform;
}

class CameraLens {
public:
    virtual ~CameraLens() = default;
    virtual float FieldOfView() const = 0;  // vertical, degrees
    virtual void SetFieldOfView(float degrees) = 0;
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
    virtual float PixelWidth() const = 0;
    virtual float PixelHeight() const = 0;
    // The camera's placement.
    virtual engine::Transform& Placement() = 0;
};

#pragma once
// A camera: where the scene is seen from and how it is projected. It looks along its object's +z with +y up
// (a left-handed view, like Transform's axes). Screen points are pixels with the origin at the bottom-left, y up,
// as Input reports them; the camera covers its viewport of the engine::Screen.
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Color.h"
#include "engine/media/Ray.h"

namespace engine {

// A part of the screen, in fractions of its width and height (0..1, origin bottom-left).
struct Viewport {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the visible height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Viewport rect;
    float depth = 0.0f;                       // cameras draw in increasing depth
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn: bit n is SceneObject::layer n

    // The viewport in pixels of the current screen size (at least 1 x 1).
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // World to camera space (camera at the origin looking along +z).
    glm::mat4 ViewMatrix() const;
    // Camera space to clip space, depth -1..1 (OpenGL convention).
    glm::mat4 ProjectionMatrix() const;

    // The ray from the camera through a screen pixel; it starts on the near plane.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    // Pixel position of a world point; z is its distance in front of the camera along the view axis (negative
    // behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at screen pixel (x, y) and distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // Like WorldToScreenPoint in viewport fractions (0..1 across the viewport).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    // The enabled camera tagged "MainCamera" that was enabled first; else the first enabled camera; else nullptr.
    static Camera* Main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    void OnEnable() final;
    void OnDisable() final;

private:
    // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    glm::vec2 HalfExtent() const;
    glm::vec2 ScreenToNdc(const glm::vec2& screenPoint) const;
};

}  // namespace engine

#pragma once
// A camera that shows 3D models placed under a screen canvas where their UI parents are. The canvas lays its
// elements out in screen pixels (origin bottom-left), so an orthographic camera one screen tall, centred on the
// screen and looking along +z, sees a model under a UI element at that element's place on screen. Kept in step
// with the screen size every frame. A model faces this camera when it is turned to (0, 180, 0).
#include "engine/core/Component.h"

class CanvasModelCamera : public engine::Component {
public:
    // How far in front of the canvas plane the camera stands, in pixels; models must lie within twice that.
    float standOff = 5000.0f;

    void Awake() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

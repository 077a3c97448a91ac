#pragma once
// What the tile tests build their boards from: a cell template with a collider the pick's ray can hit, and a
// camera straight above the board.
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/media/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "game/play/TileInfo.h"

inline void RegisterPickableCell(const char* path) {
    engine::Templates::Register(path, [](engine::SceneObject& root) {
        root.AddComponent<QarvPuzzle::TileInfo>();
        root.AddComponent<engine::BoxCollider>(glm::vec3(0.9f, 0.2f, 0.9f));
    });
}

// An orthographic main camera 20 above the origin, looking down, 10 units of the board high on the screen.
inline engine::Camera& CameraAboveBoard() {
    auto& eye = engine::CreateObject("MainCamera");
    eye.transform().SetPosition({0, 20, 0});
    eye.transform().SetEulerAngles({90, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    return camera;
}

// The pixel over a point of the board.
inline glm::vec2 PixelOver(const engine::Camera& camera, glm::vec3 world) {
    glm::vec3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

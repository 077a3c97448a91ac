#pragma once
// Water that moves: each frame the vertices of its object's own mesh rise and fall as a sine wave with a ripple
// of coherent noise over them, and the material's texture scrolls at `scrollSpeed`, also against the camera's
// movement so the water seems to stay put under a moving camera. `waveHeight` 0 leaves the mesh alone; an axis
// of `wrapPeriod` that is not 0 keeps the offset within one period.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"

class WaveGen : public engine::Component {
public:
    float waveHeight = 0.1f;
    float waveSpeed = 1.0f;
    float noiseHeight = 1.0f;
    float noiseOffset = 1.0f;
    bool animate = true;
    std::vector<glm::vec3> baseVertices;  // the mesh as first read, before any change
    std::shared_ptr<engine::Mesh> mesh;   // this object's own copy
    std::shared_ptr<engine::Material> material;
    bool scrollTexture = false;
    glm::vec2 scrollSpeed{0.0f};
    std::string textureProperty;  // empty: the main texture
    glm::vec2 wrapPeriod{0.0f};   // 0 on an axis: no wrapping
    bool followCameraMotion = true;
    float cameraFactor = 1.0f;
    std::array<int, 2> cameraAxes{0, 2};  // the camera's axes that move the texture's x and y
    glm::vec3 lastCameraPosition{0.0f};

    void Start() override;
    void Update() override;
    // Stops the wave and puts the mesh back as it was first read.
    void Reset();

    // The wave's height offset of a vertex at `t` seconds.
    float WaveOffset(glm::vec3 vertex, float t) const;

private:
    void MoveVertices(float t);
    void ScrollTexture();
    void IndexNoisePoints();

    std::vector<glm::vec3> moved_;
    // The noise depends only on a vertex's x and y, which a grid's vertices share by the row: it is drawn once a
    // frame per distinct (x, y) of the base vertices.
    std::vector<glm::vec2> noisePoints_;
    std::vector<std::uint32_t> noisePointOf_;  // per base vertex
    std::vector<float> noise_;                 // this frame's noise per point
    bool cameraKnown_ = false;  // lastCameraPosition is a camera's: a camera that appears later moves nothing yet
};

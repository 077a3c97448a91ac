#pragma once
// The triangles of the scene's pictures, in world space for the world sprite program: particle billboards that
// face the camera, trail ribbons that turn their face to it along their length, and flat quads in an object's own
// x-y plane (sprite renderers, text mesh pieces). Pure geometry, tested without a GPU.
#include <glm/glm.hpp>

#include <vector>

#include "engine/desktop/VertexBuffer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"

namespace engine::desktop {

// What the pictures need of the camera: where it is and its axes in the world.
struct CameraFrame {
    glm::vec3 position{0.0f};
    glm::vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    bool orthographic = false;

    // How far a point is from the camera for back-to-front sorting: along the view axis when orthographic.
    float Distance(glm::vec3 point) const;
};

// One square per live particle, `size` wide, centred on the particle placed by `objectToWorld` (whose scale also
// scales the size), upright on the screen, in the particle's colour. UVs span the whole texture.
void AppendParticles(std::vector<WorldVertex>& out, const std::vector<Particle>& particles,
                     const glm::mat4& objectToWorld, const CameraFrame& camera);

// The ribbon through the trail's points, oldest first, ending at `head` (the object's position now). Width and
// colour run from the start values at the head to the end values at a point `time` seconds old, by each point's
// age at `now`. Points older than that are left out. Nothing for fewer than two points.
void AppendTrail(std::vector<WorldVertex>& out, const TrailRenderer& trail, glm::vec3 head, double now,
                 const CameraFrame& camera);

// A quad in the x-y plane of `toWorld` from `min` to `max` (local units, y up), with uvMin at its top-left.
void AppendPlaneQuad(std::vector<WorldVertex>& out, const glm::mat4& toWorld, glm::vec2 min, glm::vec2 max,
                     glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);

}  // namespace engine::desktop

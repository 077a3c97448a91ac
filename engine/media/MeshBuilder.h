#pragma once
// Procedural meshes, all centred on the origin with +y up. Round shapes sweep their angle with the yaw convention
// of Transform: angle 0 lies on +z and 90 degrees on +x. Out-of-range arguments are clamped to the nearest usable
// value with a log line, so a bad tuning value still gives a drawable mesh.
#include <memory>

#include <glm/glm.hpp>

#include "engine/media/Mesh.h"

namespace engine {

struct MeshBuilder {
    // A box of the given edge lengths; flat normals (24 vertices).
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // A flat grid in the xz plane facing +y, `size` (x, z) across, `columns` x `rows` cells; texture coordinates
    // run from 0 at the -x, -z corner to 1 at the +x, +z corner.
    static std::shared_ptr<Mesh> Plane(glm::vec2 size = glm::vec2(1.0f), int columns = 1, int rows = 1);
    // A UV sphere; `segments` around y, `rings` from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // An upright cylinder with flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // An upright capsule; `height` is the total height including both caps (at least 2 x radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 16);
    // A torus around the y axis: `majorRadius` to the tube centre, `minorRadius` of the tube.
    static std::shared_ptr<Mesh> Torus(float majorRadius = 1.0f, float minorRadius = 0.25f, int majorSegments = 32,
                                       int minorSegments = 12);
    // A flat ring (or an arc of one) lying in the xz plane: the solid between `innerRadius` and `outerRadius`,
    // `thickness` high (centred on y = 0), from `startDegrees` over `spanDegrees` (360 closes it; a shorter span
    // gets end caps). `segments` 0 picks one segment per 10 degrees. A closed solid, so it also serves as a
    // concave collision mesh.
    static std::shared_ptr<Mesh> RingArc(float innerRadius, float outerRadius, float thickness,
                                         float spanDegrees = 360.0f, float startDegrees = 0.0f, int segments = 0);
};

}  // namespace engine

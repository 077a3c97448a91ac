/*
 * Animates a mesh and its material's texture offset. Start fetches both and checks the camera
 * axes. Update then displaces the vertices from the stored base list, so the displacement does not
 * build up from frame to frame, and scrolls the texture by the camera's movement since the
 * previous frame. The camera position is stored after the scroll, because the scroll needs the old
 * one.
 */
#include "game/play/WaveGen.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Noise.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "game/state/GlobalHelper.h"

namespace {

const engine::Camera* MainCamera() { return engine::Camera::Main(); }

}  // namespace

void WaveGen::Start() {
    if (auto* filter = gameObject().GetComponent<engine::MeshFilter>()) mesh = filter->GetMesh();
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) material = renderer->GetMaterial();
    // ScrollTexture uses these values to index a three-component vector. One bad value replaces
    // both axes with 0 and 2, so the indexing stays in range.
    for (int axis : cameraAxes) {
        if (axis < 0 || axis > 2) {
            engine::log::Warn("wave '{}': camera axis {} is not 0, 1 or 2; the texture does not follow the camera",
                              gameObject().Name(), axis);
            followCameraMotion = false;
            cameraAxes = {0, 2};
            break;
        }
    }
    if (const auto* camera = MainCamera()) {
        lastCameraPosition = camera->transform().Position();
        cameraKnown_ = true;
    }
}

// MoveVertices computes the same sum with the noise part cached, so a change to the formula
// belongs in both places.
float WaveGen::WaveOffset(glm::vec3 v, float t) const {
    return std::sin(t * waveSpeed + v.x + v.y + v.z) * waveHeight +
           engine::PerlinNoise(v.x + noiseOffset, v.y + std::sin(0.1f * t)) * noiseHeight;
}

void WaveGen::Update() {
    const auto* camera = MainCamera();
    if (animate) {
        if (waveHeight != 0.0f) MoveVertices(static_cast<float>(engine::Time::Now()));
        if (scrollTexture && material) ScrollTexture();
    }
    // Runs even while animate is off, so that switching it on again does not shift the texture by
    // the whole distance the camera covered meanwhile.
    if (camera) {
        lastCameraPosition = camera->transform().Position();
        cameraKnown_ = true;
    }
}

// Gives each distinct (x, y) a slot in order of first appearance: base points (0,0), (1,0), (0,0)
// get slots 0, 1, 0 and need two noise values.
void WaveGen::IndexNoisePoints() {
    std::map<std::pair<float, float>, std::uint32_t> index;
    noisePoints_.clear();
    noisePointOf_.resize(baseVertices.size());
    for (std::size_t i = 0; i < baseVertices.size(); ++i) {
        auto key = std::make_pair(baseVertices[i].x, baseVertices[i].y);
        auto [it, added] = index.emplace(key, static_cast<std::uint32_t>(noisePoints_.size()));
        if (added) noisePoints_.emplace_back(key.first, key.second);
        noisePointOf_[i] = it->second;
    }
    noise_.resize(noisePoints_.size());
}

void WaveGen::MoveVertices(float t) {
    if (!mesh) return;
    // Has to be read before the first swap below, since from then on the mesh holds displaced
    // vertices.
    if (baseVertices.empty()) baseVertices = mesh->Vertices();
    if (noisePointOf_.size() != baseVertices.size()) IndexNoisePoints();
    float drift = std::sin(0.1f * t);
    for (std::size_t k = 0; k < noisePoints_.size(); ++k)
        noise_[k] = engine::PerlinNoise(noisePoints_[k].x + noiseOffset, noisePoints_[k].y + drift) * noiseHeight;
    moved_.resize(baseVertices.size());
    for (std::size_t i = 0; i < baseVertices.size(); ++i) {
        glm::vec3 v = baseVertices[i];
        float wave = std::sin(t * waveSpeed + v.x + v.y + v.z) * waveHeight;
        moved_[i] = {v.x, v.y + wave + noise_[noisePointOf_[i]], v.z};
    }
    mesh->SwapVertices(moved_);  // moved_ now holds last frame's list, to be overwritten next frame
    mesh->RecalculateNormals();
}

void WaveGen::ScrollTexture() {
    glm::vec2 offset = material->GetTextureOffset(textureProperty);
    const auto* camera = MainCamera();
    if (followCameraMotion && camera && cameraKnown_) {
        glm::vec3 d = camera->transform().Position() - lastCameraPosition;
        glm::vec3 scale = transform().LocalScale();
        // Turns world movement into the object's own scale: a move of 4 at scale 2 counts as 2. An
        // axis scaled to 0 counts as no movement, which avoids the division by zero.
        for (int axis = 0; axis < 3; ++axis) d[axis] = scale[axis] != 0.0f ? d[axis] / scale[axis] : 0.0f;
        offset.y -= d[cameraAxes[1]] * cameraFactor;
        offset.x -= d[cameraAxes[0]] * cameraFactor;
    }
    offset += scrollSpeed * engine::Time::DeltaTime();
    for (int axis = 0; axis < 2; ++axis)
        if (wrapPeriod[axis] != 0.0f) offset[axis] = GlobalHelper::WrapToPeriod(offset[axis], wrapPeriod[axis], 0);
    material->SetTextureOffset(textureProperty, offset);
}

// animate goes off as well, or the next Update would displace the vertices again. The texture
// offset stays where it is.
void WaveGen::Reset() {
    animate = false;
    if (mesh && !baseVertices.empty()) {
        mesh->SetVertices(baseVertices);
        mesh->RecalculateNormals();
    }
}

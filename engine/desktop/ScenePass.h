#pragma once
// Draws the 3D scene through every enabled camera, in increasing camera depth, each in its viewport and with the
// layers of its culling mask: first the opaque meshes (flat lit material colours times their textures, shifted by
// the material's texture offset; depth tested and written), then
// everything see-through from back to front: meshes whose material alpha is below 1, sprite renderers, text
// meshes, particles as camera-facing billboards and trails as ribbons. See-through things are depth tested
// against the opaque ones but do not hide each other; sprites with a higher sorting order are drawn later
// (on top), and within one order the farthest first.
//
// A camera that clears to a colour clears its viewport; the frame's own clear colour is the main camera's
// background (MainCameraBackground is the renderer's clear colour source). With no camera nothing is drawn.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/desktop/FlatLitProgram.h"
#include "engine/desktop/MeshCache.h"
#include "engine/desktop/MeshTextures.h"
#include "engine/desktop/RenderPass.h"
#include "engine/desktop/TextLayoutCache.h"
#include "engine/desktop/TextTextureCache.h"
#include "engine/desktop/Texture.h"
#include "engine/desktop/VertexBuffer.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace engine::desktop {

struct CameraFrame;

class ScenePass : public RenderPass {
public:
    // Text meshes with a font size of 0 draw at this size.
    static constexpr int kDefaultTextMeshSize = 14;

    void Draw(RenderContext& context) override;

    // The main camera's background when it clears to a solid colour, else nullopt.
    static std::optional<glm::vec4> MainCameraBackground();

    // The sun: from above, to the right and behind the usual camera (which looks along +z), so the faces the
    // player sees are lit.
    DirectionalLight light{glm::normalize(glm::vec3(0.32f, 0.77f, -0.56f))};

    struct Stats {
        int cameras = 0, opaqueMeshes = 0, transparentMeshes = 0, sprites = 0, textMeshes = 0, particleSystems = 0,
            trails = 0, draws = 0;
    };
    // What the last frame drew, summed over its cameras.
    const Stats& LastStats() const { return stats_; }
    size_t CachedMeshes() const { return meshes_.Size(); }

private:
    struct SeeThrough {
        int order = 0;
        float distance = 0;
        bool mesh = false;
        // A mesh:
        const VertexBuffer* buffer = nullptr;
        glm::mat4 model{1.0f};
        glm::vec4 color{1.0f};
        bool unlit = false;
        unsigned meshTexture = 0;  // 0: untextured
        glm::vec2 textureOffset{0.0f};
        // Pictures: a range of the frame's world vertices with one texture.
        unsigned texture = 0;
        size_t first = 0, count = 0;
    };

    struct Opaque {
        const VertexBuffer* buffer;
        glm::mat4 model;
        glm::vec4 color;
        bool unlit;
        unsigned texture;  // 0: untextured
        glm::vec2 textureOffset;
    };

    // One camera: its viewport cleared, the objects it sees gathered, then drawn opaque first.
    void DrawCamera(RenderContext& context, const Camera& camera);
    void ClearViewport(const Camera& camera, int x, int y, int w, int h);
    void CollectSeenObjects(RenderContext& context, const Camera& camera, const CameraFrame& frame, int viewportHeight);
    void DrawOpaque(RenderContext& context, const CameraFrame& frame, const glm::mat4& viewProjection);
    void DrawSeeThrough(RenderContext& context, const glm::mat4& viewProjection);
    // One mesh with the flat lit program, switching between the sun and full light as the mesh asks.
    void DrawMesh(const FlatLitProgram& lit, const VertexBuffer& buffer, const glm::mat4& model, glm::vec4 color,
                  bool unlit, unsigned texture, glm::vec2 textureOffset);
    void AddPictures(unsigned texture, size_t first, int order, float distance);
    void AddTextMesh(RenderContext& context, const SceneObject& object, const Camera& camera, const CameraFrame& frame,
                     int viewportHeight);
    const Texture& Dot();

    MeshCache meshes_;
    MeshTextureLibrary meshTextures_;
    TextLayoutCache layouts_;
    std::optional<VertexBuffer> world_;
    std::optional<Texture> dot_;
    std::vector<WorldVertex> vertices_;
    std::vector<SeeThrough> seeThrough_;
    std::vector<Opaque> opaque_;
    bool unlitLightSet_ = false;                            // the flat lit program holds the full light, not the sun
    std::vector<std::shared_ptr<const TextTexture>> held_;  // this frame's text pictures, until drawn
    Stats stats_;
};

}  // namespace engine::desktop

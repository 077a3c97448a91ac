#pragma once
// What a render pass gets each frame, and what it is. The renderer clears the frame and then calls its passes in
// order (the 3D scene first, the UI canvas on top); each pass finds the GL state at the baseline ResetState sets
// and may change it freely, since the next pass starts from the baseline again.
#include <glm/glm.hpp>

#include <cstdint>

namespace engine::desktop {

class FlatLitProgram;
class SpriteLibrary;
class UiProgram;
class WorldSpriteProgram;
class Texture;
class TextTextureCache;

struct RenderContext {
    int width = 0, height = 0;     // drawable pixels; the viewport covers them
    std::uint64_t frame = 0;       // engine frame count
    glm::mat4 uiProjection{1.0f};  // UiProjection(width, height)
    const FlatLitProgram* flatLit = nullptr;
    const UiProgram* ui = nullptr;
    const WorldSpriteProgram* worldSprite = nullptr;
    const Texture* white = nullptr;  // one white texel for untextured quads
    TextTextureCache* text = nullptr;
    SpriteLibrary* sprites = nullptr;
    // The frame's clear colour (opaque), and whether nothing but the clear has drawn yet: a pass whose first
    // layer would cover the whole frame with that same colour need not draw it.
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool untouched = false;

    // The baseline: full viewport, no depth test or writes, no culling, straight alpha blending, no program, no
    // vertex array, texture unit 0 active.
    void ResetState() const;
};

class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void Draw(RenderContext& context) = 0;
    // Asked of every pass before the frame's passes draw: true when this pass will put an opaque layer over the
    // whole frame, so the passes before it, which it would hide, are not drawn.
    virtual bool CoversFrame(const RenderContext&) { return false; }
};

}  // namespace engine::desktop

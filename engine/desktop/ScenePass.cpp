/*
 * Draws the 3D scene once for each active camera, in order of camera depth. For each one,
 * DrawCamera sets the viewport, clears what is needed, and sorts the visible objects into opaque
 * meshes and see-through entries. Opaque meshes are drawn first and fill the depth buffer;
 * see-through meshes and pictures are then blended over them in sorted order. Pictures (sprites,
 * text, particles, trails) share one vertex list, and each entry keeps its range in it.
 * DrawSeeThrough relies on the GL state, light and camera that DrawOpaque has set, so the two must
 * run in that order.
 */
#include "engine/desktop/ScenePass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/RasterizerMeasure.h"
#include "engine/desktop/SceneGeometry.h"
#include "engine/desktop/SpriteLibrary.h"
#include "engine/desktop/WorldSpriteProgram.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/TrailRenderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"

namespace engine::desktop {
namespace {

// Non-finite components become 0, since std::clamp would let a NaN through to the shaders and the
// alpha tests.
glm::vec4 Clamped(glm::vec4 c) {
    for (int i = 0; i < 4; ++i) c[i] = std::isfinite(c[i]) ? std::clamp(c[i], 0.0f, 1.0f) : 0.0f;
    return c;
}

// The range test comes first because shifting a 32-bit mask by a negative amount or by 32 and more
// is undefined.
bool SeenBy(const Camera& camera, const SceneObject& o) {
    return o.layer >= 0 && o.layer < 32 && ((camera.cullingMask >> o.layer) & 1u) != 0;
}

// The camera's pixel rectangle on a drawable of `width` x `height`.
struct PixelRect {
    int x, y, w, h;
};
// Rounds the edges rather than the size, so cameras side by side leave no gap or overlap. On a
// width of 1001, the left half covers 0 to 501 and the right half starts at 501 and is 500 wide. A
// rectangle wholly outside the drawable gets no width or height.
PixelRect ViewportOf(const Camera& c, int width, int height) {
    auto px = [](float f, int size) {
        float v = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
        return static_cast<int>(std::lround(v * static_cast<float>(size)));
    };
    int x0 = px(c.rect.x, width), y0 = px(c.rect.y, height);
    int x1 = px(c.rect.x + c.rect.width, width), y1 = px(c.rect.y + c.rect.height, height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

}  // namespace

// Returns nothing when there is no main camera or it does not clear to a colour. The colour is
// clamped as in DrawCamera, so that a frame cleared to it compares equal there.
std::optional<glm::vec4> ScenePass::MainCameraBackground() {
    const Camera* c = Camera::Main();
    if (!c || c->clearFlags != CameraClear::SolidColor) return std::nullopt;
    return Clamped(c->backgroundColor);
}

const Texture& ScenePass::Dot() {
    if (!dot_) {
        // A soft round dot: full in the middle, fading to nothing at the rim.
        constexpr int kSize = 32;
        // Every byte starts at 255 and just the alpha is overwritten, which leaves the dot white.
        std::vector<std::uint8_t> rgba(kSize * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Measures from the pixel's centre, scaled so the rim is at 1: column 0 gives 0.5
                // / 16 - 1 = -0.96875. The corners lie beyond 1 and end up with no alpha.
                glm::vec2 d = (glm::vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / (kSize * 0.5f) - 1.0f;
                float t = std::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
                // The smoothstep curve eases both ends of the fade: t = 0.5 gives 127.5, stored as
                // 128.
                rgba[static_cast<size_t>((y * kSize + x) * 4 + 3)] =
                    static_cast<std::uint8_t>(std::lround(255.0f * t * t * (3.0f - 2.0f * t)));
            }
        dot_ = Texture::FromRgba(kSize, kSize, rgba);
        if (!dot_) dot_.emplace();  // no texture: particles draw nothing rather than failing every frame
    }
    return *dot_;
}

void ScenePass::Draw(RenderContext& context) {
    stats_ = Stats{};
    std::vector<const Camera*> cameras;
    for (const Camera* c : Camera::AllCameras())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // Higher depths draw later and so on top; cameras of equal depth keep the order of AllCameras.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (context.flatLit && context.worldSprite)
        for (const Camera* c : cameras) DrawCamera(context, *c);
    // The sweeps wait until the last camera is done, since several cameras may fetch the same mesh
    // or layout in one frame.
    meshes_.Sweep(context.frame);
    layouts_.Sweep(context.frame);
    // held_ keeps the label textures in hand while see-through entries refer to them by id alone,
    // so it must not be emptied before drawing ends.
    held_.clear();
}

// The entry takes all vertices from `first` to the end of the list, so call this straight after
// appending one picture. If the list grew from 12 to 18, the entry starts at 12 and counts 6. An
// append that added nothing makes no entry.
void ScenePass::AddPictures(unsigned texture, size_t first, int order, float distance) {
    size_t count = vertices_.size() - first;
    if (count == 0) return;
    SeeThrough s;
    s.order = order;
    s.distance = distance;
    s.texture = texture;
    s.first = first;
    s.count = count;
    seeThrough_.push_back(s);
}

void ScenePass::DrawCamera(RenderContext& context, const Camera& camera) {
    PixelRect vp = ViewportOf(camera, context.width, context.height);
    // Leaves before context.untouched is changed, so an empty viewport does not cost the next
    // camera its saved clear.
    if (vp.w <= 0 || vp.h <= 0) return;
    ++stats_.cameras;
    glViewport(vp.x, vp.y, vp.w, vp.h);
    // A camera over the whole of a frame that holds nothing but the renderer's clear, to the same colour, finds
    // its clear done already.
    bool wholeFrame = vp.x == 0 && vp.y == 0 && vp.w == context.width && vp.h == context.height;
    // Alpha is left out of the comparison because a camera's own clear ignores the background's
    // alpha too. DepthOnly needs no colour match, as the frame's depth is still fresh.
    bool cleared = context.untouched && wholeFrame &&
                   (camera.clearFlags == CameraClear::DepthOnly ||
                    (camera.clearFlags == CameraClear::SolidColor &&
                     glm::vec3(Clamped(camera.backgroundColor)) == glm::vec3(context.clearColor)));
    // Set even for a camera that clears nothing: it may draw, and the next camera must then do its
    // own clear.
    context.untouched = false;
    if (camera.clearFlags != CameraClear::Nothing && !cleared) ClearViewport(camera, vp.x, vp.y, vp.w, vp.h);

    const Transform& ct = camera.transform();
    CameraFrame frame{ct.Position(), ct.Right(), ct.Up(), ct.Forward(), camera.orthographic};
    glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    CollectSeenObjects(context, camera, frame, vp.h);

    // Opaque meshes, nearest first so hidden surfaces cost little.
    DrawOpaque(context, frame, viewProjection);
    // See-through things: lower sorting orders first, then farthest first.
    DrawSeeThrough(context, viewProjection);
}

void ScenePass::ClearViewport(const Camera& camera, int x, int y, int w, int h) {
    // glClear ignores the viewport but obeys the scissor, which keeps this clear inside the
    // camera's rectangle. The depth mask must be on as well, or the depth buffer would keep its
    // old values.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClear::SolidColor) {
        glm::vec4 bg = Clamped(camera.backgroundColor);
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::CollectSeenObjects(RenderContext& context, const Camera& camera, const CameraFrame& frame,
                                   int viewportHeight) {
    double now = Time::Now();
    // The lists are rebuilt for each camera, since billboards, ribbons, text sizes and distances
    // all depend on where it stands.
    vertices_.clear();
    seeThrough_.clear();
    opaque_.clear();
    for (SceneObject* o : Engine::Get().AllObjects()) {
        if (o->IsDestroyed() || !o->ActiveInHierarchy() || !SeenBy(camera, *o)) continue;
        const Transform& t = o->transform();
        if (auto* r = o->GetComponent<MeshRenderer>(); r && r->IsActiveAndEnabled()) {
            MeshFilter* filter = r->Filter();
            const Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
            const VertexBuffer* buffer = mesh ? meshes_.Get(*mesh, context.frame) : nullptr;
            if (buffer) {
                const Material* m = r->sharedMaterial.get();
                // A mesh without a material is drawn white, opaque, lit and untextured.
                glm::vec4 color = Clamped(m ? glm::vec4(m->color) : glm::vec4(1.0f));
                bool unlit = m && m->unlit;
                const Texture* texture = m ? meshTextures_.Get(m->texture) : nullptr;
                unsigned textureId = texture ? texture->Id() : 0;
                // A texture implies a material here, so m is not null when it is read.
                glm::vec2 offset = texture ? m->MainTextureOffset() : glm::vec2(0.0f);
                glm::mat4 model = t.LocalToWorld();
                // Alpha after clamping picks the list: 1 is opaque, 0 is dropped, and anything
                // between is see-through. The texture's own alpha plays no part in the choice.
                if (color.a >= 1.0f) {
                    opaque_.push_back({buffer, model, color, unlit, textureId, offset});
                } else if (color.a > 0.0f) {
                    SeeThrough s;
                    s.mesh = true;
                    s.buffer = buffer;
                    s.model = model;
                    s.color = color;
                    s.unlit = unlit;
                    s.meshTexture = textureId;
                    s.textureOffset = offset;
                    // Sorted by the centre of the bounds, as a mesh's origin may lie far from its
                    // visible body.
                    s.distance = frame.Distance(glm::vec3(model * glm::vec4(mesh->GetBounds().Center(), 1.0f)));
                    seeThrough_.push_back(s);
                }
            }
        }
        if (auto* sr = o->GetComponent<ui::SpriteRenderer>(); sr && sr->IsActiveAndEnabled() && context.sprites) {
            if (const Sprite* sprite = context.sprites->Get(sr->sprite)) {
                size_t first = vertices_.size();
                glm::vec2 half = sr->size * 0.5f;
                // A flip swaps the two ends of the UV range and leaves the corners in place, so
                // the quad keeps its position.
                glm::vec2 uvMin(sr->flipX ? 1.0f : 0.0f, sr->flipY ? 1.0f : 0.0f);
                glm::vec2 uvMax(sr->flipX ? 0.0f : 1.0f, sr->flipY ? 0.0f : 1.0f);
                AppendPlaneQuad(vertices_, t.LocalToWorld(), -half, half, uvMin, uvMax, Clamped(sr->color));
                AddPictures(sprite->texture.Id(), first, sr->sortingOrder, frame.Distance(t.Position()));
                ++stats_.sprites;
            }
        }
        if (auto* tm = o->GetComponent<ui::TextMesh>(); tm && tm->IsActiveAndEnabled() && context.text)
            AddTextMesh(context, *o, camera, frame, viewportHeight);
        if (auto* ps = o->GetComponent<ParticleSystem>(); ps && ps->IsActiveAndEnabled() && ps->ParticleCount() > 0) {
            size_t first = vertices_.size();
            AppendParticles(vertices_, ps->Particles(), t.LocalToWorld(), frame);
            // The whole system is one entry sorted by its object's position; its particles are not
            // sorted among themselves.
            AddPictures(Dot().Id(), first, 0, frame.Distance(t.Position()));
            ++stats_.particleSystems;
        }
        if (auto* tr = o->GetComponent<TrailRenderer>(); tr && tr->IsActiveAndEnabled() && context.white) {
            size_t first = vertices_.size();
            AppendTrail(vertices_, *tr, t.Position(), now, frame);
            // A trail with too few points adds no vertices and is not counted.
            if (vertices_.size() > first) ++stats_.trails;
            AddPictures(context.white->Id(), first, 0, frame.Distance(t.Position()));
        }
    }
}

void ScenePass::DrawMesh(const FlatLitProgram& lit, const VertexBuffer& buffer, const glm::mat4& model, glm::vec4 color,
                         bool unlit, unsigned texture, glm::vec2 textureOffset) {
    // Unlit meshes use the same program with a different light. unlitLightSet_ records which light
    // the program holds, so a run of meshes of one kind sets it once at most. Code that calls
    // SetLight elsewhere must keep the flag in step, as DrawOpaque does.
    if (unlit != unlitLightSet_) {
        DirectionalLight unlitLight{light.towardsLight, glm::vec3(0.0f), glm::vec3(1.0f)};
        lit.SetLight(unlit ? unlitLight : light);
        unlitLightSet_ = unlit;
    }
    // Front faces wind clockwise on the screen (the outward normal of (a, b, c) is cross(b - a, c - a) in a
    // left-handed world); a mirroring transform turns them the other way.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
    lit.SetModel(model);
    lit.SetColor(color);
    lit.SetTextured(texture != 0);
    if (texture) {
        lit.SetTextureOffset(textureOffset);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    buffer.Draw(GL_TRIANGLES);
    ++stats_.draws;
}

void ScenePass::DrawOpaque(RenderContext& context, const CameraFrame& frame, const glm::mat4& viewProjection) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);  // meshes show their outside only; pictures are seen from both sides
    glCullFace(GL_BACK);
    const FlatLitProgram& lit = *context.flatLit;
    // Goes with SetLight(light) below: the flag must say that the program holds the ordinary light
    // before the first DrawMesh.
    unlitLightSet_ = false;
    lit.Use();
    lit.SetCamera(viewProjection);
    lit.SetLight(light);
    glActiveTexture(GL_TEXTURE0);
    // Column 3 of the model matrix is its translation, so the distance is to the object's origin.
    std::sort(opaque_.begin(), opaque_.end(), [&](const Opaque& a, const Opaque& b) {
        return frame.Distance(glm::vec3(a.model[3])) < frame.Distance(glm::vec3(b.model[3]));
    });
    // Opaque colours replace what is under them: blending would only read the framebuffer back for nothing.
    glDisable(GL_BLEND);
    for (const auto& m : opaque_) DrawMesh(lit, *m.buffer, m.model, m.color, m.unlit, m.texture, m.textureOffset);
    // DrawSeeThrough does not turn blending on itself and needs it back here.
    glEnable(GL_BLEND);
    stats_.opaqueMeshes += static_cast<int>(opaque_.size());
}

void ScenePass::DrawSeeThrough(RenderContext& context, const glm::mat4& viewProjection) {
    // Entries (order 0, distance 5), (order 0, distance 9) and (order 1, distance 20) draw as 9,
    // 5, 20. Ties keep the order of collection, so the pieces of one text, which share a distance,
    // stay in layout order.
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(), [](const SeeThrough& a, const SeeThrough& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.distance > b.distance;
    });
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);  // GL's default again, for whatever draws next
    // Culling and winding are already reset above, so leaving here hands on the same state as the
    // full path.
    if (seeThrough_.empty()) return;
    // See-through things are still hidden by opaque ones through the depth test, but write no
    // depth, so they cannot cut holes in each other. The mask must go back on at the end, because
    // glClear leaves depth alone while it is off.
    glDepthMask(GL_FALSE);
    if (!world_) world_ = VertexBuffer::ForWorld();
    // All the camera's pictures go up in one upload, and the entries draw ranges of it. The list
    // is empty when only meshes are see-through.
    if (!vertices_.empty()) world_->SetVertices(std::span<const WorldVertex>(vertices_), true);
    const FlatLitProgram& lit = *context.flatLit;
    const WorldSpriteProgram& pictures = *context.worldSprite;
    pictures.Use();
    pictures.SetViewProjection(viewProjection);
    // Tracks which program is bound, so program and culling change only where the sorted list
    // moves between pictures and meshes. The mesh program still has its camera from DrawOpaque.
    bool picturesInUse = true;
    glActiveTexture(GL_TEXTURE0);
    for (const auto& s : seeThrough_) {
        if (s.mesh) {
            if (picturesInUse) {
                lit.Use();
                glEnable(GL_CULL_FACE);
                picturesInUse = false;
            }
            DrawMesh(lit, *s.buffer, s.model, s.color, s.unlit, s.meshTexture, s.textureOffset);
            ++stats_.transparentMeshes;
            continue;
        }
        if (!picturesInUse) {
            pictures.Use();
            glDisable(GL_CULL_FACE);
            picturesInUse = true;
        }
        glBindTexture(GL_TEXTURE_2D, s.texture);
        world_->DrawRange(GL_TRIANGLES, s.first, s.count);
        ++stats_.draws;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// Lays the text out in pixels at a raster size near its size on the screen, then scales the pieces
// back to local units and adds each as a quad in the object's plane.
void ScenePass::AddTextMesh(RenderContext& context, const SceneObject& object, const Camera& camera,
                            const CameraFrame& frame, int viewportHeight) {
    const ui::TextMesh& tm = *object.GetComponent<ui::TextMesh>();
    const auto& runs = tm.Runs();
    if (runs.empty()) return;
    const Transform& t = object.transform();
    glm::mat4 toWorld = t.LocalToWorld();

    // Drawn at about the pixel size it has on the screen (in steps, so a moving text is not redrawn every frame).
    int baseSize = tm.fontSize > 0 ? tm.fontSize : kDefaultTextMeshSize;
    float characterSize = std::isfinite(tm.characterSize) ? std::abs(tm.characterSize) : 0.0f;
    // A font size of 20 with a character size of 1 stands 2 local units high.
    float worldFont = static_cast<float>(baseSize) * characterSize / 10.0f;  // local units of the base size
    if (!(worldFont > 0)) return;
    float pixelsPerUnit = 0;
    if (camera.orthographic) {
        // orthographicSize is half the view's height: 720 pixels at size 5 give 72 pixels per
        // unit.
        pixelsPerUnit = static_cast<float>(viewportHeight) / (2.0f * std::max(camera.orthographicSize, 1e-4f));
    } else {
        // The near plane is the least distance used, which keeps the division finite for text at
        // the camera itself.
        float distance = std::max(frame.Distance(t.Position()), std::max(camera.nearClipPlane, 1e-3f));
        float halfFov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f;
        // At a 90 degree field of view, 720 pixels and distance 10, this is 720 / (2 * 10 * 1) =
        // 36 pixels per unit.
        pixelsPerUnit = static_cast<float>(viewportHeight) / (2.0f * distance * std::tan(halfFov));
    }
    float onScreen = worldFont * glm::length(glm::vec3(toWorld[1])) * pixelsPerUnit;
    if (!std::isfinite(onScreen)) return;
    // Rounded to multiples of 4 and kept within 8 to 192: 37 pixels become 36, and 38 become 40.
    int rasterBase = std::clamp(static_cast<int>(std::lround(onScreen / 4.0f)) * 4, 8, 192);
    // Undoes the choice of raster size, so the text keeps its world size when the step changes: 2
    // units at 40 pixels give 0.05 per pixel.
    float unitsPerPixel = worldFont / static_cast<float>(rasterBase);

    TextLayoutRequest request;
    request.lineSpacing = tm.lineSpacing;
    for (const auto& run : runs) {
        int size = run.fontSize > 0 ? run.fontSize : baseSize;
        // Runs keep their proportion to the base: size 30 in a base of 20, rastered at 36, becomes
        // 54 pixels.
        int px = static_cast<int>(std::lround(static_cast<double>(size) * rasterBase / baseSize));
        request.runs.push_back(LayoutRun{run.text, std::clamp(px, 1, FontLibrary::kMaxPixelSize)});
    }
    RasterizerMeasure measure(context.text->Rasterizer());
    const TextLayoutResult& layout = layouts_.Get(request, measure, context.frame);

    // Lines aligned within the block, and the block placed by its anchor on the object's position.
    std::map<float, float> lineWidths;  // by baseline
    // A line's width is the farthest right edge among its pieces: one at 0 of width 30 and one at
    // 30 of width 12 give 42. Grouping relies on pieces of one line having exactly equal
    // baselines.
    for (const auto& p : layout.pieces) lineWidths[p.baseline] = std::max(lineWidths[p.baseline], p.x + p.width);
    float ax = 0, ay = 0;
    switch (ui::HorizontalOf(tm.anchor)) {
        case ui::HorizontalAlign::Center: ax = -layout.blockWidth * 0.5f; break;
        case ui::HorizontalAlign::Right: ax = -layout.blockWidth; break;
        default: break;
    }
    // Layout y runs downwards from the block's top, so a negative shift raises the block: by half
    // to centre it on the object, by all of it to rest its bottom there.
    if (ui::VerticalOf(tm.anchor) == 1) ay = -layout.blockHeight * 0.5f;
    if (ui::VerticalOf(tm.anchor) == 2) ay = -layout.blockHeight;

    float distance = frame.Distance(t.Position());
    bool drawn = false;
    for (const auto& piece : layout.pieces) {
        // The request got one run for each of the text's runs, in the same order, so a piece's run
        // index fits both lists.
        glm::vec4 color = Clamped(runs[piece.run].color);
        if (!(color.a > 0)) continue;
        // The label is asked for in white and the run's colour goes into the vertices, so a fading
        // or recoloured text can use the same picture.
        auto texture = context.text->Get(piece.text, piece.pixelSize, glm::vec4(1.0f));
        if (!texture) continue;
        float lineWidth = lineWidths[piece.baseline];
        // In a block 100 wide, a line of 60 moves right by 20 when centred and by 40 when
        // right-aligned.
        float shift = tm.alignment == ui::HorizontalAlign::Center  ? (layout.blockWidth - lineWidth) * 0.5f
                      : tm.alignment == ui::HorizontalAlign::Right ? layout.blockWidth - lineWidth
                                                                   : 0.0f;
        float left = piece.x + shift + ax, top = piece.baseline - static_cast<float>(texture->ascent) + ay;
        // Negated because layout y runs down and the object's y runs up. With top at 6, a height
        // of 32 and 0.05 units per pixel, the quad reaches from -1.9 up to -0.3.
        glm::vec2 min(left * unitsPerPixel, -(top + static_cast<float>(texture->height)) * unitsPerPixel);
        glm::vec2 max((left + static_cast<float>(texture->width)) * unitsPerPixel, -top * unitsPerPixel);
        size_t first = vertices_.size();
        AppendPlaneQuad(vertices_, toWorld, min, max, {0, 0}, {1, 1}, color);
        AddPictures(texture->texture.Id(), first, 0, distance);
        // Moved last, since the quad and its entry above still read from the texture.
        held_.push_back(std::move(texture));
        drawn = true;
    }
    if (drawn) ++stats_.textMeshes;
}

}  // namespace engine::desktop

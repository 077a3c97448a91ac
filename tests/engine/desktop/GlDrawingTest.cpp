/*
 * Draws with the desktop shader programs, vertex buffers, textures and mesh cache on an offscreen
 * GL surface, then reads pixels back to judge the result. A drawing test builds a program, fills a
 * buffer, sets the uniforms, binds a texture where one is needed and draws, and compares single
 * pixels through Near. Tests that loop over cases clear the surface first each time, so that no
 * pixel of an earlier case can pass for a new one. Several tests finish with glGetError, which
 * also catches errors that leave the picture unchanged.
 */
#ifdef TAVIK_HAS_DESKTOP
#include <SDL.h>

#include <array>
#include <vector>

#include "OffscreenGl.h"
#include "engine/desktop/FlatLitProgram.h"
#include "engine/desktop/MeshCache.h"
#include "engine/desktop/ShaderProgram.h"
#include "engine/desktop/Texture.h"
#include "engine/desktop/UiProgram.h"
#include "engine/desktop/VertexBuffer.h"
#include "engine/media/MeshBuilder.h"

namespace {

using namespace engine::desktop;

class GlDrawing : public OffscreenGlTest {};

// Building can fail at two points, compiling a stage and linking the program, and each must name
// the program in its message. The undeclared identifier in the first source is looked for in the
// error to show that the driver's own log is passed on, without relying on that log's wording.
TEST_F(GlDrawing, ABrokenShaderReportsItsStageAndTheDriversLog) {
    std::string error;
    EXPECT_FALSE(ShaderProgram::Build("broken", "#version 330 core\nvoid main() { nonsense; }\n",
                                      "#version 330 core\nout vec4 c; void main() { c = vec4(1); }\n", &error));
    EXPECT_NE(error.find("vertex shader of 'broken' does not compile"), std::string::npos) << error;
    EXPECT_NE(error.find("nonsense"), std::string::npos) << error;

    // Both stages compile, but the fragment stage has no entry point.
    error.clear();
    // The string was cleared above, so the link message can only come from this call.
    EXPECT_FALSE(ShaderProgram::Build("unlinked", "#version 330 core\nvoid main() { gl_Position = vec4(0); }\n",
                                      "#version 330 core\nout vec4 c;\nvoid shade() { c = vec4(1); }\n", &error));
    EXPECT_NE(error.find("shader program 'unlinked' does not link"), std::string::npos) << error;
}

TEST_F(GlDrawing, UiQuadsLandAtTheirPixelsFromTheBottomLeftWithColoursMultiplied) {
    std::string error;
    auto ui = UiProgram::Build(&error);
    ASSERT_TRUE(ui) << error;
    Texture white = Texture::White();
    VertexBuffer buffer = VertexBuffer::ForUi();
    struct Case {
        glm::vec4 vertexColor, drawColor;
        glm::ivec4 expected;
    };
    // The two colours multiply channel by channel: yellow (1, 1, 0) times cyan (0, 1, 1) leaves
    // (0, 1, 0), plain green. The last case checks the alpha through blending: white at 0.5 over
    // black gives 0.5 * 255, about 128.
    for (auto c :
         {Case{{1, 0, 0, 1}, {1, 1, 1, 1}, {255, 0, 0, 255}}, Case{{1, 1, 0, 1}, {0, 1, 1, 1}, {0, 255, 0, 255}},
          Case{{1, 1, 1, 1}, {1, 1, 1, 0.5f}, {128, 128, 128, 255}}}) {
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        std::vector<UiVertex> quad;
        AppendQuad(quad, {8, 4}, {24, 12}, c.vertexColor);
        buffer.SetVertices(std::span<const UiVertex>(quad), true);
        ui->SetProjection(UiProjection(kWidth, kHeight));
        ui->SetColor(c.drawColor);
        // A white texture leaves the product of the two colours as it is.
        white.Bind(0);
        buffer.Draw();
        EXPECT_TRUE(Near(Pixel(16, 8), c.expected)) << testing::PrintToString(Pixel(16, 8));
        EXPECT_TRUE(Near(Pixel(16, kHeight - 8), {0, 0, 0, 255}));  // the same spot measured from the top is empty
        // A pixel is filled when its centre lies inside the quad, which spans x from 8 to 24.
        // Column 7 has its centre at 7.5 and column 24 at 24.5, so these are the nearest empty
        // columns on either side.
        EXPECT_TRUE(Near(Pixel(7, 8), {0, 0, 0, 255}));
        EXPECT_TRUE(Near(Pixel(24, 8), {0, 0, 0, 255}));
    }
}

TEST_F(GlDrawing, ASurfaceUploadedAsTextureStandsUpright) {
    // Two rows: red on top, blue below, as a picture file has them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 2, 32, SDL_PIXELFORMAT_ARGB8888);  // converted on upload
    ASSERT_TRUE(s);
    // The second row is found through the pitch, the length of a row in bytes, which SDL may pad
    // beyond width * 4.
    auto* rows = static_cast<Uint8*>(s->pixels);
    *reinterpret_cast<Uint32*>(rows) = SDL_MapRGBA(s->format, 255, 0, 0, 255);
    *reinterpret_cast<Uint32*>(rows + s->pitch) = SDL_MapRGBA(s->format, 0, 0, 255, 255);
    std::string error;
    auto texture = Texture::FromSurface(s, &error);
    // Freed before the assertion so that a failed upload does not leak it, and before the draw, so
    // the texture has to hold the pixels itself.
    SDL_FreeSurface(s);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 2);

    auto ui = UiProgram::Build(&error);
    ASSERT_TRUE(ui) << error;
    VertexBuffer buffer = VertexBuffer::ForUi();
    std::vector<UiVertex> quad;
    AppendQuad(quad, {0, 0}, {kWidth, kHeight}, {1, 1, 1, 1});
    buffer.SetVertices(std::span<const UiVertex>(quad), false);
    ui->SetProjection(UiProjection(kWidth, kHeight));
    ui->SetColor({1, 1, 1, 1});
    texture->Bind(0);
    buffer.Draw();
    // The two texels are stretched over the whole surface and GL counts rows from the bottom, so
    // the picture's first row belongs at the high y. Both samples sit near an edge, far from where
    // the colours meet, and the tolerance of 40 leaves room for slight mixing.
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight - 2), {255, 0, 0, 255}, 40)) << testing::PrintToString(Pixel(32, 46));
    EXPECT_TRUE(Near(Pixel(kWidth / 2, 1), {0, 0, 255, 255}, 40)) << testing::PrintToString(Pixel(32, 1));
}

TEST_F(GlDrawing, BadTextureInputIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(Texture::FromSurface(nullptr, &error));
    EXPECT_FALSE(error.empty());
    std::vector<std::uint8_t> few(7);
    // A 2 x 2 RGBA picture needs 2 * 2 * 4 = 16 bytes; the message must state how many were given.
    EXPECT_FALSE(Texture::FromRgba(2, 2, few, &error));
    EXPECT_NE(error.find("7 bytes"), std::string::npos) << error;
    // These 7 bytes are too few for this size as well, so the "does not fit" message requires the
    // dimensions to be checked before the byte count.
    EXPECT_FALSE(Texture::FromRgba(1 << 20, 1, few, &error));
    EXPECT_NE(error.find("does not fit"), std::string::npos) << error;
    std::vector<std::uint8_t> four(16, 255);
    EXPECT_TRUE(Texture::FromRgba(2, 2, four, &error));
}

TEST_F(GlDrawing, FlatLitMeshesTakeAmbientPlusDiffuseLight) {
    std::string error;
    auto lit = FlatLitProgram::Build(&error);
    ASSERT_TRUE(lit) << error;
    VertexBuffer mesh = VertexBuffer::ForMeshes();
    DirectionalLight light;
    light.towardsLight = {0, 0, 2};  // not unit length: the program normalises it
    light.color = glm::vec3(0.5f);
    light.ambient = glm::vec3(0.25f);
    struct Case {
        const char* what;
        glm::vec3 normal;
        glm::ivec4 expected;  // colour (1, 0.5, 0) lit
    };
    // Facing the light, the factor is 0.25 + 0.5 = 0.75: red gives 0.75 * 255 = 191 and green, at
    // half, 96. Facing away, the diffuse part must stop at zero, leaving 0.25 * 255 = 64 and 32; a
    // negative part would turn the square black. With the normal's length of 5 or the light's
    // length of 2 left in, the sum would pass 1 and red would read 255.
    for (auto c : {Case{"facing the light", {0, 0, 1}, {191, 96, 0, 255}},
                   Case{"facing away gets ambient only", {0, 0, -1}, {64, 32, 0, 255}},
                   Case{"a scaled normal is normalised", {0, 0, 5}, {191, 96, 0, 255}}}) {
        SCOPED_TRACE(c.what);
        glClear(GL_COLOR_BUFFER_BIT);
        // A square over the middle of clip space, drawn through indices.
        std::array<MeshVertex, 4> v{{{{-0.5f, -0.5f, 0}, c.normal},
                                     {{0.5f, -0.5f, 0}, c.normal},
                                     {{0.5f, 0.5f, 0}, c.normal},
                                     {{-0.5f, 0.5f, 0}, c.normal}}};
        // Two triangles share the diagonal from corner 0 to corner 2, so four vertices serve six
        // indices.
        const std::uint32_t idx[] = {0, 1, 2, 0, 2, 3};
        mesh.SetVertices(std::span<const MeshVertex>(v), false);
        mesh.SetIndices(idx, false);
        // With identity matrices the positions are clip coordinates already: -0.5 to 0.5 covers
        // the middle half of the surface each way, which leaves pixel (2, 2) as background.
        lit->SetCamera(glm::mat4(1.0f));
        lit->SetModel(glm::mat4(1.0f));
        lit->SetLight(light);
        lit->SetColor({1, 0.5f, 0, 1});
        mesh.Draw();
        EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), c.expected)) << testing::PrintToString(Pixel(32, 24));
        EXPECT_TRUE(Near(Pixel(2, 2), {0, 0, 0, 255}));
    }
    // Each pass refilled the same buffer, so the count stays at one square's indices instead of
    // adding up.
    EXPECT_EQ(mesh.IndexCount(), 6u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlDrawing, TexturedMeshesTintTheirTextureAtTheirCoordinatesPlusTheOffset) {
    std::string error;
    auto lit = FlatLitProgram::Build(&error);
    ASSERT_TRUE(lit) << error;
    // Two texels, red then green; the offset runs past the right edge and repeats.
    const std::uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255};
    auto texture = Texture::FromRgba(2, 1, texels, &error);
    ASSERT_TRUE(texture) << error;
    texture->SetRepeat(true);
    VertexBuffer mesh = VertexBuffer::ForMeshes();
    // All four corners share one texture coordinate, so the whole square shows a single texel. In
    // a texture two texels wide the centres are at u = 0.25 and 0.75, and 0.25 starts on the red
    // one.
    std::array<MeshVertex, 4> v{{{{-0.5f, -0.5f, 0}, {0, 0, 1}, {0.25f, 0.5f}},
                                 {{0.5f, -0.5f, 0}, {0, 0, 1}, {0.25f, 0.5f}},
                                 {{0.5f, 0.5f, 0}, {0, 0, 1}, {0.25f, 0.5f}},
                                 {{-0.5f, 0.5f, 0}, {0, 0, 1}, {0.25f, 0.5f}}}};
    const std::uint32_t idx[] = {0, 1, 2, 0, 2, 3};
    mesh.SetVertices(std::span<const MeshVertex>(v), false);
    mesh.SetIndices(idx, false);
    // The light adds up to exactly 1 on these normals, so the pixels show texture times colour
    // without shading.
    DirectionalLight full{{0, 0, 1}, glm::vec3(0.0f), glm::vec3(1.0f)};
    lit->SetCamera(glm::mat4(1.0f));
    lit->SetModel(glm::mat4(1.0f));
    lit->SetLight(full);
    lit->SetColor({1, 1, 1, 1});
    texture->Bind(0);
    struct Case {
        const char* what;
        bool textured;
        glm::vec2 offset;
        glm::ivec4 expected;
    };
    // An offset of 0.5 moves u from 0.25 to 0.75, the green texel; 1.5 moves it to 1.75, which
    // repeating wraps back to 0.75.
    for (auto c : {Case{"untextured: the colour", false, {0, 0}, {255, 255, 255, 255}},
                   Case{"the left texel", true, {0, 0}, {255, 0, 0, 255}},
                   Case{"shifted onto the right texel", true, {0.5f, 0}, {0, 255, 0, 255}},
                   Case{"shifted a whole turn and a half", true, {1.5f, 0}, {0, 255, 0, 255}}}) {
        SCOPED_TRACE(c.what);
        glClear(GL_COLOR_BUFFER_BIT);
        // The texture stays bound for every case, so the untextured one proves that this flag
        // decides, not the binding.
        lit->SetTextured(c.textured);
        lit->SetTextureOffset(c.offset);
        mesh.Draw();
        EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), c.expected))
            << testing::PrintToString(Pixel(kWidth / 2, kHeight / 2));
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The number given to Get rises with each call, as a frame count would. The pointer from the first
// call is kept throughout: later checks read the new counts through it, which works only while the
// cache refills that buffer instead of replacing it.
TEST_F(GlDrawing, AMeshEditedEveryFrameKeepsItsBufferAndAnInconsistentOneIsNotDrawn) {
    MeshCache cache;
    auto mesh = engine::MeshBuilder::Plane({2, 2}, 2, 2);
    const VertexBuffer* first = cache.Get(*mesh, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(*mesh, 2), first);
    std::vector<glm::vec3> moved = mesh->Vertices();
    for (auto& v : moved) v.y += 0.5f;
    mesh->SwapVertices(moved);
    EXPECT_EQ(cache.Get(*mesh, 3), first) << "an edit refills the same buffer";
    // A plane of 2 x 2 cells has 3 x 3 = 9 vertices.
    EXPECT_EQ(first->VertexCount(), 9u);
    auto bigger = engine::MeshBuilder::Plane({2, 2}, 4, 4);
    *mesh = *bigger;
    // The assignment replaced the contents of the same mesh object, so the buffer has to grow in
    // place: 4 x 4 cells make 5 * 5 = 25 vertices and 4 * 4 * 6 = 96 indices.
    ASSERT_EQ(cache.Get(*mesh, 4), first);
    EXPECT_EQ(first->VertexCount(), 25u);
    EXPECT_EQ(first->IndexCount(), 96u);
    // Index 99 points past the 25 vertices. Get answers such a mesh with null, so whoever draws
    // from the cache has to expect null.
    mesh->SetTriangles({0, 1, 99});
    EXPECT_EQ(cache.Get(*mesh, 5), nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlDrawing, DrawRangeIsClampedToTheBuffer) {
    VertexBuffer buffer = VertexBuffer::ForUi();
    std::vector<UiVertex> quad;
    AppendQuad(quad, {0, 0}, {4, 4}, {1, 1, 1, 1});
    buffer.SetVertices(std::span<const UiVertex>(quad), true);
    std::string error;
    auto ui = UiProgram::Build(&error);
    ASSERT_TRUE(ui);
    ui->Use();
    // One range starts inside the quad and runs past its end; the next starts past the end
    // altogether.
    buffer.DrawRange(GL_TRIANGLES, 3, 1000);
    buffer.DrawRange(GL_TRIANGLES, 1000, 3);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
#endif

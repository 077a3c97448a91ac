#pragma once
// Vertex data on the GPU with its attribute layout (a vertex array object with one vertex buffer and an optional
// index buffer). Meshes upload once; the UI and particle passes stream new vertices every frame into the same
// buffer, which only grows.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine::desktop {

struct VertexAttribute {
    GLuint location;
    GLint components;  // floats
    GLsizei offset;    // bytes into the vertex
};

// The vertex of the flat lit mesh program: attributes 0 (position), 1 (normal) and 2 (texture coordinate).
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    glm::vec2 uv{0.0f};
};

// The vertex of the textured quad program: attributes 0 (pixel position), 1 (texture coordinate), 2 (colour).
struct UiVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// The vertex of the world sprite program: attributes 0 (world position), 1 (texture coordinate), 2 (colour).
struct WorldVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

class VertexBuffer {
public:
    VertexBuffer(std::span<const VertexAttribute> layout, GLsizei stride);
    ~VertexBuffer();
    VertexBuffer(VertexBuffer&& other) noexcept;
    VertexBuffer& operator=(VertexBuffer&& other) noexcept;
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    static VertexBuffer ForMeshes();
    static VertexBuffer ForUi();
    static VertexBuffer ForWorld();

    // Replaces the vertices. `dynamic` hints that they change every frame.
    void SetVertices(const void* data, size_t vertexCount, bool dynamic);
    template <class V>
    void SetVertices(std::span<const V> vertices, bool dynamic) {
        SetVertices(vertices.data(), vertices.size(), dynamic);
    }
    // Replaces the indices; an empty list draws the vertices in order.
    void SetIndices(std::span<const std::uint32_t> indices, bool dynamic);

    // Draws every vertex (or every index) as `mode` primitives; a buffer with nothing in it draws nothing.
    void Draw(GLenum mode = GL_TRIANGLES) const;
    // Draws `count` elements from `first` (indices when there are any, vertices otherwise), clamped to what is
    // there.
    void DrawRange(GLenum mode, size_t first, size_t count) const;

    size_t VertexCount() const { return vertexCount_; }
    size_t IndexCount() const { return indexCount_; }

private:
    void Release();

    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei stride_ = 0;
    size_t vertexCount_ = 0, indexCount_ = 0;
    size_t vertexCapacity_ = 0, indexCapacity_ = 0;  // bytes allocated on the GPU
};

// Two triangles covering a pixel rectangle (bottom-left origin), textured so that an image uploaded from a
// surface stands upright: v = uvMin.y at the top edge.
void AppendQuad(std::vector<UiVertex>& out, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                glm::vec2 uvMin = {0.0f, 0.0f}, glm::vec2 uvMax = {1.0f, 1.0f});

}  // namespace engine::desktop

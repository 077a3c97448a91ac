/*
 * Owns OpenGL vertex arrays and their buffers, uploads vertices and indices into them and draws
 * from them. A factory fixes the attribute layout once, when the vertex array is made; SetVertices
 * and the optional SetIndices then go through Fill, which tracks the byte size of each store, and
 * Draw hands over to DrawRange, which picks indexed or plain drawing. The calls that reach OpenGL,
 * Release from the destructor included, need its context current on the calling thread.
 */
#include "engine/desktop/VertexBuffer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine::desktop {
namespace {

// Grows a buffer to fit `bytes` or, when it fits, overwrites its start; the store is orphaned first when it is
// rewritten each frame so the driver need not wait for the previous frame's draws.
void Fill(GLenum target, size_t& capacity, const void* data, size_t bytes, bool dynamic) {
    GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // A static upload reallocates to the exact size even when that is smaller, while a streamed
    // one reallocates only to grow: after 400 bytes, a streamed 100 leaves the capacity at 400. An
    // empty streamed upload touches nothing; the caller's count of 0 is what stops the old
    // contents from being drawn.
    if (bytes > capacity || !dynamic) {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
        capacity = bytes;
    } else if (bytes > 0) {
        // Asks for the full capacity rather than `bytes`, so the new store still has the size that
        // `capacity` records.
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, usage);
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

}  // namespace

VertexBuffer::VertexBuffer(std::span<const VertexAttribute> layout, GLsizei stride) : stride_(stride) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound here in the vertex array, so the binding has
    // to come first. Later uploads replace the store under the same name and need not set the
    // attributes again.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (const auto& a : layout) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(a.offset)));
    }
    glBindVertexArray(0);
}

VertexBuffer::~VertexBuffer() { Release(); }

// The source keeps zero names, so its destructor deletes nothing, and zero counts, so drawing it
// returns early.
VertexBuffer::VertexBuffer(VertexBuffer&& o) noexcept
    : vao_(std::exchange(o.vao_, 0)),
      vbo_(std::exchange(o.vbo_, 0)),
      ebo_(std::exchange(o.ebo_, 0)),
      stride_(o.stride_),
      vertexCount_(std::exchange(o.vertexCount_, 0)),
      indexCount_(std::exchange(o.indexCount_, 0)),
      vertexCapacity_(std::exchange(o.vertexCapacity_, 0)),
      indexCapacity_(std::exchange(o.indexCapacity_, 0)) {}

VertexBuffer& VertexBuffer::operator=(VertexBuffer&& o) noexcept {
    if (this != &o) {
        // The names held here go first, or overwriting them would leak the GPU objects. The self
        // check above keeps a self-move from deleting what it is about to keep.
        Release();
        vao_ = std::exchange(o.vao_, 0);
        vbo_ = std::exchange(o.vbo_, 0);
        ebo_ = std::exchange(o.ebo_, 0);
        stride_ = o.stride_;
        vertexCount_ = std::exchange(o.vertexCount_, 0);
        indexCount_ = std::exchange(o.indexCount_, 0);
        vertexCapacity_ = std::exchange(o.vertexCapacity_, 0);
        indexCapacity_ = std::exchange(o.indexCapacity_, 0);
    }
    return *this;
}

void VertexBuffer::Release() {
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = vbo_ = ebo_ = 0;
}

VertexBuffer VertexBuffer::ForMeshes() {
    const VertexAttribute layout[] = {
        {0, 3, static_cast<GLsizei>(offsetof(MeshVertex, position))},
        {1, 3, static_cast<GLsizei>(offsetof(MeshVertex, normal))},
        {2, 2, static_cast<GLsizei>(offsetof(MeshVertex, uv))},
    };
    return VertexBuffer(layout, sizeof(MeshVertex));
}

VertexBuffer VertexBuffer::ForUi() {
    const VertexAttribute layout[] = {
        {0, 2, static_cast<GLsizei>(offsetof(UiVertex, position))},
        {1, 2, static_cast<GLsizei>(offsetof(UiVertex, uv))},
        {2, 4, static_cast<GLsizei>(offsetof(UiVertex, color))},
    };
    return VertexBuffer(layout, sizeof(UiVertex));
}

VertexBuffer VertexBuffer::ForWorld() {
    // Locations and component counts have to agree with the inputs declared in the world sprite
    // vertex shader.
    const VertexAttribute layout[] = {
        {0, 3, static_cast<GLsizei>(offsetof(WorldVertex, position))},
        {1, 2, static_cast<GLsizei>(offsetof(WorldVertex, uv))},
        {2, 4, static_cast<GLsizei>(offsetof(WorldVertex, color))},
    };
    return VertexBuffer(layout, sizeof(WorldVertex));
}

void VertexBuffer::SetVertices(const void* data, size_t vertexCount, bool dynamic) {
    // The array buffer binding is not part of the vertex array, so none has to be bound for this
    // upload.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    Fill(GL_ARRAY_BUFFER, vertexCapacity_, data, vertexCount * static_cast<size_t>(stride_), dynamic);
    vertexCount_ = vertexCount;
}

void VertexBuffer::SetIndices(std::span<const std::uint32_t> indices, bool dynamic) {
    glBindVertexArray(vao_);  // the element buffer binding is part of the vertex array
    // Made on first use. An empty list later keeps the buffer but sets the count to 0, and
    // DrawRange then falls back to the vertices.
    if (!ebo_) glGenBuffers(1, &ebo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, indices.data(), indices.size_bytes(), dynamic);
    glBindVertexArray(0);
    indexCount_ = indices.size();
}

void VertexBuffer::Draw(GLenum mode) const { DrawRange(mode, 0, ebo_ && indexCount_ ? indexCount_ : vertexCount_); }

void VertexBuffer::DrawRange(GLenum mode, size_t first, size_t count) const {
    bool indexed = ebo_ && indexCount_ > 0;
    size_t total = indexed ? indexCount_ : vertexCount_;
    if (first >= total) return;
    // The check above keeps the subtraction from wrapping. With 6 elements, first 4 and count 10,
    // this leaves 2.
    count = std::min(count, total - first);
    if (count == 0) return;
    glBindVertexArray(vao_);
    // An indexed draw takes its start as a byte offset, so first 6 becomes 24; a plain draw takes
    // the vertex number itself.
    if (indexed)
        glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    else
        glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

void AppendQuad(std::vector<UiVertex>& out, glm::vec2 min, glm::vec2 max, glm::vec4 color, glm::vec2 uvMin,
                glm::vec2 uvMax) {
    UiVertex bl{{min.x, min.y}, {uvMin.x, uvMax.y}, color};
    UiVertex br{{max.x, min.y}, {uvMax.x, uvMax.y}, color};
    UiVertex tr{{max.x, max.y}, {uvMax.x, uvMin.y}, color};
    UiVertex tl{{min.x, max.y}, {uvMin.x, uvMin.y}, color};
    // Both triangles share the bl-tr diagonal and run counter-clockwise with y up, as long as min
    // is below max. Six whole vertices and no indices let quads be appended one after another and
    // drawn in one call.
    out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

}  // namespace engine::desktop

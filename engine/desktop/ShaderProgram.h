#pragma once
// A linked GLSL program. Compile and link failures come back with the driver's log, named by the program's
// label, so a broken shader says where it is broken instead of drawing nothing. Needs a current GL context.
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::desktop {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles both stages and links them. On failure returns nullopt and fills `error` with the stage and the
    // driver's log.
    static std::optional<ShaderProgram> Build(std::string_view label, std::string_view vertexSource,
                                              std::string_view fragmentSource, std::string* error);

    bool IsValid() const { return id_ != 0; }
    GLuint Id() const { return id_; }
    void Use() const;

    // Setters bind the program. Uniform location, -1 when the program has no such active uniform (setting it is then a no-op in GL).
    GLint Location(const char* name) const;
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    explicit ShaderProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace engine::desktop

/*
 * Turns a pair of shader sources into one GL program and owns that program until destruction or a
 * move. Build compiles the vertex stage, then the fragment stage, then links, and stops at the
 * first failure after deleting the GL objects made so far. The two log helpers supply the driver's
 * text for the error message. Once built, a program is driven through Use and the Set overloads,
 * which find each uniform by name at every call.
 */
#include "engine/desktop/ShaderProgram.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <utility>
#include <vector>

namespace engine::desktop {
namespace {

// The length GL reports includes the closing null character, so the buffer is filled as a C string
// and the returned string ends before that null.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) return "(no log)";
    std::vector<char> text(static_cast<size_t>(length));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return std::string(text.data());
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0) return "(no log)";
    std::vector<char> text(static_cast<size_t>(length));
    glGetProgramInfoLog(program, length, nullptr, text.data());
    return std::string(text.data());
}

// Returns 0 on failure, with nothing left for the caller to delete. On success the caller owns the
// shader.
GLuint Compile(GLenum stage, std::string_view label, std::string_view source, std::string* error) {
    GLuint shader = glCreateShader(stage);
    const GLchar* text = source.data();
    // The length is passed explicitly because a string_view need not end in a null character.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error)
            *error = fmt::format("{} shader of '{}' does not compile: {}",
                                 stage == GL_VERTEX_SHADER ? "vertex" : "fragment", label, ShaderLog(shader));
        // Deleted only after ShaderLog has read from it, as the log goes with the shader.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

// The source is left with id 0, so its destructor deletes nothing and the program has one owner.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this test a self-move would delete the program and then keep its dead id.
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

std::optional<ShaderProgram> ShaderProgram::Build(std::string_view label, std::string_view vertexSource,
                                                  std::string_view fragmentSource, std::string* error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, label, vertexSource, error);
    if (!vs) return std::nullopt;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, label, fragmentSource, error);
    if (!fs) {
        // The vertex stage has already compiled here and would leak if only the fragment failure
        // were reported.
        glDeleteShader(vs);
        return std::nullopt;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The program keeps what it needs; the stages can go whether or not the link worked.
    glDetachShader(program, vs);
    // GL only marks an attached shader for deletion, so detaching first lets the deletes below
    // free it at once.
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) *error = fmt::format("shader program '{}' does not link: {}", label, ProgramLog(program));
        // The link log belongs to the program, so it is read before this delete.
        glDeleteProgram(program);
        return std::nullopt;
    }
    return ShaderProgram(program);
}

// On an empty object this binds program 0, which leaves no program in use.
void ShaderProgram::Use() const { glUseProgram(id_); }

// An empty object answers -1 itself, since asking GL about program 0 would raise a GL error.
GLint ShaderProgram::Location(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

// Uniforms are set on the program in use (3.3 has no direct state access), so each setter binds it first.
void ShaderProgram::Set(const char* name, int value) const {
    Use();
    // Sampler uniforms are set through this overload as well, the value being the texture unit
    // number.
    glUniform1i(Location(name), value);
}
void ShaderProgram::Set(const char* name, float value) const {
    Use();
    glUniform1f(Location(name), value);
}
void ShaderProgram::Set(const char* name, const glm::vec2& v) const {
    Use();
    glUniform2fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* name, const glm::vec3& v) const {
    Use();
    glUniform3fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* name, const glm::vec4& v) const {
    Use();
    glUniform4fv(Location(name), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* name, const glm::mat3& m) const {
    Use();
    // GL_FALSE means no transpose: glm stores matrices column by column, as GL expects them.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* name, const glm::mat4& m) const {
    Use();
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::desktop

/*
 * Builds shader programs, makes small drawing targets and wraps the OpenGL calls that the passes
 * share. The functions work on whatever is bound and leave their own bindings behind, so callers
 * bind first and do not count on earlier state afterwards.
 */
#include "Rendering/Gl/GlObjects.h"

namespace {

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const std::array pieces{Preamble, source.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    // A failed compilation does not stop here; it makes the linking fail, and this text then goes
    // into the exception. Longer messages are cut to fit.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // The shader is only marked for deletion while it is attached, and goes with the program.
    glDeleteShader(shader);
    return message.data();
}

}

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : _name(glCreateProgram()) {
    const std::string vertexMessage = Attach(_name, GL_VERTEX_SHADER, vertexSource);
    const std::string fragmentMessage = Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        // The destructor does not run when a constructor throws, so the name is given back here.
        glDeleteProgram(_name);
        throw std::runtime_error("A shader does not build: " + vertexMessage + fragmentMessage + message.data());
    }
}

GlCanvas::GlCanvas(int size) : _size(size) {
    // This also binds the texture that the next call gives storage to. With a single level, the
    // filter must not ask for reduced copies.
    Gl::BindSmooth(_texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size, size);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

// The framebuffer and viewport stay set, so whoever draws elsewhere next has to set both again.
void GlCanvas::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size, _size);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

const void* Gl::Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void Gl::Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // OpenGL records the buffer bound at this moment, and keeps it in the bound vertex array; both
    // must be bound before.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), Offset(offset));
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

void Gl::BindSmooth(GLuint texture, GLint minFilter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

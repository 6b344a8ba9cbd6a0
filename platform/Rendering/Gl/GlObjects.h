#pragma once

#include "Core/Math.h"

#include <GLES3/gl3.h>

#include <span>
#include <string>

/// Owns one OpenGL name. Like everything in this folder, it needs its context to be current from birth to death.
template <auto& Generate, auto& Delete>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders.
class GlProgram {
public:
    /// The sources come without their version line. Throws with the compiler's message if they do not build.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }

    // These set a uniform of the program in use.
    void Set(const char* uniform, Vector2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vector3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vector4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Matrix4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

    GLuint _name;
};

/// A square texture to draw into and then read from, smoothly.
class GlCanvas {
public:
    explicit GlCanvas(int size);

    void DrawInto() const;
    GLuint texture() const { return _texture; }

private:
    GlTexture _texture;
    GlFramebuffer _framebuffer;
    int _size;
};

namespace Gl {

/// Binds the buffer and replaces what it holds.
template <class Item>
void Upload(GLenum target, GLuint buffer, const std::vector<Item>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), usage);
}

/// A place in the bound buffer, in the form that OpenGL wants it.
const void* Offset(std::size_t bytes);
/// Feeds a shader's input from the bound buffer. Bytes are read as 0 to 1.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset,
               bool perInstance = false);
/// Binds a texture that is read smoothly and does not repeat.
void BindSmooth(GLuint texture, GLint minFilter = GL_LINEAR);

}

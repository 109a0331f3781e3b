// Owners of OpenGL objects. Like everything in engine/backend that draws, they need the window's context to live.
#pragma once

#include "engine/core/math.h"

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace engine {

struct Bitmap;

template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    ~GlName() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Leaves the buffer bound.
template <class T>
void Upload(GLenum target, const GlBuffer& buffer, std::span<const T> data, GLenum usage = GL_STREAM_DRAW)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// Points an attribute into the bound array buffer. Bytes are read as 0..1.
void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset, GLuint divisor = 0);
void SetCapability(GLenum capability, bool on);

/// Filtered linearly and clamped at its edges until told otherwise.
class GlTexture {
public:
    GlTexture(Int2 size, GLenum format = GL_RGBA8, int levels = 1);

    Int2 Size() const { return size_; }
    GLuint Name() const { return name_; }
    void Bind(GLuint unit = 0) const;
    void SetParameter(GLenum name, GLint value) const;
    void Write(const Bitmap& bitmap, Int2 corner = {}, int level = 0) const;

private:
    GlTextureName name_;
    Int2 size_;
};

/// A part of a framebuffer.
struct Viewport {
    GLuint Framebuffer = 0;
    Int2 Corner;
    Int2 Size;

    bool operator==(const Viewport&) const = default;
    /// Directs drawing and clearing to it.
    void Bind() const;
    Bitmap ReadPixels() const;
};

/// Somewhere off the screen to draw to, and then to read as a texture.
class RenderTarget {
public:
    enum class Kind { Color, ColorWithDepth, Multisampled, ShadowDepth };

    RenderTarget(Int2 size, Kind kind);

    bool Matches(Int2 size, Kind kind) const { return size == texture_.Size() && kind == kind_; }
    Viewport Area() const { return {drawn_, {}, texture_.Size()}; }
    /// Call it after drawing: the texture holds the picture from then on. Returns where it can be read.
    Viewport Resolve() const;
    const GlTexture& Texture() const { return texture_; }

private:
    Kind kind_;
    GlTexture texture_;
    GlFramebuffer drawn_;
    GlFramebuffer resolved_;
    GlRenderbuffer samples_;
    GlRenderbuffer depth_;
};

} // namespace engine

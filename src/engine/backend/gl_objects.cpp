/*
 * Wraps the textures, viewports and framebuffers that frames are drawn with. A render target is
 * drawn through drawn_; the multisampled kind draws into renderbuffers, and Resolve must then copy
 * the result into the texture before it is sampled. These functions change the context's bindings
 * and do not put them back, so later code has to bind what it needs.
 */
#include "engine/backend/gl_objects.h"

#include "engine/graphics/bitmap.h"

namespace engine {
namespace {

/// OpenGL ES 3 promises this many.
constexpr int Samples = 4;

// Works on whichever framebuffer is bound to GL_FRAMEBUFFER, so the caller binds it first. A
// sample count of 0 gives ordinary storage.
void AttachStorage(GLenum attachment, GLuint renderbuffer, GLenum format, Int2 size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset, GLuint divisor)
{
    glEnableVertexAttribArray(location);
    // Unsigned bytes are normalised, so 255 reaches the shader as 1.0; other types keep their
    // values. The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // A divisor of 0 steps the attribute with each vertex, 1 with each instance.
    glVertexAttribDivisor(location, divisor);
}

void SetCapability(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

GlTexture::GlTexture(Int2 size, GLenum format, int levels) : size_(size)
{
    Bind();
    // This storage is immutable: its size, format and level count cannot change later, only its
    // contents.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    SetParameter(GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    SetParameter(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    SetParameter(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind(GLuint unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name_);
}

void GlTexture::SetParameter(GLenum name, GLint value) const
{
    Bind();
    glTexParameteri(GL_TEXTURE_2D, name, value);
}

void GlTexture::Write(const Bitmap& bitmap, Int2 corner, int level) const
{
    Bind();
    // The bitmap must fit inside the level from this corner on, or OpenGL reports an error and
    // writes nothing.
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.Size.x, bitmap.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels.data());
}

void Viewport::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(Corner.x, Corner.y, Size.x, Size.y);
    // A clear ignores the viewport but obeys the scissor, so the same rectangle keeps it inside
    // this area.
    glScissor(Corner.x, Corner.y, Size.x, Size.y);
    glEnable(GL_SCISSOR_TEST);
}

Bitmap Viewport::ReadPixels() const
{
    Bitmap bitmap(Size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    // OpenGL counts from the lower left corner, so the bottom row comes first in the bitmap.
    glReadPixels(Corner.x, Corner.y, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return bitmap;
}

RenderTarget::RenderTarget(Int2 size, Kind kind)
    : kind_(kind), texture_(size, kind == Kind::ShadowDepth ? GL_DEPTH_COMPONENT32F : GL_RGBA8)
{
    const bool multisampled = kind == Kind::Multisampled;
    // An ordinary 2D texture cannot hold several samples per pixel, so for the multisampled kind
    // it goes on resolved_ instead of drawn_.
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? resolved_ : drawn_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, kind == Kind::ShadowDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, texture_.Name(), 0);

    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    if (multisampled)
        AttachStorage(GL_COLOR_ATTACHMENT0, samples_, GL_RGBA8, size, Samples);
    // Depth takes the same sample count as colour, as a framebuffer with differing counts is
    // incomplete.
    if (multisampled || kind == Kind::ColorWithDepth)
        AttachStorage(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size, multisampled ? Samples : 0);
    // Lets a shadow sampler return the outcome of a depth comparison instead of the depth itself.
    if (kind == Kind::ShadowDepth)
        texture_.SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Viewport RenderTarget::Resolve() const
{
    if (kind_ != Kind::Multisampled)
        return Area();
    const Int2 size = texture_.Size();
    const Viewport resolved{resolved_, {}, size};
    // Bind sets both the draw and the read framebuffer, so the read one is changed after it. It
    // also widens the scissor to the whole target, which would otherwise clip the blit.
    resolved.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
    // Resolving samples requires equal source and destination rectangles, so this cannot scale as
    // well.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return resolved;
}

} // namespace engine

/*
 * Renders frames into a target of its own instead of a window. Draw makes the target fit the list,
 * renders and waits for the GPU; Shoot wraps Draw and reads the pixels back from that same target.
 */
#include "engine/backend/offscreen.h"

#include "engine/backend/gl_context.h"
#include "engine/backend/gl_renderer.h"
#include "engine/core/console.h"
#include "engine/core/text.h"
#include "engine/input/screen.h"

namespace engine {

// Members are built in this order and destroyed in reverse, so the context exists before the
// renderer and the target and outlives both.
struct Offscreen::Device {
    GlContext Context{"", GlContext::Mode::Offscreen, Screen::Size()};
    GlRenderer Drawer;
    std::optional<RenderTarget> Target;
};

Offscreen::Offscreen() : device_(std::make_unique<Device>()) {}
Offscreen::~Offscreen() = default;

RenderStats Offscreen::Draw(const DrawList& list)
{
    std::optional<RenderTarget>& target = device_->Target;
    if (!target || !target->Matches(list.ScreenSize, RenderTarget::Kind::ColorWithDepth))
        target.emplace(list.ScreenSize, RenderTarget::Kind::ColorWithDepth);
    stats_ = device_->Drawer.Draw(list, target->Area());
    glFinish();
    if (const GLenum error = glGetError())
        Console::Error(fmt::format("OpenGL error {:#x}", error));
    return stats_;
}

Bitmap Offscreen::Shoot(const DrawList& list)
{
    const bool multisampled = std::exchange(device_->Drawer.Multisamples, true);
    Draw(list);
    device_->Drawer.Multisamples = multisampled;

    Bitmap picture = device_->Target->Area().ReadPixels();
    // Whatever blending left in alpha is overwritten, so the picture is opaque.
    for (Color32& pixel : picture.Pixels)
        pixel.a = 255;
    return picture;
}

} // namespace engine

#pragma once

#include "engine/backend/render_stats.h"
#include "engine/graphics/bitmap.h"

#include <memory>

namespace engine {

struct DrawList;

/// Draws frames with no display, for the driver, tests and benchmarks. Throws StartupError.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    /// As the window would on this machine. Returns when the frame is complete.
    RenderStats Draw(const DrawList& list);
    /// As a GPU would: with smooth edges at high quality.
    Bitmap Shoot(const DrawList& list);
    const RenderStats& LastStats() const { return stats_; }

private:
    struct Device;

    std::unique_ptr<Device> device_;
    RenderStats stats_;
};

} // namespace engine

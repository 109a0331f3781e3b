#pragma once

#include <cstddef>

namespace engine {

/// What one frame took, over all its passes.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;

    void CountCall(size_t triangles)
    {
        ++DrawCalls;
        Triangles += static_cast<int>(triangles);
    }
};

} // namespace engine

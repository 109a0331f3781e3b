#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives the scene its atmosphere; without one it has the default.
class Lighting final : public Component {
public:
    /// Ahead of the projectors, which need the sun and the ground level.
    static constexpr int Rank = -10;

    explicit Lighting(Atmosphere air = {}) : Air(air) {}

    Atmosphere Air;

private:
    void Draw(DrawList& list) override { list.Air = Air; }
};

} // namespace engine

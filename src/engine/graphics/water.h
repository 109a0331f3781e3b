#pragma once

#include "engine/graphics/renderers.h"

namespace engine {

/// Marks a node as water. When the node also has a renderer, the ripples of all water in the scene drift as that
/// renderer's material says in "WaveSpeed": x, z of one layer and x, z of the other, in units a second. A positive
/// speed moves them toward the negative axis, as the ground moves under something that flies along it.
class WaterSurface final : public Component {
public:
    /// Open water, in the colour of its vertices.
    static MaterialPtr MakeMaterial();
    /// Shallows, laid over open water: they fade with their vertices' alpha, and foam as u runs from 0 up to 1 at the
    /// waterline.
    static MaterialPtr MakeShoreMaterial();

    /// How far around the node its renderer's water is sure to be unbroken, on its level: none is promised at zero.
    float Reach = 0;

private:
    void Awake() override { renderer_ = node.Get<MeshRenderer>(); }
    void UpdateAnimation() override;
    void Draw(DrawList& list) override;

    Ref<MeshRenderer> renderer_;
    Vec4 offset_;
};

} // namespace engine

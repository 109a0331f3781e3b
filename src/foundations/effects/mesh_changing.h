#pragma once

#include "engine/graphics/renderers.h"
#include "foundations/prelude.h"

namespace larkwing {

/// Gives a renderer a unit sphere whose vertices breathe in and out along their normals.
class MeshChanging final : public Component {
public:
    Ref<MeshRenderer> Filt;
    float OffsetAmplitude = 0.5f;
    /// Seconds of engine time between turns.
    float ChangeEach = 1;
    float Speed = 3;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void Update() override;
    Routine ReverseRegularly();

    std::shared_ptr<Mesh> mesh_;
    std::vector<Vec3> drift_;
};

} // namespace larkwing

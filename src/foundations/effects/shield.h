#pragma once

#include "engine/graphics/renderers.h"
#include "foundations/prelude.h"

namespace larkwing {

/// The properties of the shader "ripple": where a ripple starts, and how far it has spread.
namespace RippleProperty {
inline constexpr std::string_view Origin = "Vector3_D339B60C";
inline constexpr std::string_view Spread = "Vector1_E3977C69";
} // namespace RippleProperty

/// Answers each collision with a ripple, played on a copy of its node's mesh.
class Shield final : public Component {
public:
    /// The ripple spreads at Speed until it reaches Force.
    float Speed = 0;
    float Force = 0;
    TemplateRef CopyTemplate;
    MaterialPtr ShieldMat;
    float ScaleOfsset = 0;
    Vec3 PositionOfsset;

private:
    void OnContactEnter(Collider& other) override;
    /// A ripple that is cut short would leave its copy behind.
    void OnDisable() override;
    Routine Ripple(Ref<MeshRenderer> copy, Vec3 origin);

    std::vector<Ref<Node>> copies_;
};

/// Tells a shield's shared material where this node is.
class SendPosToShader final : public Component {
public:
    Ref<Node> Shield;

private:
    void Update() override;

    Ref<Renderer> renderer_;
};

} // namespace larkwing

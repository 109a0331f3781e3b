#pragma once

#include "engine/graphics/picture.h"

#include <map>

namespace engine {

enum class Blend : uint8_t { Opaque, Alpha, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface is drawn. Renderers share one until they ask for their own copy; copies that differ in nothing but
/// their tint are still drawn together. Materials change, so content keeps them with PerEngine and not in statics.
class Material {
public:
    /// assets/shaders/<name>.glsl; sprites and lines ignore it.
    std::string Shader = "lit";
    /// Multiplies the vertex colours.
    Color Tint;
    PicturePtr Texture;
    /// A second picture, which repeats, for shaders that read DetailTexture.
    PicturePtr Detail;
    Vec2 TextureScale{1};
    Vec2 TextureOffset;

    Blend Blending = Blend::Opaque;
    /// Lower is drawn first, whatever the distance. Everything opaque comes before everything blended.
    int Order = 0;
    bool TwoSided = false;
    /// Nothing hides it.
    bool OverAll = false;
    /// Shadows and projectors fall on it.
    bool IsGround = false;

    /// A named property is the shader's uniform of that name. One that was never set is zero.
    void SetVector(std::string_view name, Vec4 value);
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }

    bool DrawsLike(const Material& other) const;
    /// Shared by a material and its copies, so that sorting by it brings together what may draw alike.
    uint64_t Family() const { return family_; }

    /// Lit, opaque, and coloured by its vertices: what a renderer has until it is given another.
    static const MaterialPtr& Default();

private:
    static inline uint64_t lastFamily = 0;

    std::map<std::string, Vec4, std::less<>> properties_;
    uint64_t family_ = ++lastFamily;
};

} // namespace engine

/*
 * Keeps a material's named properties and decides whether two materials can be drawn together.
 */
#include "engine/graphics/material.h"

#include "engine/core/engine_local.h"

namespace engine {

void Material::SetVector(std::string_view name, Vec4 value)
{
    if (const auto found = properties_.find(name); found != properties_.end())
        found->second = value;
    else
        properties_.emplace(name, value);
}

Vec4 Material::GetVector(std::string_view name) const
{
    const auto found = properties_.find(name);
    // An unset name is not added by reading it, which would make DrawsLike see a difference.
    return found == properties_.end() ? Vec4() : found->second;
}

bool Material::DrawsLike(const Material& other) const
{
    const auto look = [](const Material& m) {
        // Tint is left out on purpose, and pictures are compared by pointer, not by content.
        return std::tie(m.Blending, m.Order, m.TwoSided, m.OverAll, m.IsGround, m.Texture, m.Detail, m.TextureScale,
                        m.TextureOffset, m.Shader, m.properties_);
    };
    return this == &other || look(*this) == look(other);
}

const MaterialPtr& Material::Default()
{
    return PerEngine([] { return std::make_shared<Material>(); });
}

} // namespace engine

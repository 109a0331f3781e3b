#include "engine/graphics/water.h"

#include "engine/core/random.h"
#include "engine/scene/engine_time.h"

namespace engine {
namespace {

/// A multiple of every tile size in water.glsl, so that wrapping the offset shows no jump.
constexpr float OffsetPeriod = 1440;

float SwellHeight(Vec2 uv)
{
    // Crests are longer than they are deep, and sharper than the troughs.
    const float bend = Noise(uv * 4.f, 1, 4) * 0.06f;
    const auto crests = [&](int cells, uint32_t seed) {
        const Vec2 at(uv.x * static_cast<float>(cells), (uv.y + bend) * static_cast<float>(cells * 2));
        return Noise(at, seed, cells);
    };
    return 0.5f * crests(6, 2) + 0.32f * crests(13, 3) + 0.18f * crests(29, 4);
}

/// The swell's slope in red and green and its height in blue, each about a half.
const PicturePtr& Ripples()
{
    static const PicturePtr ripples = Picture::Paint("Ripples", {256, 256}, [](Vec2 uv) {
        constexpr float step = 1.f / 256;
        const float height = SwellHeight(uv);
        const Vec2 slope = Vec2(SwellHeight(uv + Vec2(step, 0)), SwellHeight(uv + Vec2(0, step))) - height;
        return Color{0.5f + slope.x * 2.2f, 0.5f + slope.y * 2.2f, 0.5f + height * 0.62f};
    });
    return ripples;
}

} // namespace

MaterialPtr WaterSurface::MakeMaterial()
{
    auto material = std::make_shared<Material>();
    material->Shader = "water";
    material->Texture = Ripples();
    material->IsGround = true;
    material->Order = 100; // last, so that what stands on it spares its pixels
    material->SetVector("WaveSpeed", {0.7f, 1.1f, -0.9f, 0.6f});
    return material;
}

MaterialPtr WaterSurface::MakeShoreMaterial()
{
    MaterialPtr material = MakeMaterial();
    material->Blending = Blend::Alpha;
    material->Order = -100;
    return material;
}

void WaterSurface::UpdateAnimation()
{
    if (renderer_)
        offset_ =
            glm::mod(offset_ + renderer_->SharedMaterial()->GetVector("WaveSpeed") * EngineTime::Delta(), OffsetPeriod);
}

void WaterSurface::Draw(DrawList& list)
{
    if (renderer_)
        list.WaveOffset = offset_;
}

} // namespace engine

#include "engine/graphics/water.h"

#include "engine/core/random.h"
#include "engine/graphics/bitmap.h"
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

/// The swell's slope in red and green and its height in blue, each about a half, over a tile of 80 by 96 units. Painted
/// once a run: the swell is worked out once a pixel and each slope taken from the next pixel along, since it tiles.
const Bitmap& Swell()
{
    static const Bitmap painted = [] {
        constexpr int side = 256;
        std::vector<float> heights(side * side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                heights[y * side + x] = SwellHeight((Vec2(x, y) + 0.5f) / float(side));
        Bitmap bitmap({side, side});
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float height = heights[y * side + x];
                const Vec2 slope =
                    Vec2(heights[y * side + (x + 1) % side], heights[(y + 1) % side * side + x]) - height;
                const Color color{0.5f + slope.x * 2.2f, 0.5f + slope.y * 2.2f, 0.5f + height * 0.62f};
                bitmap.At(x, y) = Color32::From(color.Premultiplied());
            }
        return bitmap;
    }();
    return painted;
}

/// The swell's height at a point of its tile, between pixels as a texture filters it.
float SwellHeightBetween(const Bitmap& swell, Vec2 pixel)
{
    const Int2 size = swell.Size;
    const Vec2 floor = glm::floor(pixel);
    const Vec2 t = pixel - floor;
    const auto at = [&](int dx, int dy) {
        const Int2 p = (Int2(floor) + Int2(dx, dy) % size + size) % size;
        return static_cast<float>(swell.At(p.x, p.y).b);
    };
    const float low = glm::mix(at(0, 0), at(1, 0), t.x);
    const float high = glm::mix(at(0, 1), at(1, 1), t.x);
    return glm::mix(low, high, t.y);
}

/// The swell's tile alone, for the chop: small enough to stay in a processor's cache, where the ripples are not.
const PicturePtr& SwellTile()
{
    static const PicturePtr tile =
        std::make_shared<Picture>("Swell", Vec2(Swell().Size), false, [](Int2) { return Swell(); });
    return tile;
}

/// The swell tiled 9 by 5 times over 720 by 480 units, which the broad swell, read from the same tile stretched over
/// 360 by 480, spans exactly twice: its height is in alpha, so that water reads both in one fetch.
const PicturePtr& Ripples()
{
    static constexpr Int2 tiles{9, 5};
    // Laid out again whenever the texture is made, rather than kept: it is large, and made from the small tile quickly.
    static const PicturePtr ripples = std::make_shared<Picture>("Ripples", Vec2(Swell().Size * tiles), false, [](Int2) {
        const Bitmap& swell = Swell();
        const Int2 size = swell.Size * tiles;
        Bitmap bitmap(size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                // This pixel's place in the broad swell's tile, which is 4.5 by 5 of the swell's.
                const Vec2 broad = (Vec2(x, y) + 0.5f) / Vec2(4.5f, 5) - 0.5f;
                Color32 pixel = swell.At(x % swell.Size.x, y % swell.Size.y);
                pixel.a = static_cast<uint8_t>(std::round(SwellHeightBetween(swell, broad)));
                bitmap.At(x, y) = pixel;
            }
        return bitmap;
    });
    return ripples;
}

} // namespace

MaterialPtr WaterSurface::MakeMaterial()
{
    auto material = std::make_shared<Material>();
    material->Shader = "water";
    material->Texture = Ripples();
    material->Detail = SwellTile();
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
    if (!renderer_)
        return;
    list.WaveOffset = offset_;
    const Pose& pose = node.WorldPose();
    // Turned about anything but the upright, the water would no longer lie level.
    const bool level = Dot(pose.Rotation * Vec3(0, 1, 0), Vec3(0, 1, 0)) > 0.9999f;
    if (Reach > 0 && level && renderer_->IsRunning() && renderer_->Model &&
        renderer_->SharedMaterial()->Blending == Blend::Opaque)
        list.Floors.push_back({pose.Position, Reach * std::min(pose.Scale.x, pose.Scale.z)});
}

} // namespace engine

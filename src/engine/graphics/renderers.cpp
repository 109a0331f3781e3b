/*
 * Turns components into entries of a draw list: meshes, quads for sprites and lines, and
 * projections onto the ground. Quads belong to the group begun just before them, so BeginGroup has
 * to come first. The entries hold plain pointers to models, materials and pictures, which must
 * therefore live until the list has been used.
 */
#include "engine/graphics/renderers.h"

#include "engine/core/engine_local.h"

namespace engine {

const MaterialPtr& Renderer::OwnMaterial()
{
    // The exchange sets the flag and returns its old value, so the copy is made once and later
    // calls return it until SetMaterial clears the flag.
    if (!std::exchange(ownsMaterial_, true))
        material_ = std::make_shared<Material>(*material_);
    return material_;
}

void Renderer::SetMaterial(MaterialPtr material)
{
    // Setting the current material again keeps the ownership flag, so a renderer's own copy isn't
    // copied a second time.
    if (material && material == material_)
        return;
    material_ = material ? std::move(material) : Material::Default();
    ownsMaterial_ = false;
}

std::vector<PicturePtr>& MeshRenderer::Lightmaps()
{
    return PerEngine([] { return std::vector<PicturePtr>(); });
}

void MeshRenderer::Draw(DrawList& list)
{
    if (!Model)
        return;
    // An index outside the list, such as -1, draws the mesh without baked light.
    const bool baked = LightmapIndex >= 0 && LightmapIndex < std::ssize(Lightmaps());
    list.Meshes.push_back({Model.get(), SharedMaterial().get(), node.WorldPose().Matrix(), CastsShadow,
                           baked ? Lightmaps()[LightmapIndex].get() : nullptr, LightmapScaleOffset});
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (!Sprite || Tint.a <= 0)
        return;
    const Pose& pose = node.WorldPose();
    const Quat facing = FacesCamera ? list.Eye->Rotation : pose.Rotation;
    const Vec2 half = Size * Vec2(pose.Scale) * 0.5f;
    const Color32 tint = QuadTint(Tint, Blending);
    list.BeginGroup(pose.Position, Order, OverAll);
    list.Quads.push_back({Quad::Around(pose.Position, facing * Vec3(half.x, 0, 0), facing * Vec3(0, half.y, 0)),
                          Sprite.get(),
                          {tint, tint}});
}

void LineRenderer::Draw(DrawList& list)
{
    const auto point = [&](size_t i) { return WorldSpace ? Points[i] : node.WorldPose().TransformPoint(Points[i]); };
    float length = 0;
    for (size_t i = 1; i < Points.size(); ++i)
        length += Distance(point(i - 1), point(i));
    // This also stops lines of fewer than two points, before `last` could wrap round, and lines
    // whose points all coincide, which would divide by zero below.
    if (!(length > 0))
        return;

    const Material& material = *SharedMaterial();
    const View& eye = *list.Eye;
    const size_t last = Points.size() - 1;
    const auto halfWidth = [&](size_t i, float t) {
        // The direction runs from the previous point to the next, so the two quads that meet at a
        // joint get the same edge there and leave no gap.
        const Vec3 along = point(std::min(i + 1, last)) - point(i > 0 ? i - 1 : 0);
        // Lines of sight are parallel in an orthographic view; in perspective they differ from
        // point to point.
        const Vec3 sight = eye.Orthographic ? eye.Rotation * Axis::Forward : point(i) - eye.Position;
        return Normalized(Cross(sight, along)) * (Lerp(StartWidth, EndWidth, t) / 2);
    };
    const auto tint = [&](float t) {
        return QuadTint(Lerp(StartColor, EndColor, t) * material.Tint, material.Blending);
    };
    const float tiles = TileLength > 0 ? length / TileLength : 1;
    const Vec2 offset = glm::fract(material.TextureOffset);
    const Picture* texture = material.Texture ? material.Texture.get() : Picture::White().get();

    list.BeginGroup((point(0) + point(last)) / 2.f, material.Order, material.OverAll,
                    TileLength > 0 || offset != Vec2());
    float from = 0;
    for (size_t i = 0; i < last; ++i) {
        const Vec3 a = point(i);
        const Vec3 b = point(i + 1);
        // `from` and `to` are shares of the whole length. Segments of 1 and 3 give 0, 0.25 and 1,
        // and with a TileLength of 2 the texture runs 0, 0.5 and 2. The limit catches rounding
        // past 1.
        const float to = std::min(from + Distance(a, b) / length, 1.f);
        const Vec3 sideA = halfWidth(i, from);
        const Vec3 sideB = halfWidth(i + 1, to);
        list.Quads.push_back({{a - sideA, a + sideA, b + sideB, b - sideB},
                              texture,
                              {tint(from), tint(to)},
                              {offset + Vec2(from * tiles, 0), offset + Vec2(to * tiles, 1)}});
        from = to;
    }
}

void Projector::Draw(DrawList& list)
{
    const Vec3 direction = Aimed ? node.Forward() : list.Air.SunDirection;
    // A direction that is level or points upward never reaches the ground in front of it, and a
    // tiny y would throw the spot far away in the division below.
    if (!Cookie || direction.y > -0.01f || (LowQualityOnly && list.Level != QualityLevel::Low))
        return;
    const Vec3 origin = node.Position();
    // From a height of 10 above the ground, a direction with y = -0.5 is followed for 20 units.
    const Vec3 center = origin + direction * ((list.Air.GroundLevel - origin.y) / direction.y);
    // Only the yaw is used, so the quad lies flat however the node is tilted.
    const Vec3 heading = Euler(0, node.EulerAngles().y, 0) * Axis::Forward;
    const Color32 tint = QuadTint(Tint, Blending);
    list.Projections.push_back(
        {Quad::Around(center, Cross(Axis::Up, heading) * (Size * AspectRatio / 2), heading * (Size / 2)),
         Cookie.get(),
         {tint, tint}});
}

} // namespace engine

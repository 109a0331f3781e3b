#include "engine/ui/graphic.h"

namespace engine {

WidgetPainter::WidgetPainter(DrawList& list, const Pose& pose, float alpha, Rect clip)
    : list_(list), pose_(pose), alpha_(alpha), clip_(clip),
      pixelAligned_(std::abs(pose.Rotation.w) > 0.9999999f && Distance(Vec2(pose.Scale), Vec2(Canvas::Scale())) < 1e-4f)
{
}

Vec2 WidgetPainter::Snap(Vec2 local) const
{
    if (!pixelAligned_)
        return local;
    const Vec2 origin = pose_.Position;
    return (glm::floor(origin + local * pose_.Scale.x + 0.501f) - origin) / pose_.Scale.x;
}

void WidgetPainter::Add(Rect area, Rect uv, const Picture& image, Int2 rasterSize, Color tint)
{
    const auto cornersOf = [](const Rect& r) {
        return std::array{r.Min, Vec2(r.Min.x, r.Max.y), r.Max, Vec2(r.Max.x, r.Min.y)};
    };
    if (!area.IsEmpty())
        Add(cornersOf(area), cornersOf(uv), image, rasterSize, tint);
}

void WidgetPainter::Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Picture& image,
                        Int2 rasterSize, Color tint)
{
    WidgetQuad quad{{}, uvs, &image, rasterSize, QuadTint(tint.WithAlpha(tint.a * alpha_), Blend::Alpha), clip_};
    Bounds box;
    for (size_t i = 0; i < corners.size(); ++i) {
        quad.Corners[i] = pose_.TransformPoint(Vec3(corners[i], 0));
        box.Include(Vec3(quad.Corners[i], 0));
    }
    if (quad.Tint.a > 0 && !clip_.Intersection({box.Min, box.Max}).IsEmpty())
        list_.Widgets.push_back(quad);
}

} // namespace engine

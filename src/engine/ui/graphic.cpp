/*
 * Turns a widget's rectangles and corners into quads in screen pixels. The overloads all end in
 * the private Add, which applies the pose and the alpha, and lists the quad with its clip. Empty
 * rectangles stop before it.
 */
#include "engine/ui/graphic.h"

namespace engine {

// Both signs of w count, since a quaternion and its negative are the same rotation.
WidgetPainter::WidgetPainter(DrawList& list, const Pose& pose, float alpha, Rect clip)
    : list_(list), pose_(pose), alpha_(alpha), clip_(clip),
      pixelAligned_(std::abs(pose.Rotation.w) > 0.9999999f && Distance(Vec2(pose.Scale), Vec2(Canvas::Scale())) < 1e-4f)
{
}

Vec2 WidgetPainter::Snap(Vec2 local, float pixels) const
{
    if (!pixelAligned_)
        return local;
    const Vec2 origin = pose_.Position;
    // With the origin at 100.3 and a scale of 2, local 5 lies at 110.3, goes to 110 and comes back
    // as 4.85. The bit above a half still rounds up a point that float error leaves just under
    // one.
    return (glm::floor((origin + local * pose_.Scale.x) / pixels + 0.501f) * pixels - origin) / pose_.Scale.x;
}

namespace {

std::array<Vec2, 4> CornersOf(const Rect& r)
{
    return {r.Min, Vec2(r.Min.x, r.Max.y), r.Max, Vec2(r.Max.x, r.Min.y)};
}

} // namespace

void WidgetPainter::Add(Rect area, Rect uv, const Picture& image, Int2 rasterSize, Color tint)
{
    if (!area.IsEmpty())
        Add(CornersOf(area), CornersOf(uv), image, rasterSize, tint);
}

void WidgetPainter::Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Picture& image,
                        Int2 rasterSize, Color tint)
{
    Add(corners, uvs, image, rasterSize, {tint, tint, tint, tint});
}

void WidgetPainter::AddPlain(Rect area, const std::array<Color, 4>& tints)
{
    if (!area.IsEmpty())
        Add(CornersOf(area), CornersOf({{0, 0}, {1, 1}}), *Picture::White(), Int2(Picture::White()->Size), tints);
}

void WidgetPainter::Add(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Picture& image,
                        Int2 rasterSize, const std::array<Color, 4>& tints)
{
    WidgetQuad quad{{}, uvs, &image, rasterSize, {}, clip_};
    Bounds box;
    bool shows = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        quad.Corners[i] = pose_.TransformPoint(Vec3(corners[i], 0));
        box.Include(Vec3(quad.Corners[i], 0));
        quad.Tints[i] = QuadTint(tints[i].WithAlpha(tints[i].a * alpha_), Blend::Alpha);
        shows = shows || quad.Tints[i].a > 0;
    }
    // The box only tells whether some of the quad may show; the quad is not cut here but carries
    // the clip.
    if (shows && !clip_.Intersection({box.Min, box.Max}).IsEmpty())
        list_.Widgets.push_back(quad);
}

} // namespace engine

/*
 * Lays the text out afresh at each draw and turns its letters into quads in the node's plane. The
 * layout's box is centred on the node, and glyph pixels are scaled to world units by the style's
 * size.
 */
#include "engine/graphics/text/text_mesh.h"

namespace engine {
namespace {

/// Distance changes all the time, so one generous size serves them all.
constexpr int PixelsPerEm = 64;
constexpr int OutlinePixels = 4;

} // namespace

void TextMesh::Draw(DrawList& list)
{
    layout_.Build(Text, Style);
    list.BeginGroup(node.Position(), Order, OverAll);
    if (OutlineColor.a > 0)
        AddLetters(list, true);
    // The letters follow their outlines, so that no outline is listed after a neighbour's face and
    // covers it.
    AddLetters(list, false);
}

void TextMesh::AddLetters(DrawList& list, bool outline)
{
    Pose pose = node.WorldPose();
    if (FacesCamera)
        pose.Rotation = list.Eye->Rotation;
    const float unitsPerPixel = Style.Size / PixelsPerEm;
    // The layout's origin is its top left with y running negative, so a box of 10 by 4 starts at
    // (-5, 2).
    const Vec2 topLeft = layout_.Size * Vec2(-0.5f, 0.5f);

    for (const TextLayout::Letter& letter : layout_.Letters) {
        const Font::Glyph& glyph = Style.Typeface->GetGlyph(letter.Character, PixelsPerEm, outline ? OutlinePixels : 0);
        if (!glyph.Image)
            continue;
        const Vec2 corner = topLeft + letter.Pen + glyph.Offset * unitsPerPixel;
        const auto at = [&](float x, float y) {
            return pose.TransformPoint(Vec3(corner + glyph.Image->Size * Vec2(x, y) * unitsPerPixel, 0));
        };
        const Color color = outline ? OutlineColor : letter.SpanColor.value_or(Tint.WithAlpha(1));
        // Tint's alpha fades everything, coloured spans and outline included: a span at 0.5 under
        // a Tint at 0.5 comes out at 0.25.
        const Color32 tint = QuadTint(color.WithAlpha(color.a * Tint.a), Blend::Alpha);
        list.Quads.push_back({{at(0, 0), at(0, 1), at(1, 1), at(1, 0)}, glyph.Image.get(), {tint, tint}});
    }
}

} // namespace engine

/*
 * Reads a font with FreeType and answers with measures in ems and white glyph pictures in pixels.
 * Measures come from unscaled font units divided by the em, while pictures are hinted and rendered
 * for one pixel size. Both are worked out on first request and then kept in the Font, so a glyph
 * is rendered once for each size and outline.
 */
#include "engine/graphics/text/font.h"

#include "engine/core/engine_local.h"
#include "engine/graphics/bitmap.h"
#include "engine/services/files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

namespace engine {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr int Subpixels = 64;

EngineLocal<std::map<std::string, FontPtr>> loaded;

/// With a clear pixel all round, so that a glyph which is scaled or turned keeps soft edges.
Bitmap WhiteWithCoverage(const FT_Bitmap& coverage)
{
    Bitmap bitmap(Int2(coverage.width, coverage.rows) + 2);
    for (int row = 0; row < static_cast<int>(coverage.rows); ++row) {
        for (int x = 0; x < static_cast<int>(coverage.width); ++x) {
            const uint8_t ink = coverage.buffer[row * coverage.pitch + x];
            // FreeType's rows run down from the top here and the bitmap's run up: of 10 rows, row
            // 0 lands at y = 10 and row 9 at y = 1, inside the clear border.
            bitmap.At(x + 1, bitmap.Size.y - 2 - row) = {ink, ink, ink, ink};
        }
    }
    return bitmap;
}

} // namespace

FontPtr Font::Load(const std::string& name)
{
    // The entry is made before the font is read. If reading throws, it stays null and the next
    // Load tries again.
    FontPtr& font = (*loaded)[name];
    if (!font)
        font = std::make_shared<Font>(name);
    return font;
}

Font::Font(const std::string& name) : file_(Files::ReadAsset("fonts/" + name + ".otf"))
{
    if (FT_Init_FreeType(&library_) ||
        FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(file_.data()), std::ssize(file_), 0, &face_)) {
        // The destructor does not run when a constructor throws, so the library has to be released
        // here.
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot read the font " + name);
    }
    FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE);
    capHeight_ = static_cast<float>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
}

Font::~Font()
{
    // This also frees the face, which reads from file_ without a copy. file_ is destroyed only
    // after this body.
    FT_Done_FreeType(library_);
}

float Font::Advance(char32_t character)
{
    const auto [entry, isNew] = advances_.try_emplace(character);
    // A character that fails to load keeps the advance 0 and is not tried again.
    if (isNew && !FT_Load_Char(face_, character, FT_LOAD_NO_SCALE))
        entry->second = static_cast<float>(face_->glyph->advance.x) / face_->units_per_EM;
    return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t character, int pixelsPerEm, int outline)
{
    pixelsPerEm = std::clamp(pixelsPerEm, 1, 1023);
    outline = std::clamp(outline, 0, 255);
    // The clamps keep the key's parts apart: outline fills the low 8 bits and the size the bits
    // above, well below bit 32. Size 64 with outline 4 gives 64 * 256 + 4 = 16388 in the low half.
    // Returned references survive later insertions, as an unordered_map does not move its
    // elements.
    const auto [entry, isNew] = glyphs_.try_emplace(uint64_t{character} << 32 | pixelsPerEm << 8 | outline);
    if (isNew)
        entry->second = Rasterize(character, pixelsPerEm, outline);
    return entry->second;
}

Font::Glyph Font::Rasterize(char32_t character, int pixelsPerEm, int outline)
{
    FT_Glyph shape = nullptr;
    if (FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm) ||
        FT_Load_Char(face_, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face_->glyph, &shape))
        return {};

    if (FT_Stroker stroker = nullptr; outline > 0 && !FT_Stroker_New(library_, &stroker)) {
        FT_Stroker_Set(stroker, outline * Subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, filled, and frees the glyph it replaces.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    Glyph glyph;
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        // A blank such as the space has no pixels and stays without a picture. The last -1 makes
        // up for the clear border.
        if (drawn.bitmap.width > 0)
            glyph = {Picture::FromBitmap("Glyph", WhiteWithCoverage(drawn.bitmap)),
                     Vec2(drawn.left, drawn.top - static_cast<int>(drawn.bitmap.rows)) - 1.f};
    }
    // Whether or not the conversion worked, shape holds the one glyph still to be freed.
    FT_Done_Glyph(shape);
    return glyph;
}

} // namespace engine

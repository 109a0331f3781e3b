/*
 * Builds pictures as a size plus a function that supplies the content when somebody calls it.
 * Files, bitmaps and colour functions get a rasterizer, rendered views get a composer instead.
 * Pictures loaded by name are remembered in a map, and White is made once; the other factories
 * make a new picture with a new id at each call.
 */
#include "engine/graphics/picture.h"

#include "engine/core/engine_local.h"
#include "engine/graphics/bitmap.h"
#include "engine/services/files.h"

#include <charconv>
#include <map>

namespace engine {
namespace {

EngineLocal<std::map<std::string, PicturePtr>> loaded;
uint64_t lastId = 0;

/// The first attribute of that name, which is the root element's.
float Dimension(std::string_view svg, std::string_view attribute, const std::string& name)
{
    float value = 0;
    if (const size_t at = svg.find(attribute); at != svg.npos)
        std::from_chars(svg.begin() + at + attribute.size(), svg.end(), value);
    // Put this way round, the test also catches NaN. A missing attribute and an unreadable number
    // both leave 0 and end here too.
    if (!(value > 0))
        throw std::runtime_error("the picture " + name + " gives no width and height");
    return value;
}

} // namespace

Picture::Picture(std::string name, Vec2 size, bool scalable, Rasterizer rasterize, Composer compose)
    : Name(std::move(name)), Size(size), Scalable(scalable), Rasterize(std::move(rasterize)),
      Compose(std::move(compose)), Id(++lastId)
{
}

PicturePtr Picture::Load(const std::string& name)
{
    // This adds an empty entry for a new name. If reading or parsing throws, the entry stays empty
    // and the next call tries again.
    PicturePtr& picture = (*loaded)[name];
    if (!picture) {
        const std::string svg = Files::ReadAsset("pictures/" + name + ".svg");
        // The space before the attribute keeps " width=" from matching inside "stroke-width=".
        const Vec2 size(Dimension(svg, " width=\"", name), Dimension(svg, " height=\"", name));
        picture = std::make_shared<Picture>(name, size, true,
                                            [svg](Int2 wanted) { return Bitmap::RasterizeSvg(svg, wanted); });
    }
    return picture;
}

PicturePtr Picture::FromBitmap(std::string name, Bitmap bitmap)
{
    const Vec2 size = bitmap.Size;
    // The wanted size is ignored, and each call hands out a copy of the same pixels.
    return std::make_shared<Picture>(std::move(name), size, false,
                                     [bitmap = std::move(bitmap)](Int2) { return bitmap; });
}

PicturePtr Picture::Paint(std::string name, Int2 size, std::function<Color(Vec2)> colorAt)
{
    return std::make_shared<Picture>(std::move(name), size, false, [size, colorAt = std::move(colorAt)](Int2) {
        Bitmap bitmap(size);
        // Adding 0.5 samples at pixel centres: a width of 4 gives 0.125, 0.375, 0.625 and 0.875.
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                bitmap.At(x, y) = Color32::From(colorAt((Vec2(x, y) + 0.5f) / Vec2(size)).Premultiplied());
        return bitmap;
    });
}

PicturePtr Picture::Render(std::string name, Vec2 size, Composer compose)
{
    return std::make_shared<Picture>(std::move(name), size, true, nullptr, std::move(compose));
}

const PicturePtr& Picture::White()
{
    static const PicturePtr white = Paint("White", {4, 4}, [](Vec2) { return Colors::White; });
    return white;
}

} // namespace engine

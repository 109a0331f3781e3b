/*
 * Turns files into bitmaps and back by way of SDL surfaces. Every decoded picture passes through
 * ToBitmap, which limits its size, settles its pixel format, turns it bottom row first and
 * premultiplies it. Failure is an absent value when decoding, and an exception when rasterising or
 * saving.
 */
#include "engine/graphics/bitmap.h"

#include "engine/core/text.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int LargestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The stream reads the bytes in place, so they must outlive it. It is null for empty input, which
// the callers test.
Stream Open(std::string_view bytes)
{
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// Surfaces run from the top down: of 4 rows, row 0 from the bottom is the surface's row 3. The
// pitch is in bytes and may include padding, hence the byte pointer.
Color32* RowOf(const Surface& surface, int fromBottom)
{
    return reinterpret_cast<Color32*>(static_cast<std::byte*>(surface->pixels) +
                                      (surface->h - 1 - fromBottom) * surface->pitch);
}

std::optional<Bitmap> ToBitmap(const Surface& decoded)
{
    if (!decoded || std::max(decoded->w, decoded->h) > LargestSide)
        return std::nullopt;
    // RGBA32 means the byte order r, g, b, a on any machine, which the cast to Color32 relies on.
    const Surface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::transform(RowOf(surface, y), RowOf(surface, y) + surface->w, &bitmap.At(0, y), [](Color32 c) {
            // Adding 127 rounds to the nearest: 101 at alpha 128 is 50.7 and becomes 51, not 50.
            const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * c.a + 127) / 255); };
            return Color32{scaled(c.r), scaled(c.g), scaled(c.b), c.a};
        });
    }
    return bitmap;
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    // The bytes may be a download, so they meet these two decoders and no other.
    const Stream stream = Open(bytes);
    // The format tests put the stream back where it was, so the next test or the loader starts at
    // the first byte.
    if (stream && IMG_isPNG(stream.get()))
        return ToBitmap(Surface(IMG_LoadPNG_RW(stream.get())));
    if (stream && IMG_isJPG(stream.get()))
        return ToBitmap(Surface(IMG_LoadJPG_RW(stream.get())));
    return std::nullopt;
}

Bitmap Bitmap::RasterizeSvg(std::string_view document, Int2 size)
{
    const Stream stream = Open(document);
    std::optional<Bitmap> bitmap =
        ToBitmap(Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr));
    if (!bitmap)
        throw std::runtime_error(Concat("cannot rasterise a picture: ", IMG_GetError()));
    return std::move(*bitmap);
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, Size.x, Size.y, 32, SDL_PIXELFORMAT_RGBA32));
    // Without a surface the loop is skipped and the check below throws.
    for (int y = 0; surface && y < Size.y; ++y)
        std::memcpy(RowOf(surface, y), &Pixels[static_cast<size_t>(y) * Size.x], Size.x * sizeof(Color32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(Concat("cannot write ", file.string(), ": ", IMG_GetError()));
}

Bitmap Bitmap::Halved() const
{
    Bitmap half(Size / 2);
    for (int y = 0; y < half.Size.y; ++y) {
        for (int x = 0; x < half.Size.x; ++x) {
            // Premultiplied colours can be averaged as they are: one opaque red pixel and three
            // clear ones give red at a quarter, with no dark fringe.
            const auto at = [&](int dx, int dy) { return At(2 * x + dx, 2 * y + dy).ToColor(); };
            half.At(x, y) = Color32::From((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) * 0.25f);
        }
    }
    return half;
}

} // namespace engine

/*
 * Finds pictures by id, size and repetition; on a miss it rasterizes them and puts the pixels on
 * shelves of a shared atlas or in a texture of their own. Find and FindRamp work on the same
 * entries, so either may create one and leave the other's part empty. Single places in the atlas
 * are not given back: a failed reservation raises a flag, and the next sweep in BeginFrame forgets
 * all entries and shelves at once. Until then, pictures that no longer fit get their own textures.
 */
#include "engine/backend/texture_cache.h"

#include "engine/core/object.h"

#include <bit>

namespace engine {
namespace {

// In frames, both the gap between sweeps and the idle age an own texture may reach. One last used
// in frame 512 survives the sweep at 1024, as 512 is not more than 512, and goes at 1536.
constexpr uint64_t SweepPeriod = 512;

// Integer division drops the remainder: 13 by steps of 8 gives 20 / 8 * 8 = 16, and 16 stays 16.
Int2 RoundedUp(Int2 size, int step)
{
    return (size + step - 1) / step * step;
}

/// The bitmap at `margin` from the corner of a larger one, its edge pixels drawn out to fill the rest.
Bitmap Padded(const Bitmap& bitmap, int margin, Int2 size)
{
    Bitmap padded(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - margin, 0, bitmap.Size.x - 1), std::clamp(y - margin, 0, bitmap.Size.y - 1));
    return padded;
}

} // namespace

TextureCache::TextureCache(int atlasSide, int levels, Photographer photographer)
    : atlas_(Int2(atlasSide), GL_RGBA8, levels), levels_(levels), photographer_(std::move(photographer))
{
}

void TextureCache::BeginFrame()
{
    if (++frame_ % SweepPeriod != 0)
        return;
    // A full atlas starts over, and what is still in use comes back into it.
    if (std::exchange(atlasIsFull_, false)) {
        // Entries must go together with the shelves, because their regions point at places that
        // will be handed out again.
        entries_.clear();
        shelves_.clear();
    }
    std::erase_if(entries_,
                  [&](const auto& entry) { return entry.second.Own && frame_ - entry.second.LastUsed > SweepPeriod; });
}

TextureCache::Entry& TextureCache::EntryFor(const Picture& picture, Int2 size, bool repeats)
{
    // A picture that does not scale has one entry whatever size is asked for.
    if (!picture.Scalable || size == Int2())
        size = glm::round(picture.Size);
    return entries_[{picture.Id, size, repeats}];
}

TextureRegion TextureCache::Find(const Picture& picture, Int2 size, bool repeats)
{
    Entry& entry = EntryFor(picture, size, repeats);
    entry.LastUsed = frame_;
    // No texture means that the entry is new or that only FindRamp has used it so far.
    if (entry.Region.Texture)
        return entry.Region;

    const Bitmap bitmap = PixelsOf(picture, size);
    // With an atlas 2048 wide, pictures up to 512 on the longer side go in. Wrapping works on
    // whole textures and not on regions, so repeating ones stay out.
    const bool isSmall = std::max(bitmap.Size.x, bitmap.Size.y) <= atlas_.Size().x / 4;
    if (const auto region = isSmall && !repeats ? AddToAtlas(bitmap) : std::nullopt)
        return entry.Region = *region;
    entry.Own = MakeOwn(bitmap, repeats);
    return entry.Region = {entry.Own.get()};
}

std::optional<TextureCache::Ramp> TextureCache::FindRamp(const Picture& picture, Int2 size, Rect uv)
{
    Entry& entry = EntryFor(picture, size, false);
    for (const auto& [region, ramp] : entry.Ramps)
        if (region == uv)
            return ramp;
    // A picture that fills a moving share of its widget asks of a new region every frame.
    constexpr size_t regionsKept = 8;
    if (entry.Ramps.size() == regionsKept)
        return std::nullopt;
    // Stored as none first, so that each early return below leaves a remembered refusal and the
    // pixels are not read again for this region.
    std::optional<Ramp>& found = entry.Ramps.emplace_back(uv, std::nullopt).second;
    if (picture.Compose)
        return found;

    // The pixels that filtering reads for the region, the nearest to its edges included.
    const Bitmap bitmap = PixelsOf(picture, size);
    const Vec2 texels = Vec2(bitmap.Size);
    // Texel centres lie at halves, so filtering blends the texel at floor(uv * size - 0.5) with
    // the next. With 16 texels, 0.25 to 0.75 gives 3.5 and 11.5, which reads texels 3 to 12.
    const Int2 from = glm::floor(uv.Min * texels - 0.5f);
    const Int2 to = Int2(glm::floor(uv.Max * texels - 0.5f)) + 1;
    // Beyond the picture's edges its texture repeats or draws the edge out, which is no longer even.
    if (glm::any(glm::lessThan(from, Int2(0))) || glm::any(glm::greaterThanEqual(to, bitmap.Size)) || to.y == from.y)
        return found;
    const auto at = [&](int x, int y) { return bitmap.At(x, y); };
    const Color bottom = at(from.x, from.y).ToColor();
    const Color top = at(from.x, to.y).ToColor();
    for (int y = from.y; y <= to.y; ++y) {
        const Color even = Lerp(bottom, top, static_cast<float>(y - from.y) / static_cast<float>(to.y - from.y));
        const Color row = at(from.x, y).ToColor();
        const Color off = row - even;
        // Pixels of an even blend are rounded to 255 steps, so a row may be one step off, with a
        // little room for float error.
        if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) > 1.01f / 255)
            return found;
        for (int x = from.x + 1; x <= to.x; ++x)
            if (!(at(x, y) == at(from.x, y)))
                return found;
    }
    // Carries the line between texel centres to the region's exact edges: with rows 3 to 12 and an
    // edge at 3.5, the share is 0.5 / 9.
    const auto colorAt = [&](float v) {
        return Lerp(bottom, top,
                    (v * texels.y - 0.5f - static_cast<float>(from.y)) / static_cast<float>(to.y - from.y));
    };
    return found = Ramp{colorAt(uv.Min.y), colorAt(uv.Max.y)};
}

Bitmap TextureCache::PixelsOf(const Picture& picture, Int2 size) const
{
    Bitmap bitmap({1, 1});
    Guarded(nullptr, [&] { bitmap = picture.Compose ? photographer_(picture, size) : picture.Rasterize(size); });
    return bitmap;
}

std::optional<Int2> TextureCache::Reserve(Int2 size)
{
    const int side = atlas_.Size().x;
    // Heights of 41 and 47 both become 48, so such pictures can share a shelf.
    const int height = RoundedUp(size, 8).y;
    auto shelf =
        std::ranges::find_if(shelves_, [&](const Shelf& s) { return s.Height == height && s.Next.x + size.x <= side; });
    if (shelf == shelves_.end()) {
        // Only the x of Next moves, so its y is still the last shelf's bottom.
        const int bottom = shelves_.empty() ? 0 : shelves_.back().Next.y + shelves_.back().Height;
        if (bottom + height > side)
            return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {{0, bottom}, height});
    }
    return std::exchange(shelf->Next, shelf->Next + Int2(size.x, 0));
}

std::optional<TextureRegion> TextureCache::AddToAtlas(const Bitmap& bitmap)
{
    // One pixel of the smallest level all round keeps the neighbours from bleeding in.
    const int margin = 1 << (levels_ - 1);
    // With 4 levels the margin is 8, and a 20 by 10 picture takes 40 by 32. Sizes and corners stay
    // multiples of the margin, so the corner shifts down to each level without a remainder.
    const Int2 size = RoundedUp(bitmap.Size + 2 * margin, margin);
    const std::optional<Int2> corner = Reserve(size);
    if (!corner) {
        atlasIsFull_ = true;
        return std::nullopt;
    }

    Bitmap pixels = Padded(bitmap, margin, size);
    for (int level = 0; level < levels_; ++level) {
        if (level > 0)
            pixels = pixels.Halved();
        atlas_.Write(pixels, *corner >> level, level);
    }
    const Vec2 side = atlas_.Size();
    return TextureRegion{&atlas_, {Vec2(*corner + margin) / side, Vec2(*corner + margin + bitmap.Size) / side}};
}

std::unique_ptr<GlTexture> TextureCache::MakeOwn(const Bitmap& bitmap, bool repeats) const
{
    const auto longest = static_cast<unsigned>(std::max(bitmap.Size.x, bitmap.Size.y));
    // The full chain down to one pixel: 300 has a bit width of 9, for 300, 150, 75 and so on to 1.
    auto texture = std::make_unique<GlTexture>(bitmap.Size, GL_RGBA8, levels_ > 1 ? std::bit_width(longest) : 1);
    texture->Write(bitmap);
    // Acts on the bound texture, so it relies on Write leaving this one bound.
    if (levels_ > 1)
        glGenerateMipmap(GL_TEXTURE_2D);
    if (repeats) {
        texture->SetParameter(GL_TEXTURE_WRAP_S, GL_REPEAT);
        texture->SetParameter(GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return texture;
}

} // namespace engine
